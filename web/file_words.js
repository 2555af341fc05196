// What the page says of each chosen file's state (ledger.js): the same
// state in the file's heading, in the top line's counts and among the files
// that need the person, said in the language of the moment.
import { describe_account, outcome_text } from './findings.js';
import { listed, quoted, say, sentences } from './language.js';
import { state_counts_of } from './ledger.js';

// What only the batch knows of a file, said as the page's own findings (as
// findings.js says the account's): cheat files of this input and another
// of one name. `input_names` name the batch's inputs by their number.
export function batch_findings(kept, input_names) {
  return [replaced_by_later_words(kept, input_names), replaced_earlier_words(kept, input_names)].filter(Boolean);
}

// All the page says of a settled outcome's findings, in the language in
// use: { described (describe_account's, or null), findings (the batch's,
// then the account's) }.
export function said_of_outcome(outcome, input_names) {
  const described = outcome.account ? describe_account(outcome.account) : null;
  return { described, findings: [...batch_findings(outcome.kept, input_names), ...(described?.findings ?? [])] };
}

// A file whose cheat files a later file of the batch replaced: what was
// replaced, by which file, and what to do.
function replaced_by_later_words(kept, input_names) {
  const replaced = kept.replaced_by_later;
  if (replaced.length === 0) {
    return null;
  }
  return {
    kind: 'replaced_by_later',
    text: say('replaced-by-later', { replaced: replaced.length, files: kept.files_made,
      all: kept.files_kept === 0 ? 'yes' : 'no' }),
    advice: say('replaced-by-later-advice'),
    examples: replaced.map(({ name, line, by_input, by_line }) => ({
      where: say('replaced-by-later-example', { name, line, by_file: input_names[by_input], by_line }), text: '' })),
  };
}

// A file that replaced cheat files an earlier file of the batch made.
function replaced_earlier_words({ replaced_earlier }, input_names) {
  if (replaced_earlier.length === 0) {
    return null;
  }
  return {
    kind: 'replaced_earlier',
    text: say('replaced-earlier', { count: replaced_earlier.length }),
    advice: '',
    examples: replaced_earlier.map(({ name, line, of_input, of_line }) => ({
      where: say('replaced-earlier-example', { line, name, of_file: input_names[of_input], of_line }), text: '' })),
  };
}

// "2 of 5 cheats do nothing in Pelagon", "its cheat does nothing…", "no
// cheat is in it".
export function do_nothing_words(idle, cheats) {
  if (cheats === 0) {
    return say('do-nothing-no-cheat');
  }
  return idle < cheats ? say('do-nothing-some', { idle, cheats }) : say('do-nothing-all', { cheats });
}

// Why a file that converted made no cheat file.
function nothing_made_words(account) {
  if (!account) {
    return say('nothing-made-not-read');
  }
  if (account.web_page) {
    return say('nothing-made-web-page');
  }
  if (account.findings.input_empty.count > 0) {
    return say('nothing-made-empty');
  }
  if (account.findings.nothing_before_end_mark.count > 0) {
    return say('nothing-made-end-mark');
  }
  if (account.findings.tag_behind_byte_order_mark.first.some(({ hidden_form }) => hidden_form === 'section_separator')) {
    return say('nothing-made-byte-order-mark');
  }
  if (account.cheats_before_section > 0) {
    return say('nothing-made-cheats-without-section', { cheats: account.cheats_before_section });
  }
  return say('nothing-made-no-section');
}

// Why part of a file's cheats are not in the result.
function part_kept_words(kept) {
  const lost = kept.cheats_lost;
  const read = kept.cheats_kept + lost;
  if (lost > 0) {
    return lost === read ? say('part-kept-all-lost', { read }) : say('part-kept-lost', { lost, read });
  }
  return say('part-kept-replaced', { replaced: kept.replaced_by_later.length, files: kept.files_made });
}

