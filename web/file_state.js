// Each chosen file's one plain state and what the page says of it: the same
// state in the file's heading, in the top line's counts and among the files
// that need the person. A state says what the result keeps of the file's
// cheats, so it is settled once the batch has ended: a later file may
// replace a cheat file that an earlier one made.
import { count_text, describe_account, number_text, outcome_words } from './findings.js';

// The states by name, in the order the top line counts them, with the
// words it counts each by.
export const state_words = {
  stopped: { counted: 'stopped' },
  nothing_made: { counted: 'with nothing made' },
  nothing_kept: { counted: 'with nothing kept' },
  part_kept: { counted: 'with cheats left out' },
  cheats_do_nothing: { counted: 'with cheats that do nothing' },
  ready: { counted: 'ready' },
  not_converted: { counted: 'not converted' },
};

// What the result keeps of one input's cheat files. `made` are the files
// its conversion closed, in order, each { name, line, cheats, idle_cheats,
// input, replaces, replaced_by }: `replaces` the earlier file of the same
// name it took the place of, and `replaced_by` the later one, each of this
// input or another, or null.
// `cheats_read` are the cheats the input held: those that went into a
// section, and those before any section, which went nowhere.
export function kept_of(made, cheats_read) {
  const kept = made.filter((file) => file.replaced_by === null);
  const by_later_inputs = made.filter((file) => file.replaced_by !== null && file.replaced_by.input !== file.input);
  const of_earlier_inputs = made.filter((file) => file.replaces !== null && file.replaces.input !== file.input);
  const cheats_kept = kept.reduce((sum, file) => sum + file.cheats, 0);
  return {
    files_made: made.length,
    files_kept: kept.length,
    cheats_kept,
    idle_kept: kept.reduce((sum, file) => sum + file.idle_cheats, 0),
    cheats_lost: Math.max(cheats_read - cheats_kept, 0),
    replaced_by_later: by_later_inputs.map(({ name, line, replaced_by }) =>
      ({ name, line, by_input: replaced_by.input, by_line: replaced_by.line })),
    replaced_earlier: of_earlier_inputs.map(({ name, line, replaces }) =>
      ({ name, line, of_input: replaces.input, of_line: replaces.line })),
  };
}

const cheats_read_of = (account) => (account ? account.cheats + account.cheats_before_section : 0);

// An outcome is { name, status, account, read, made, unfinished }: status
// the exit status, 'stopped' for the file Stop ended (`read` what was read
// of it, `unfinished` its open section, { name, line } or null), or
// 'not_converted' for a file whose turn never came. Settled, it gains
// `kept` (kept_of), `described` (its account in words, findings.js),
// `state` and `needs_look`.
export function plain_state({ status, account, kept }) {
  if (status === 'not_converted') {
    return 'not_converted';
  }
  if (status !== 0) {
    return 'stopped';
  }
  if (!account || kept.files_made === 0) {
    return 'nothing_made';
  }
  if (kept.files_kept === 0) {
    return 'nothing_kept';
  }
  if (kept.cheats_lost > 0 || kept.replaced_by_later.length > 0) {
    return 'part_kept';
  }
  return kept.cheats_kept === 0 || kept.idle_kept > 0 ? 'cheats_do_nothing' : 'ready';
}

// An outcome with all that its list, heading and the top line say of it,
// made once, when the batch has ended. `input_names` name the batch's
// inputs by their number.
export function settled_outcome(outcome, input_names) {
  const kept = kept_of(outcome.made ?? [], cheats_read_of(outcome.account));
  const described = outcome.described ?? (outcome.account ? describe_account(outcome.account) : null);
  const settled = { ...outcome, kept, described };
  settled.state = plain_state(settled);
  // What only the batch knows: files of this input and another of one name.
  settled.batch_findings = [replaced_by_later_words(kept, input_names), replaced_earlier_words(kept, input_names)]
    .filter(Boolean);
  settled.needs_look = settled.state !== 'not_converted' && (settled.state !== 'ready' ||
    Boolean(described?.needs_look) || settled.batch_findings.length > 0);
  return settled;
}

// A file whose cheat files a later file of the batch replaced: what was
// replaced, by which file, and what to do. Said as a finding of the page's.
function replaced_by_later_words(kept, input_names) {
  const replaced = kept.replaced_by_later;
  if (replaced.length === 0) {
    return null;
  }
  const all = kept.files_kept === 0;
  return {
    kind: 'replaced_by_later',
    text: `${all ? (replaced.length === 1 ? 'Its cheat file was' : `All ${number_text(replaced.length)} of its cheat files were`)
      : `${number_text(replaced.length)} of its ${count_text(kept.files_made, 'cheat file', 'cheat files')} ` +
        `${replaced.length === 1 ? 'was' : 'were'}`} replaced by a later file of this batch that has a section of the ` +
      `same name, so ${replaced.length === 1 ? 'its' : 'their'} cheats are not in the result.`,
    advice: 'Rename one of the two sections in its XML file, or convert the files one at a time, each into a result ' +
      'of its own.',
    examples: replaced.map(({ name, line, by_input, by_line }) => ({
      where: `${name} of line ${number_text(line)}, replaced by ${input_names[by_input]}, line ${number_text(by_line)}`,
      text: '' })),
  };
}

