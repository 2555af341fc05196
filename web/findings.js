// The account of one conversion (conversion.js) in plain words: a line of
// what was read, and each finding with its first lines, for the page to
// show as text (never as markup). The words are keyed by the core's names
// for each kind, refusal and outcome (src/conversion_account.h); the tests
// hold the tables here to the core's list of names.

// One formatter for all: toLocaleString makes one for each number.
const number_format = new Intl.NumberFormat('en-US');
export const number_text = (count) => number_format.format(count);
export const count_text = (count, one, many) => `${number_text(count)} ${count === 1 ? one : many}`;

// How many names are given before the rest are counted.
const names_shown = 3;

// "a.xml", "a.xml, b.xml, c.xml and 4 more".
export function names_text(names) {
  const shown = names.slice(0, names_shown).join(', ');
  return names.length > names_shown ? `${shown} and ${number_text(names.length - names_shown)} more` : shown;
}

const utf8 = new TextDecoder('utf-8');

// A line's bytes (a string of one character per byte) as text that can be
// shown: UTF-8 decoded, each byte that is not a U+FFFD, and each control
// character (NUL, a lone CR, …) an escape such as \x00.
export function shown_bytes(byte_string) {
  const bytes = Uint8Array.from(byte_string, (character) => character.charCodeAt(0));
  return shown_text(utf8.decode(bytes));
}

export function shown_text(text) {
  // eslint-disable-next-line no-control-regex
  return text.replace(/[\u0000-\u0008\u000b-\u001f\u007f]/g,
    (character) => `\\x${character.charCodeAt(0).toString(16).padStart(2, '0')}`);
}

