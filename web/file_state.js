// Each chosen file's one plain state, a function of its outcome alone, and
// what the page says of it: the same state in the file's heading, in the
// top line's counts and among the files that need the person.
import { count_text, names_text, number_text, outcome_words } from './findings.js';

// The states by name, in the order the top line counts them, with the
// words it counts each by.
export const state_words = {
  stopped: { counted: 'stopped' },
  nothing_made: { counted: 'with nothing made' },
  cheats_do_nothing: { counted: 'made, but with cheats that do nothing in Pelagon (or none)' },
  ready: { counted: 'ready' },
  not_converted: { counted: 'not converted' },
};

// An outcome is { name, status, account, read }: status is the exit status,
// 'stopped' for the file Stop ended (`read` what was read of it before),
// or 'not_converted' for a file whose turn never came.
export function plain_state(outcome) {
  if (outcome.status === 'not_converted') {
    return 'not_converted';
  }
  if (outcome.status !== 0) {
    return 'stopped';
  }
  if (!outcome.account || outcome.account.files === 0) {
    return 'nothing_made';
  }
  const { cheats, findings } = outcome.account;
  return cheats === 0 || findings.cheat_without_pair.count > 0 ? 'cheats_do_nothing' : 'ready';
}

// "2 of 5 cheats do nothing in Pelagon", "its cheat does nothing…", "no
// cheat is in it".
export function do_nothing_words(idle, cheats) {
  if (cheats === 0) {
    return 'no cheat is in it';
  }
  const which = idle < cheats ? `${number_text(idle)} of ${count_text(cheats, 'cheat', 'cheats')} ${idle === 1 ? 'does' : 'do'}`
    : cheats === 1 ? 'its cheat does' : `its ${number_text(cheats)} cheats do`;
  return `${which} nothing in Pelagon`;
}

// Why a file that converted made no cheat file.
function nothing_made_words(account) {
  if (!account) {
    return 'nothing was read';
  }
  if (account.web_page) {
    return 'it is a web page, not a cheat file';
  }
  if (account.findings.input_empty.count > 0) {
    return 'the file is empty';
  }
  if (account.findings.nothing_before_end_mark.count > 0) {
    return 'it begins with a byte 0x1A (end of text), which ends it';
  }
  if (account.findings.tag_behind_byte_order_mark.first.some(({ hidden_form }) => hidden_form === 'section_separator')) {
    return 'its section separator is hidden behind a byte order mark';
  }
  if (account.cheats_before_section > 0) {
    return `its ${count_text(account.cheats_before_section, 'cheat has', 'cheats have')} no section to go into`;
  }
  return 'it holds no section of cheats';
}

// The file's state in its heading, "Ready" or "Stopped: the file could not
// be read to its end".
export function state_heading(outcome, state = plain_state(outcome)) {
  const { account } = outcome;
  switch (state) {
    case 'stopped':
      return outcome.status === 'stopped' ? 'Stopped by Stop; its unfinished cheat file was not kept'
        : `Stopped: ${outcome_words[account?.outcome] ?? 'the conversion failed'}`;
    case 'nothing_made':
      return `Nothing made: ${nothing_made_words(account)}`;
    case 'cheats_do_nothing':
      return `Made, but ${do_nothing_words(account.findings.cheat_without_pair.count, account.cheats)}`;
    case 'not_converted':
      return 'Not converted: Stop came before its turn';
    default:
      return 'Ready';
  }
}

// The numbers a person reads of a file: its cheat files and cheats; what
// was read of a file that stopped.
export function state_counts(outcome, state = plain_state(outcome)) {
  const { account, read } = outcome;
  if (state === 'not_converted') {
    return '';
  }
  if (outcome.status === 'stopped') {
    return read ? `read ${count_text(read.lines, 'line', 'lines')} before Stop: ` +
      `${count_text(read.sections, 'section', 'sections')}, ${count_text(read.cheats, 'cheat', 'cheats')}` : '';
  }
  if (state === 'stopped') {
    return `${count_text(account.lines, 'line was', 'lines were')} read before it stopped; ` +
      `${count_text(account.files, 'cheat file', 'cheat files')} made`;
  }
  if (state === 'nothing_made') {
    return count_text(account?.lines ?? 0, 'line', 'lines');
  }
  return `${count_text(account.files, 'cheat file', 'cheat files')}, ${count_text(account.cheats, 'cheat', 'cheats')}`;
}

// A .dat file as its list shows it: { cheats: "12 cheats", idle: "its 12
// cheats do nothing in Pelagon" or '' }. `file` has the counts conversion.js
// gives a closed file.
export function cheat_file_words({ cheats, idle_cheats }) {
  return {
    cheats: count_text(cheats, 'cheat', 'cheats'),
    idle: cheats === 0 || idle_cheats > 0 ? do_nothing_words(idle_cheats, cheats) : '',
  };
}

// "3 files: 1 ready, 1 with nothing made, 1 stopped."
export function state_count_text(outcomes) {
  const counted = new Map(Object.keys(state_words).map((state) => [state, 0]));
  for (const outcome of outcomes) {
    const state = plain_state(outcome);
    counted.set(state, counted.get(state) + 1);
  }
  const parts = [...counted].filter(([, count]) => count > 0)
    .map(([state, count]) => `${number_text(count)} ${state_words[state].counted}`);
  return `${count_text(outcomes.length, 'file', 'files')}: ${parts.join(', ')}.`;
}

// The files that need the person, by name: those that stopped first, then
// the others that made nothing, whose cheats do nothing or whose findings
// ask for a look, in the batch's order. Files never converted are not
// among them: the page offers to convert them.
export function files_needing_look(outcomes, needs_look) {
  const stated = outcomes.map((outcome) => ({ outcome, state: plain_state(outcome) }));
  const stopped = stated.filter(({ state }) => state === 'stopped');
  const others = stated.filter(({ outcome, state }) => !['stopped', 'not_converted'].includes(state) &&
    (state !== 'ready' || needs_look(outcome)));
  return [...stopped, ...others].map(({ outcome }) => outcome.name);
}

export const needing_look_text = (names) => (names.length === 0 ? 'Nothing needs a look.'
  : `${count_text(names.length, 'file needs', 'files need')} a look: ${names_text(names)}.`);