// A file that replaced cheat files an earlier file of the batch made.
function replaced_earlier_words({ replaced_earlier }, input_names) {
  if (replaced_earlier.length === 0) {
    return null;
  }
  return {
    kind: 'replaced_earlier',
    text: `${count_text(replaced_earlier.length, 'section', 'sections')} made a cheat file of a name that an earlier ` +
      'file of this batch made too, and replaced it.',
    advice: '',
    examples: replaced_earlier.map(({ name, line, of_input, of_line }) => ({
      where: `line ${number_text(line)} (${name}) replaced the file of ${input_names[of_input]}, line ` +
        `${number_text(of_line)}`,
      text: '' })),
  };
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

// Why part of a file's cheats are not in the result.
function part_kept_words(kept) {
  const lost = kept.cheats_lost;
  const read = kept.cheats_kept + lost;
  if (lost > 0) {
    return `${lost === read ? (read === 1 ? 'its cheat is' : `its ${number_text(read)} cheats are`)
      : `${number_text(lost)} of its ${count_text(read, 'cheat', 'cheats')} ${lost === 1 ? 'is' : 'are'}`} not in the result`;
  }
  return `a later file replaced ${number_text(kept.replaced_by_later.length)} of its ` +
    `${count_text(kept.files_made, 'cheat file', 'cheat files')}`;
}

// The file's state in its heading, "Ready" or "Stopped: the file could not
// be read to its end".
export function state_heading(outcome) {
  const { account, kept, state } = outcome;
  switch (state) {
    case 'stopped':
      return outcome.status === 'stopped' ? 'Stopped: Stop was pressed while it was being converted'
        : `Stopped: ${outcome_words[account?.outcome] ?? 'the conversion failed'}`;
    case 'nothing_made':
      return `Nothing made: ${nothing_made_words(account)}`;
    case 'nothing_kept':
      return `Nothing kept: ${kept.files_made === 1 ? 'a later file replaced its cheat file'
        : `later files replaced its ${number_text(kept.files_made)} cheat files`}`;
    case 'part_kept':
      return `Part kept: ${part_kept_words(kept)}`;
    case 'cheats_do_nothing':
      return `Made, but ${do_nothing_words(kept.idle_kept, kept.cheats_kept)}`;
    case 'not_converted':
      return 'Not converted: Stop came before its turn';
    default:
      return 'Ready';
  }
}

// The numbers a person reads of a file: the cheat files and cheats the
// result keeps of it; what was read of a file that stopped.
export function state_counts(outcome) {
  const { account, read, kept, state } = outcome;
  if (state === 'not_converted') {
    return '';
  }
  if (outcome.status === 'stopped') {
    return read ? `read ${count_text(read.lines, 'line', 'lines')} before Stop: ` +
      `${count_text(read.sections, 'section', 'sections')}, ${count_text(read.cheats, 'cheat', 'cheats')}` : '';
  }
  if (state === 'stopped' && account.outcome === 'input_not_opened') {
    return '';
  }
  if (state === 'stopped') {
    return `${count_text(account.lines, 'line was', 'lines were')} read before it stopped; ` +
      `${count_text(kept.files_kept, 'cheat file', 'cheat files')} kept`;
  }
  if (state === 'nothing_made') {
    return count_text(account?.lines ?? 0, 'line', 'lines');
  }
  return `${count_text(kept.files_kept, 'cheat file', 'cheat files')}, ${count_text(kept.cheats_kept, 'cheat', 'cheats')}` +
    `${state === 'part_kept' || state === 'nothing_kept' ? ' kept' : ''}`;
}

// What the file Stop ended left: its unfinished section, and the cheat
// files it completed, which are kept.
export function stopped_words({ unfinished, kept }) {
  const section = unfinished ? `Its cheat file ${unfinished.name}, of the section on line ` +
    `${number_text(unfinished.line)}, was not finished and is not in the result. ` : '';
  const completed = kept.files_kept === 0 ? '' : `The ${count_text(kept.files_kept, 'cheat file', 'cheat files')} it ` +
    `completed before Stop ${kept.files_kept === 1 ? 'is' : 'are'} kept. `;
  return `${section}${completed}To have all of it, convert it again, whole, into this result with the button above.`;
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

// "3 files: 1 ready, 1 with nothing made, 1 stopped." of settled outcomes.
export function state_count_text(outcomes) {
  const counted = new Map(Object.keys(state_words).map((state) => [state, 0]));
  for (const { state } of outcomes) {
    counted.set(state, counted.get(state) + 1);
  }
  const parts = [...counted].filter(([, count]) => count > 0)
    .map(([state, count]) => `${number_text(count)} ${state_words[state].counted}`);
  return `${count_text(outcomes.length, 'file', 'files')}: ${parts.join(', ')}.`;
}

// The files that need the person: those that stopped first, then the
// others, in the batch's order. Files never converted are not among them:
// the page offers to convert them.
export function files_needing_look(outcomes) {
  const stopped = outcomes.filter(({ state }) => state === 'stopped');
  const others = outcomes.filter(({ state, needs_look }) => state !== 'stopped' && needs_look);
  return [...stopped, ...others];
}

// The inputs that stopped first, then the others in the batch's order.
export function listed_outcomes(outcomes) {
  const stopped = (outcome) => outcome.state === 'stopped';
  return [...outcomes.filter(stopped), ...outcomes.filter((outcome) => !stopped(outcome))];
}