// What the page says of each kind, given its record ({ count, first }) and the
// whole account. `needs_look` is false for what the rules do to every file.
export const finding_words = {
  action_without_pair: {
    needs_look: true,
    text: ({ count }, account) => `${number_text(count)} of ${count_text(account.run_script_actions, 'action', 'actions')} ` +
      `that run while a cheat is on gave no address and value and ${count === 1 ? 'was' : 'were'} left out.`,
    advice: 'This file may write its actions in another form than address=value after 8 characters.',
  },
  cheat_line_before_section: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'cheat, script or action line comes', 'cheat, script or action lines come')} ` +
      'before the first section and wrote nothing: no file is open for them yet.',
  },
  section_replaced: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'section has', 'sections have')} the name of an earlier section of this ` +
      'file, and its file replaced the earlier one.',
    example: ({ line, earlier_line }) => `line ${number_text(line)} replaced the file of line ${number_text(earlier_line)}`,
  },
  section_name_refused: {
    needs_look: true,
    text: () => 'A section name cannot be a file name, and the conversion stopped there.',
    example: ({ line, refusal }) => `line ${number_text(line)} ${refusal_words[refusal] ?? ''}`,
  },
  section_name_not_utf8: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'section name is', 'section names are')} not UTF-8: the page names ` +
      'their files with \ufffd in place of each byte it cannot read, where the command-line program keeps the bytes.',
  },
  input_ended_at_end_mark: {
    needs_look: true,
    text: (record, account) => `The file ends at a byte 0x1A (end of text), as files did on old systems: ` +
      `${account.bytes_after_end_mark > 0 ? `the ${count_text(account.bytes_after_end_mark, 'byte', 'bytes')} after it ` +
        `${account.bytes_after_end_mark === 1 ? 'was' : 'were'} not read.` : 'nothing follows it.'}`,
    example: ({ line }) => `line ${number_text(line)}`,
  },
  line_in_pieces: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'line is', 'lines are')} longer than 1,023 bytes and ` +
      `${count === 1 ? 'was' : 'were'} read in pieces of 1,023, each piece as a line of its own.`,
  },
  separator_without_terminator: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'section separator lacks', 'section separators lack')} its closing ` +
      '" =-"/>": the name was taken up to the closing quotation mark.',
  },
  cheat_start_without_terminator: {
    needs_look: true,
    text: ({ count }) => `${count_text(count, 'cheat start lacks', 'cheat starts lack')} its closing '">': the ` +
      'description was taken up to the next quotation mark.',
  },
  cheat_without_pair: {
    needs_look: true,
    text: ({ count }, account) => `${number_text(count)} of ${count_text(account.cheats, 'cheat', 'cheats')} wrote no ` +
      `address and value: none of ${count === 1 ? 'its actions gave one, so it does' : 'their actions gave one, so they do'} ` +
      'nothing when switched on in Pelagon.',
  },
  input_empty: {
    needs_look: true,
    text: () => 'The file is empty: there is nothing in it to convert. Was it the file you meant?',
  },
  no_section: {
    needs_look: true,
    text: () => 'The file holds no cheats: no line begins with <cheat desc="-= , which starts a section and its ' +
      'cheat file. Is this a MESS cheat file?',
  },
  action_outside_run_script: {
    needs_look: false,
    text: ({ count }) => `${count_text(count, 'action', 'actions')} that ${count === 1 ? 'runs' : 'run'} at another ` +
      `time than while a cheat is on (such as when it is switched on or off) ${count === 1 ? 'was' : 'were'} left out, ` +
      'as such actions always are: Pelagon keeps what a cheat writes while it is on.',
  },
};

export const refusal_words = {
  none: '',
  slash: 'holds a "/", which would reach outside the Cheats folder',
  backslash: 'holds a "\\", which would reach outside the Cheats folder',
  nul: 'holds a NUL byte, which ends a file name',
  special_on_windows: 'is a name Windows keeps for a device, or holds a ":"',
  not_created: 'names a file that could not be made',
};

// What a file's outcome is called in its heading.
export const outcome_words = {
  converting: 'not finished',
  converted: 'converted',
  input_not_read: 'could not be read to its end',
  section_not_created: 'stopped: a section\'s file could not be made',
  output_not_written: 'stopped: a file could not be written',
};

// Past this many section names in one file, replacements are not looked for.
const names_unchecked_words = 'This file has so many sections that the later ones were not checked for names an ' +
  'earlier section used: a file may have replaced another without a word here.';

function example_of(words, occurrence) {
  return {
    where: words.example ? words.example(occurrence) : `line ${number_text(occurrence.line)}`,
    text: occurrence.text === '' ? '' : shown_bytes(occurrence.text),
  };
}

// { summary, outcome, needs_look, findings: [{ kind, text, advice, examples: [{ where, text }] }], cause }
// `cause` says why a section's file could not be made, where the account knows.
export function describe_account(account) {
  const findings = [];
  let needs_look = false;
  for (const [kind, words] of Object.entries(finding_words)) {
    const record = account.findings[kind];
    if (record.count === 0) {
      continue;
    }
    needs_look ||= words.needs_look;
    findings.push({ kind, text: words.text(record, account), advice: words.advice ?? '',
      // What concerns the whole file stands at no line (line 0).
      examples: record.first.filter(({ line }) => line > 0).map((occurrence) => example_of(words, occurrence)) });
  }
  const replaced = account.replaced_earlier;
  if (replaced && replaced.count > 0) {
    needs_look = true;
    findings.push({
      kind: 'replaced_earlier',
      text: `${count_text(replaced.count, 'section', 'sections')} made a file of a name that an earlier file of ` +
        'this batch made too, and replaced it.',
      advice: '',
      examples: replaced.first.map(({ line, name, earlier_input, earlier_line }) => ({
        where: `line ${number_text(line)} (${name}) replaced the file of ${earlier_input}, line ${number_text(earlier_line)}`,
        text: '' })),
    });
  }
  if (account.names_unchecked) {
    findings.push({ kind: 'names_unchecked', text: names_unchecked_words, advice: '', examples: [] });
  }
  const refused = account.outcome === 'section_not_created' ? account.findings.section_name_refused.first[0] : null;
  return {
    outcome: outcome_words[account.outcome],
    summary: `${count_text(account.lines, 'line', 'lines')}, ${count_text(account.sections, 'section', 'sections')}, ` +
      `${count_text(account.cheats, 'cheat', 'cheats')}, ${count_text(account.pairs, 'address and value', 'addresses and values')}`,
    needs_look,
    findings,
    cause: refused ? `The cause: the section name on line ${number_text(refused.line)} ${refusal_words[refused.refusal]}.` +
      (refused.refusal === 'not_created' ? '' : ' No folder will help: the section needs another name in the XML file.') : '',
  };
}
