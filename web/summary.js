// The one line that sums up a batch's result, from its outcomes alone: a
// plain function, so that its every sentence is tested under node.
import { count_text, describe_account, names_text, number_text } from './findings.js';

// Each outcome is { name, status, account, described }: status is the exit
// status, or 'stopped' for the file Stop ended; `described` its account
// described, where the page has it already.
export function described_of(outcome) {
  return outcome.described ?? (outcome.account ? describe_account(outcome.account) : null);
}

export function needs_look(outcome, described = described_of(outcome)) {
  return outcome.status !== 0 || Boolean(described?.needs_look);
}

// What is known of an outcome's counts: its account's, or, for the file
// Stop ended, what was read of it before.
const counts_of = (outcome) => outcome.account ?? outcome.read ?? { sections: 0, cheats: 0 };

function counts_text(outcomes) {
  const sum = (field) => outcomes.reduce((total, outcome) => total + counts_of(outcome)[field], 0);
  // Not filter(needs_look): its second argument would be taken for the description.
  const look = outcomes.filter((outcome) => needs_look(outcome)).length;
  return `${count_text(outcomes.length, 'file', 'files')}, ${count_text(sum('sections'), 'section', 'sections')}, ` +
    `${count_text(sum('cheats'), 'cheat', 'cheats')}; ${look === 0 ? 'nothing needs a look'
      : `${count_text(look, 'file needs', 'files need')} a look`}.`;
}

// "2 of 3 cheats will do nothing in Pelagon: see a.xml." Said on the top
// line, as the files are offered all the same.
function idle_cheats_text(outcomes) {
  const idle = outcomes.filter((outcome) => outcome.account?.findings.cheat_without_pair.count > 0);
  if (idle.length === 0) {
    return '';
  }
  const count = idle.reduce((total, outcome) => total + outcome.account.findings.cheat_without_pair.count, 0);
  const cheats = outcomes.reduce((total, outcome) => total + counts_of(outcome).cheats, 0);
  return ` ${number_text(count)} of ${count_text(cheats, 'cheat', 'cheats')} will do nothing in Pelagon: see ` +
    `${names_text(idle.map((outcome) => outcome.name))}.`;
}

function completed_text(files_count, kept) {
  return files_count === 0 ? 'No file was completed before it.'
    : `The ${count_text(files_count, 'cheat file', 'cheat files')} completed before it ` +
      `${files_count === 1 ? 'is' : 'are'} ${kept}.`;
}

function ending_text(outcomes, files_count, input_count, stopped_name) {
  const failed = outcomes.filter((outcome) => outcome.status !== 0 && outcome.status !== 'stopped').length;
  const ready = `${count_text(files_count, 'cheat file', 'cheat files')} ready`;
  if (stopped_name !== null) {
    const at = outcomes.length;
    return `Stopped while converting ${stopped_name}${input_count > 1 ? ` (file ${at} of ${input_count})` : ''}. ` +
      completed_text(files_count, 'kept');
  }
  if (failed === 0 && files_count === 0) {
    return `No cheat file was made: ${input_count === 1 ? 'the file holds no'
      : 'none of the files holds a'} section separator (a line that begins with <cheat desc="-= ).`;
  }
  if (input_count === 1) {
    return failed === 0 ? `Converted: ${ready}.`
      : `The conversion stopped before the end of the file. ${completed_text(files_count, 'ready')}`;
  }
  return failed === 0 ? `Converted ${count_text(input_count, 'file', 'files')}: ${ready}.`
    : `${input_count - failed} of ${input_count} files converted, ${failed} stopped before ${failed === 1 ? 'its end'
      : 'their end'}; ${ready}.`;
}

// "Converted 3 files: 4 cheat files ready. 3 files, 4 sections, 12 cheats;
// nothing needs a look." `outcomes` in the batch's order, the stopped
// file's last; `files_count` the cheat files kept; `note` what the choice
// left out.
export function summary_text({ outcomes, files_count, input_count, stopped_name = null, zip_fits = true, note = '' }) {
  let text = `${ending_text(outcomes, files_count, input_count, stopped_name)} ${counts_text(outcomes)}` +
    idle_cheats_text(outcomes);
  if (files_count > 0 && !zip_fits) {
    text += ' Cheats.zip is not offered: a plain zip holds at most 65,535 files and 4 GiB. Download the files alone.';
  }
  return note ? `${text} ${note}` : text;
}

// Which files a result is for: "For a.xml." or "For 300 files: a.xml,
// b.xml, c.xml and 297 more."
export function result_for_text(names) {
  return names.length === 1 ? `For ${names[0]}.` : `For ${count_text(names.length, 'file', 'files')}: ${names_text(names)}.`;
}

// Where the files go, in the words of the buttons offered: Pelagon reads a
// folder named Cheats, which the zip holds and the save makes.
export function next_step_text({ zip_offered, save_offered }) {
  const folder = 'Pelagon reads its cheat files from a folder named Cheats.';
  const zip = 'Cheats.zip holds such a folder: unzip it into the folder that holds Pelagon\'s Cheats folder ' +
    '(or where it will be), and its files join the others there.';
  const save = `"Save into a folder…" asks for that folder, or for Cheats itself, and puts the files into its Cheats${
    zip_offered ? '' : '; or download the files one by one below'}.`;
  return [zip_offered || save_offered ? folder : '', zip_offered ? zip : '', save_offered ? save : '']
    .filter(Boolean).join(' ');
}
