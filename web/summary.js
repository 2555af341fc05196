// The one line that sums up a batch's result, from its outcomes alone: a
// plain function, so that its every sentence is tested under node.
import { count_text, describe_account } from './findings.js';

// Each outcome is { name, status, account }: status is the exit status, or
// 'stopped' for the file Stop ended. `described` is its account described,
// where the caller has it already.
export function needs_look(outcome, described = outcome.account ? describe_account(outcome.account) : null) {
  return outcome.status !== 0 || Boolean(described?.needs_look);
}

function counts_text(outcomes) {
  const accounts = outcomes.map((outcome) => outcome.account).filter(Boolean);
  const sum = (field) => accounts.reduce((total, account) => total + account[field], 0);
  // Not filter(needs_look): its second argument would be taken for the description.
  const look = outcomes.filter((outcome) => needs_look(outcome)).length;
  return `${count_text(outcomes.length, 'file', 'files')}, ${count_text(sum('sections'), 'section', 'sections')}, ` +
    `${count_text(sum('cheats'), 'cheat', 'cheats')}; ${look === 0 ? 'nothing needs a look'
      : `${count_text(look, 'file needs', 'files need')} a look`}.`;
}

function ending_text(outcomes, files_count, input_count, stopped_name) {
  const failed = outcomes.filter((outcome) => outcome.status !== 0 && outcome.status !== 'stopped').length;
  const written = count_text(files_count, 'cheat file', 'cheat files');
  if (stopped_name !== null) {
    const at = outcomes.length;
    return `Stopped while converting ${stopped_name}${input_count > 1 ? ` (file ${at} of ${input_count})` : ''}. ` +
      `${files_count === 0 ? 'No file was completed before it.'
        : `The ${written} completed before it ${files_count === 1 ? 'is' : 'are'} kept.`}`;
  }
  if (failed === 0 && files_count === 0) {
    return `No cheat file was made: ${input_count === 1 ? 'the file holds no'
      : 'none of the files holds a'} section separator (a line that begins with <cheat desc="-= ).`;
  }
  if (input_count === 1) {
    return failed === 0 ? `Converted: ${written} written.`
      : `The conversion stopped with an error (exit status ${outcomes[0].status}), as the command-line program ` +
        `would. ${files_count === 0 ? 'No file was completed before it.'
          : `The ${written} completed before it ${files_count === 1 ? 'is' : 'are'} below.`}`;
  }
  return failed === 0 ? `Converted ${count_text(input_count, 'file', 'files')}: ${written} in Cheats.`
    : `${input_count - failed} of ${input_count} files converted, ${failed} stopped with ` +
      `an error, as the command-line program would; ${written} in Cheats.`;
}

// "Converted 3 files: 4 cheat files in Cheats. 3 files, 4 sections, 12
// cheats; nothing needs a look." `outcomes` in the batch's order, the
// stopped file's last; `files_count` the cheat files kept; `note` what the
// choice left out.
export function summary_text({ outcomes, files_count, input_count, stopped_name = null, zip_fits = true, note = '' }) {
  let text = `${ending_text(outcomes, files_count, input_count, stopped_name)} ${counts_text(outcomes)}`;
  if (files_count > 0 && !zip_fits) {
    text += ' Cheats.zip is not offered: a plain zip holds at most 65,535 files and 4 GiB. Download the files alone.';
  }
  return note ? `${text} ${note}` : text;
}