// The file's state in its heading, "Ready" or "Ended early: the file could
// not be read to its end".
export function state_heading(outcome) {
  const { account, kept, state } = outcome;
  switch (state) {
    case 'stopped':
      return say('state-stopped-by-stop');
    case 'ended_early':
      return account ? say('state-ended_early', { outcome: outcome_text(account.outcome) })
        : say('state-ended_early-failed');
    case 'nothing_made':
      return say('state-nothing_made', { why: nothing_made_words(account) });
    case 'nothing_kept':
      return say('state-nothing_kept', { files: kept.files_made });
    case 'part_kept':
      return say('state-part_kept', { why: part_kept_words(kept) });
    case 'cheats_do_nothing':
      return say('state-cheats_do_nothing', { what: do_nothing_words(kept.idle_kept, kept.cheats_kept) });
    case 'not_converted':
      return say('state-not_converted');
    default:
      return say('state-ready');
  }
}

// The numbers a person reads of a file: the cheat files and cheats the
// result keeps of it; what was read of a file that stopped.
export function state_counts(outcome) {
  const { account, read, kept, state } = outcome;
  if (state === 'not_converted') {
    return '';
  }
  if (state === 'stopped') {
    return read ? say('counts-read-before-stop', read) : '';
  }
  if (state === 'ended_early' && (!account || account.outcome === 'input_not_opened')) {
    return '';
  }
  if (state === 'ended_early') {
    return say('counts-stopped', { lines: account.lines, files: kept.files_kept });
  }
  if (state === 'nothing_made') {
    return say('counts-lines', { lines: account?.lines ?? 0 });
  }
  return say(state === 'part_kept' || state === 'nothing_kept' ? 'counts-kept' : 'counts-made',
    { files: kept.files_kept, cheats: kept.cheats_kept });
}

// What the file Stop ended left: its unfinished section, and the cheat
// files it completed, which are kept.
export function stopped_words({ unfinished, kept }) {
  return sentences(unfinished ? say('stopped-unfinished', unfinished) : '',
    kept.files_kept === 0 ? '' : say('stopped-completed', { files: kept.files_kept }), say('stopped-advice'));
}

// A .dat file as its list shows it: { cheats: "12 cheats", idle: "its 12
// cheats do nothing in Pelagon" or '' }, of a record of the ledger
// (ledger.js).
export function cheat_file_words({ cheats, idle_cheats }) {
  return {
    cheats: say('cheat-file-cheats', { cheats }),
    idle: cheat_file_idle({ cheats, idle_cheats }) ? do_nothing_words(idle_cheats, cheats) : '',
  };
}
export const cheat_file_idle = ({ cheats, idle_cheats }) => cheats === 0 || idle_cheats > 0;

// A kept cheat file that Windows will not take as it is (windows_troubles,
// ledger.js), said with its section's line in its XML file and what to do:
// "Ninja: Gaiden.dat" (line 12 of a.xml): Windows does not allow ":" ….
// `input_names` name the batch's inputs by their number.
export function windows_trouble_words({ record, refusal, part, twin_of }, input_names) {
  const made = ({ name, line, input }) => ({ name: quoted(name), line, input: input_names[input] });
  if (twin_of) {
    const other = made(twin_of);
    return say('windows-twin', { ...made(record), other: other.name, other_line: other.line,
      other_input: other.input });
  }
  return say(`windows-refused-${refusal}`, { ...made(record), part: quoted(part) });
}

// What each troubled cheat file's entry in the list says of Windows, by
// its record: a few words of each trouble it has.
export function windows_marks(troubles) {
  const marks = new Map();
  const mark = (record, words) => marks.set(record, [...(marks.get(record) ?? []), words]);
  for (const { record, twin_of } of troubles) {
    if (twin_of) {
      mark(record, say('windows-mark-twin', { other: quoted(twin_of.name) }));
      mark(twin_of, say('windows-mark-twin', { other: quoted(record.name) }));
    } else {
      mark(record, say('windows-mark-refused'));
    }
  }
  return marks;
}

// "3 files: 1 ready, 1 with nothing made, 1 stopped." of a result.
export function state_count_text(result) {
  const states = [...state_counts_of(result)].filter(([, count]) => count > 0)
    .map(([state, count]) => say(`state-counted-${state}`, { count }));
  return say('state-count', { count: result.outcomes.length, states: listed(states) });
}
