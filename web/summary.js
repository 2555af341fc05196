// The one line that sums up a batch's result, from the result alone: the
// cheat files it keeps and its settled outcomes (file_state.js). A plain
// function, so that its every sentence is tested under node.
import { count_text, names_text, number_text, outcome_words } from './findings.js';
import { do_nothing_words, files_needing_look, state_count_text, state_heading } from './file_state.js';

// What the result keeps, counted from its cheat files.
export function kept_counts(cheat_files) {
  let cheats = 0;
  let idle = 0;
  for (const file of cheat_files) {
    cheats += file.cheats;
    idle += file.idle_cheats;
  }
  return { files: cheat_files.length, cheats, idle };
}

// "4 cheat files, 40 cheats (2 of them will do nothing in Pelagon)."
function cheats_text({ files, cheats, idle }) {
  return `${count_text(files, 'cheat file', 'cheat files')}, ${count_text(cheats, 'cheat', 'cheats')}` +
    `${idle > 0 ? ` (${number_text(idle)} of them will do nothing in Pelagon)` : ''}.`;
}

// A batch of one file, said by its state.
function one_file_text(outcome, counts) {
  switch (outcome.state) {
    case 'stopped':
      if (outcome.account.outcome === 'input_not_opened') {
        return `${state_heading(outcome)}.`;
      }
      return `Stopped before the end of the file: ${outcome_words[outcome.account.outcome]}. ` +
        (counts.files === 0 ? 'No cheat file was completed before it.'
          : `The ${count_text(counts.files, 'cheat file', 'cheat files')} completed before it ` +
            `${counts.files === 1 ? 'is' : 'are'} ready.`);
    case 'nothing_made':
    case 'nothing_kept':
    case 'part_kept':
      return `${state_heading(outcome)}. ${counts.files > 0 ? `Ready: ${cheats_text(counts)}` : ''}`.trim();
    case 'cheats_do_nothing':
      return `Made ${count_text(counts.files, 'cheat file', 'cheat files')}, but ` +
        `${do_nothing_words(counts.idle, counts.cheats)}.`;
    default:
      return `Ready: ${cheats_text(counts)}`;
  }
}

// "Stopped while converting big.xml (file 3 of 6). The 40 cheat files
// completed before Stop are kept."
function stopped_text(result, counts) {
  const { outcomes, stopped_at } = result;
  return `Stopped while converting ${outcomes[stopped_at].name}${outcomes.length > 1 ? ` (file ` +
    `${number_text(stopped_at + 1)} of ${number_text(outcomes.length)})` : ''}. ` +
    (counts.files === 0 ? 'No cheat file was completed before Stop.'
      : `The ${count_text(counts.files, 'cheat file', 'cheat files')} completed before Stop ` +
        `${counts.files === 1 ? 'is' : 'are'} kept.`);
}

export const needing_look_text = (names) => (names.length === 0 ? 'Nothing needs a look.'
  : `${count_text(names.length, 'file needs', 'files need')} a look: ${names_text(names)}.`);

// The top line of a result: how it ended, each file's state counted, the
// cheat files and cheats kept, and the files that need the person named,
// those that stopped first. `result` is { outcomes (settled, in the
// batch's order, every file chosen), cheat_files (those kept), stopped_at
// (the file Stop ended, or null), zip_fits, note (what the choice left out) }.
export function summary_text({ outcomes, cheat_files, stopped_at = null, zip_fits = true, note = '' }) {
  const counts = kept_counts(cheat_files);
  const parts = [];
  if (stopped_at !== null) {
    parts.push(stopped_text({ outcomes, stopped_at }, counts));
  }
  if (outcomes.length === 1 && stopped_at === null) {
    parts.push(one_file_text(outcomes[0], counts));
    parts.push(outcomes[0].needs_look ? 'See below what needs a look.' : 'Nothing needs a look.');
  } else {
    parts.push(state_count_text(outcomes), cheats_text(counts));
    parts.push(needing_look_text(files_needing_look(outcomes).map(({ name }) => name)));
  }
  if (counts.files > 0 && !zip_fits) {
    parts.push('Cheats.zip is not offered: a plain zip holds at most 65,535 files and 4 GiB. Download the files alone.');
  }
  if (note) {
    parts.push(note);
  }
  return parts.join(' ');
}

// Which files a result is for: "For a.xml." or "For 300 files: a.xml,
// b.xml, c.xml and 297 more."
export function result_for_text(names) {
  return names.length === 1 ? `For ${names[0]}.` : `For ${count_text(names.length, 'file', 'files')}: ${names_text(names)}.`;
}

// Where the files go, in the words of the buttons offered: Pelagon reads a
// folder named Cheats, which the zip holds and the save makes; by example,
// with the name of `example_file`, a cheat file made, its path written
// with `separator`, the person's system's.
export function next_step_text({ zip_offered, save_offered, example_file = '', separator = '\\' }) {
  const in_cheats = (name) => ['\u2026', 'Pelagon', 'Cheats', name].join(separator);
  const folder = 'Pelagon reads its cheat files from a folder named Cheats in its own folder' +
    `${example_file ? `: for example, ${in_cheats(example_file)}` : ''}.`;
  const zip = 'Cheats.zip holds such a folder: unzip it into Pelagon\'s folder (the one that holds Cheats, or ' +
    `will), and its files join the others there. Not inside Cheats itself: that makes Cheats${separator}Cheats, which ` +
    'Pelagon does not read.';
  const save = `"Save into a folder…" asks for Pelagon's folder, or for Cheats itself, and puts the files into its ` +
    `Cheats${zip_offered ? '' : '; or download the files one by one below'}.`;
  return [zip_offered || save_offered ? folder : '', zip_offered ? zip : '', save_offered ? save : '']
    .filter(Boolean).join(' ');
}
