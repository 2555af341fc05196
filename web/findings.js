// The account of one conversion (conversion.js) in plain words: a line of
// what was read, and each finding with its first lines, for the page to
// show as text (never as markup). The words are keyed by the core's names
// for each kind, cause and outcome (src/account/conversion_account.h); the tests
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

const place_for_cheats_advice = 'Add a line such as <cheat desc="-= Game name =-"/> above the first cheat: it ' +
  'names the cheat file they go into.';

// The names of the cheats among a finding's first lines: ' (the first:
// "Infinite lives", "Invincible")'. A line's text comes shown by the core.
function cheat_names_text({ first }) {
  const names = first.map(({ shown }) => /^\s*<cheat desc="([^"]*)/.exec(shown)?.[1]).filter((name) => name !== undefined);
  return names.length === 0 ? '' : ` (the first: ${names.map((name) => `"${name}"`).join(', ')})`;
}

// What the page says of each kind, given its record ({ count, first }) and the
// whole account. Whether a kind needs a look is the core's fact, in the
// record.
export const finding_words = {
  action_without_pair: {
    text: ({ count }, account) => `${number_text(count)} of ${count_text(account.run_script_actions, 'action', 'actions')} ` +
      `that run while a cheat is on gave no address and value and ${count === 1 ? 'was' : 'were'} left out.`,
    advice: (account) => 'Such actions give their address in the form maincpu.pb@ADDRESS=VALUE, which Pelagon\'s ' +
      `cheat files cannot hold: an action converts when its address and value stand after the first ` +
      `${account.limits.action_skipped} characters, as in <action>${'X'.repeat(account.limits.action_skipped)}` +
      '1F0123=05</action>.',
  },
  number_past_window: {
    text: ({ count }, account) => `${count_text(count, 'action holds', 'actions hold')} an address or value longer ` +
      `than the ${account.limits.action_window} characters that are read of it: the cheat writes only what lies ` +
      'within them, which is not what the line says.',
    advice: 'An address of up to 6 digits, "=" and a value of up to 2 digits fit.',
  },
  cheat_line_before_section: {
    text: (record, account) => (account.cheats_before_section > 0
      ? `${count_text(account.cheats_before_section, 'cheat comes', 'cheats come')} before the first section and ` +
        `${account.cheats_before_section === 1 ? 'was' : 'were'} not written: no cheat file is open for ` +
        `${account.cheats_before_section === 1 ? 'it' : 'them'} yet${cheat_names_text(record)}.`
      : `${count_text(record.count, 'script or action line comes', 'script or action lines come')} before the first ` +
        'section and wrote nothing: no cheat file is open for them yet.'),
    advice: (account) => (account.cheats_before_section > 0 ? place_for_cheats_advice : ''),
  },
  section_replaced: {
    text: ({ count }) => `${count_text(count, 'section has', 'sections have')} the name of an earlier section of this ` +
      'file, and its file replaced the earlier one.',
    example: ({ line, earlier_line }) => `line ${number_text(line)} replaced the file of line ${number_text(earlier_line)}`,
  },
  section_file_not_created: {
    text: () => 'A section\'s cheat file could not be made, and the conversion stopped there.',
    example: ({ line, cause }) => `line ${number_text(line)}: ${cause_words[cause] ?? ''}`,
  },
  section_name_not_utf8: {
    text: ({ count }) => `${count_text(count, 'section name is', 'section names are')} not UTF-8: the page names ` +
      `${count === 1 ? 'its file' : 'their files'} with \ufffd in place of each byte it cannot read, where the ` +
      'command-line program keeps the bytes.',
  },
  section_name_empty: {
    text: ({ count }) => `${count_text(count, 'section has', 'sections have')} an empty name, so ${count === 1 ? 'its' :
      'their'} cheat file is named ".dat": Linux and macOS hide such a file from plain listings.`,
  },
  section_name_has_control: {
    text: ({ count }) => `${count_text(count, 'section name holds', 'section names hold')} a control character, ` +
      'which goes into the file\'s name as it stands: Windows refuses such names.',
  },
  input_ended_at_end_mark: {
    text: (record, account) => `The file ends at a byte 0x1A (end of text), as files did on old systems: ` +
      `${account.bytes_after_end_mark > 0 ? `the ${count_text(account.bytes_after_end_mark, 'byte', 'bytes')} after it ` +
        `${account.bytes_after_end_mark === 1 ? 'was' : 'were'} not read.` : 'nothing follows it.'}`,
    example: ({ line }) => `line ${number_text(line)}`,
  },
  line_in_pieces: {
    text: ({ count }, account) => `${count_text(count, 'line has', 'lines have')} ` +
      `${number_text(account.limits.line_piece)} bytes or more before ${count === 1 ? 'its' : 'their'} line feed and ` +
      `${count === 1 ? 'was' : 'were'} read in pieces of ${number_text(account.limits.line_piece)}, each piece as a ` +
      'line of its own.',
  },
  separator_without_terminator: {
    text: ({ count }) => `${count_text(count, 'section separator lacks', 'section separators lack')} its closing ` +
      '" =-"/>": the name was taken up to the closing quotation mark, or to the line\'s end where none follows.',
  },
  cheat_start_without_terminator: {
    text: ({ count }) => `${count_text(count, 'cheat start lacks', 'cheat starts lack')} its closing '">': the ` +
      'description was taken up to the next quotation mark, or to the line\'s end where none follows.',
  },
  cheat_without_pair: {
    text: ({ count }, account) => `${number_text(count)} of ${count_text(account.cheats, 'cheat', 'cheats')} wrote no ` +
      `address and value: none of ${count === 1 ? 'its actions gave one, so it does' : 'their actions gave one, so they do'} ` +
      'nothing when switched on in Pelagon.',
  },
  input_empty: {
    text: () => 'The file is empty: there is nothing in it to convert.',
    advice: 'Was it the file you meant? Choose the cheat file itself (.xml) again.',
  },
  no_section: {
    text: () => 'The file holds no cheats: no line begins with <cheat desc="-= , which starts a section and its ' +
      'cheat file.',
    advice: 'Is this a MESS cheat file? Such a file holds lines such as <cheat desc="-= Game name =-"/>, each ' +
      'followed by its cheats.',
  },
  cheats_without_section: {
    text: (record, account) => `The file holds ${count_text(account.cheats_before_section, 'cheat', 'cheats')}, but ` +
      'no section separator to open a cheat file for them, so none was written.',
    advice: place_for_cheats_advice,
  },
  tag_behind_byte_order_mark: {
    text: ({ count }) => `${count_text(count, 'line begins', 'lines begin')} with a byte order mark (the bytes ` +
      'EF BB BF that some editors put first), which hides the tag behind it: the line was read as no tag at all.',
    advice: 'Save the file as "UTF-8" rather than "UTF-8 with BOM", or remove the mark, and convert it again.',
  },
  nothing_before_end_mark: {
    text: () => 'The file begins with a byte 0x1A (end of text), which ends it for the converter: nothing before ' +
      'it was read, so nothing was made.',
    advice: 'Was it the file you meant? Its cheats, if it has any, stand behind that byte.',
  },
  input_is_web_page: {
    text: () => 'This file is a web page (it begins with <!DOCTYPE html> or <html>), not a cheat file: the page ' +
      'that showed the cheat file was saved, not the file.',
    advice: 'Open the cheat file\'s plain view in the browser (on a code site, its "Raw" button) and save that.',
  },
  cheat_start_before_cheat_end: {
    text: ({ count }) => `${count_text(count, 'cheat starts', 'cheats start')} before the cheat above ` +
      `${count === 1 ? 'it' : 'them'} was ended by </cheat>: both records bear the same number in the cheat file.`,
    example: ({ line, earlier_line }) => `line ${number_text(line)}, inside the cheat of line ${number_text(earlier_line)}`,
    advice: 'Add the missing </cheat> above the line.',
  },
  cheat_start_in_run_script: {
    text: ({ count }) => `${count_text(count, 'cheat starts', 'cheats start')} while a run script above ` +
      `${count === 1 ? 'it' : 'them'} is still open (its </script> is missing): the record runs on from the ` +
      'last "1=On" line, and its actions join that line, so neither cheat does what it says.',
    advice: 'Add the missing </script> above the line.',
  },
  section_not_reached: {
    text: ({ count }) => `${count_text(count, 'section comes', 'sections come')} after the line where the ` +
      `conversion stopped: ${count === 1 ? 'it was' : 'they were'} never reached, and no cheat file was made for ` +
      `${count === 1 ? 'it' : 'them'}.`,
    advice: 'Mend what stopped the conversion and convert the file again: these sections are then made too.',
  },
  section_name_hidden: {
    text: ({ count }) => `${count_text(count, 'section name begins', 'section names begin')} with ".", and so ` +
      `${count === 1 ? 'does its cheat file\'s name' : 'do their cheat files\' names'} (a section named ".." makes ` +
      '"...dat"): Linux and macOS hide such files from plain listings.',
  },
  action_outside_run_script: {
    text: ({ count }) => `${count_text(count, 'action', 'actions')} that ${count === 1 ? 'runs' : 'run'} at another ` +
      `time than while a cheat is on (such as when it is switched on or off) ${count === 1 ? 'was' : 'were'} left out, ` +
      'as such actions always are: Pelagon keeps what a cheat writes while it is on.',
  },
};

