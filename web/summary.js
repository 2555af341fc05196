// The one line that sums up a batch's result, from the result alone (its
// ledger, ledger.js): how it ended, what was lost and what to do of it,
// each file's state counted, the cheat files and cheats kept. A plain
// function, so that its every sentence is tested under node.
import { cause_lies_in_name, cause_text, outcome_text } from './findings.js';
import { names_text, say, say_said, sentences } from './language.js';
import { do_nothing_words, state_count_text, state_heading } from './file_words.js';
import { kept_counts, kept_files, lost_of, outcomes_needing_look, settled_outcomes, windows_trouble_count }
  from './ledger.js';
import { zip_fits, zip_limits } from './zip.js';

// "4 cheat files, 40 cheats (2 of them will do nothing in Pelagon)."
function cheats_text({ files, cheats, idle }) {
  return idle > 0 ? say('kept-cheats-idle', { files, cheats, idle }) : say('kept-cheats', { files, cheats });
}

// Files that ended early are each said in the top line, up to this many.
const ended_early_said = 3;

// What the conversion of a file that ended early lost, and what to do:
// "big.xml ended early, at line 120: the section name holds a "/" …. The
// 200 sections after that line were never reached. Rename that section …".
function ended_early_text({ name, account }) {
  const lost = account ? lost_of({ account }) : null;
  if (lost === null) {
    return say('ended-early-unread', { name, outcome: outcome_text(account?.outcome ?? '') });
  }
  const why = lost.cause ? cause_text(lost.cause) : outcome_text(account.outcome);
  return sentences(say('ended-early-at', { name, line: lost.line, why }),
    lost.sections > 0 ? say('ended-early-unreached', { sections: lost.sections }) : '',
    say(cause_lies_in_name(lost.cause) ? 'ended-early-rename' : 'ended-early-again', { line: lost.line }));
}

function ended_early_texts(outcomes) {
  const ended = outcomes.filter(({ state }) => state === 'ended_early');
  const more = ended.length - ended_early_said;
  return [...ended.slice(0, ended_early_said).map(ended_early_text),
    more > 0 ? say('ended-early-more', { count: more }) : ''];
}

// A batch of one file, said by its state.
function one_file_text(outcome, counts) {
  switch (outcome.state) {
    case 'ended_early':
      return sentences(ended_early_text(outcome),
        counts.files === 0 ? say('one-file-stopped-none') : say('one-file-stopped-kept', { files: counts.files }));
    case 'nothing_made':
    case 'nothing_kept':
    case 'part_kept':
      return sentences(say('one-file-heading', { heading: state_heading(outcome) }),
        counts.files > 0 ? say('ready', { cheats: cheats_text(counts) }) : '');
    case 'cheats_do_nothing':
      return counts.cheats === 0 ? say('one-file-made-empty', { files: counts.files })
        : say('one-file-made-idle', { files: counts.files, what: do_nothing_words(counts.idle, counts.cheats) });
    default:
      return say('ready', { cheats: cheats_text(counts) });
  }
}

// "Stopped while converting big.xml (file 3 of 6). The 40 cheat files
// completed before Stop are kept."
function stopped_text({ outcomes, stopped_at }, counts) {
  const { name } = outcomes[stopped_at];
  return sentences(outcomes.length > 1
    ? say('stopped-while-converting-of', { name, number: stopped_at + 1, count: outcomes.length })
    : say('stopped-while-converting', { name }),
  counts.files === 0 ? say('stopped-none-kept') : say('stopped-kept', { files: counts.files }));
}

export const needing_look_text = (names) => (names.length === 0 ? say('nothing-needs-look')
  : say('files-need-look', { count: names.length, names: names_text(names) }));

// The top line of a result ({ outcomes, files, stopped_at, note,
// output_folder }, page_state.js): how it ended, what the files that
// ended early lost, each file's state counted, the cheat files and cheats
// kept and how many of them Windows will not take as they are, and the
// files that need the person named, those that stopped first.
export function summary_text(result) {
  const { stopped_at, note } = result;
  const outcomes = settled_outcomes(result);
  const counts = kept_counts(result.files);
  const parts = [];
  if (stopped_at !== null) {
    parts.push(stopped_text(result, counts));
  }
  // Said of the cheat files kept, beside their count.
  const windows_count = windows_trouble_count(result.files);
  const windows = windows_count > 0 ? say('windows-counted', { count: windows_count }) : '';
  if (outcomes.length === 1 && stopped_at === null) {
    parts.push(one_file_text(outcomes[0], counts), windows);
    parts.push(outcomes[0].needs_look ? say('see-below') : say('nothing-needs-look'));
  } else {
    parts.push(...ended_early_texts(outcomes), state_count_text(result), cheats_text(counts), windows);
    parts.push(needing_look_text(outcomes_needing_look(result).map(({ name }) => name)));
  }
  if (counts.files > 0 && !zip_fits(kept_files(result.files), result.output_folder)) {
    parts.push(say('zip-not-offered', zip_limits));
  }
  parts.push(say_said(note));
  return sentences(...parts);
}

// What the status line says of the page's state: once a batch is done,
// its result's summary, until a later choice or drop says something of its
// own (a folder without .xml files) while the result stays below.
export const status_text = (state) => (state.status === null && state.result ? summary_text(state.result)
  : say_said(state.status));

// Which files a result is for: "For a.xml." or "For 300 files: a.xml,
// b.xml, c.xml and 297 more."
export function result_for_text(names) {
  return names.length === 1 ? say('result-for-one', { name: names[0] })
    : say('result-for-many', { count: names.length, names: names_text(names) });
}

// Where the files go, in the words of the buttons offered: Pelagon reads
// the folder the converter writes into (`folder`), which the zip holds and
// the save makes; by example, with the name of `example_file`, a cheat
// file made, its path written with `separator`, the person's system's.
export function next_step_text({ zip_offered, save_offered, folder, example_file = '', separator = '\\' }) {
  const in_folder = (name) => ['\u2026', 'Pelagon', folder, name].join(separator);
  const where = example_file ? say('next-step-folder-example', { example: in_folder(example_file) })
    : say('next-step-folder');
  const zip = say('next-step-zip', { nested: [folder, folder].join(separator) });
  const save = say(zip_offered ? 'next-step-save' : 'next-step-save-or-download');
  return sentences(zip_offered || save_offered ? where : '', zip_offered ? zip : '', save_offered ? save : '');
}