// Why a section's cheat file could not be made, by the core's names.
export const cause_words = {
  none: '',
  name_holds_slash: 'the section name holds a "/", which would reach outside the Cheats folder',
  name_holds_backslash: 'the section name holds a "\\", which would reach outside the Cheats folder',
  name_holds_nul: 'the section name holds a NUL byte, which ends a file name',
  name_special_on_windows: 'the section name is one Windows keeps for a device, or holds a ":"',
  cheats_not_a_folder: 'a file named Cheats stands where the folder should be',
  folder_in_the_way: 'a folder of the file\'s name stands where the file should be',
  permission_denied: 'the system denied permission to write the file',
  name_too_long: 'the section name is longer than a file name may be',
  name_not_taken: 'the section name holds a character that file names cannot hold',
  disk_full: 'the disk is full',
  other: 'the file could not be made',
};

// Causes that lie in the section's name: another folder will not help.
const name_causes = new Set(['name_holds_slash', 'name_holds_backslash', 'name_holds_nul', 'name_special_on_windows',
  'name_too_long', 'name_not_taken']);

// What ended a file's conversion, said in its heading.
export const outcome_words = {
  converting: 'not finished',
  converted: 'converted',
  input_not_read: 'the file could not be read to its end',
  section_not_created: 'a section\'s cheat file could not be made',
  output_not_written: 'a cheat file could not be written whole',
  input_not_opened: 'the file could not be opened',
};

// Memory for the section names ran out: replacements were not looked for.
const names_unchecked_words = 'This file has so many sections that memory ran out for their names: the later ones ' +
  'were not checked for names an earlier section used, so a file may have replaced another without a word here.';

function example_of(words, occurrence) {
  return {
    where: words.example ? words.example(occurrence) : `line ${number_text(occurrence.line)}`,
    text: occurrence.shown,
  };
}

const not_created_of = (account) => (account.outcome === 'section_not_created'
  ? account.findings.section_file_not_created.first[0] ?? null : null);
const name_cause_of = (account) => name_causes.has(not_created_of(account)?.cause);

// Why the conversion stopped, where the account knows.
function cause_of(account) {
  if (account.outcome === 'input_not_read') {
    return 'The file could not be read to its end: it may have been moved, renamed or changed since it was chosen. ' +
      'Choose it again.';
  }
  if (account.outcome === 'input_not_opened') {
    return 'The file could not be opened: it may have been moved, renamed or deleted since it was chosen. Choose it ' +
      'again.';
  }
  const not_created = not_created_of(account);
  if (!not_created) {
    return '';
  }
  return `The cause: on line ${number_text(not_created.line)}, ${cause_words[not_created.cause]}.` +
    (name_cause_of(account) ? ' No folder will help: the section needs another name in the XML file.' : '');
}

// { outcome, needs_look, findings: [{ kind, text, advice, examples: [{ where, text }] }], cause, program_note }
// `cause` says why a section's file could not be made, where the account
// knows; `program_note` what to make of the program's own message, where
// its advice does not hold.
export function describe_account(account) {
  const findings = [];
  let needs_look = false;
  for (const [kind, words] of Object.entries(finding_words)) {
    const record = account.findings[kind];
    if (record.count === 0) {
      continue;
    }
    needs_look ||= record.needs_look;
    const advice = typeof words.advice === 'function' ? words.advice(account) : words.advice ?? '';
    findings.push({ kind, text: words.text(record, account), advice,
      // What concerns the whole file stands at no line (line 0).
      examples: record.first.filter(({ line }) => line > 0).map((occurrence) => example_of(words, occurrence)) });
  }
  if (account.names_unchecked) {
    findings.push({ kind: 'names_unchecked', text: names_unchecked_words, advice: '', examples: [] });
  }
  return {
    outcome: outcome_words[account.outcome],
    needs_look,
    findings,
    cause: cause_of(account),
    program_note: name_cause_of(account) ? 'The command-line program prints these words for every cheat file it ' +
      'cannot make, whatever the cause: for this one, as said above, no folder will help.' : '',
  };
}
