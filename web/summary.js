// The one line that sums up a batch's result, from its outcomes alone: a
// plain function, so that its every sentence is tested under node.
import { do_nothing_words, files_needing_look, needing_look_text, plain_state, state_count_text, state_heading }
  from './file_state.js';
import { count_text, describe_account, names_text, number_text, outcome_words } from './findings.js';

// Each outcome is { name, status, account, described } (file_state.js);
// `described` its account described, where the page has it already.
export function described_of(outcome) {
  return outcome.described ?? (outcome.account ? describe_account(outcome.account) : null);
}

// A file never converted asks nothing of the person but to convert it.
export function needs_look(outcome, described = described_of(outcome)) {
  if (outcome.status === 'not_converted') {
    return false;
  }
  return outcome.status !== 0 || Boolean(described?.needs_look);
}

// What is known of an outcome's counts: its account's, or, for the file
// Stop ended, what was read of it before.
const counts_of = (outcome) => outcome.account ?? outcome.read ?? { sections: 0, cheats: 0 };
const sum_of = (outcomes, count) => outcomes.reduce((total, outcome) => total + count(outcome), 0);
const idle_of = (outcome) => outcome.account?.findings.cheat_without_pair.count ?? 0;

function completed_text(files_count, kept) {
  return files_count === 0 ? 'No cheat file was completed before it.'
    : `The ${count_text(files_count, 'cheat file', 'cheat files')} completed before it ` +
      `${files_count === 1 ? 'is' : 'are'} ${kept}.`;
}

// "4 cheat files, 40 cheats (2 of them will do nothing in Pelagon)."
function cheats_text(outcomes, files_count) {
  const cheats = sum_of(outcomes, (outcome) => counts_of(outcome).cheats);
  const idle = sum_of(outcomes, idle_of);
  return `${count_text(files_count, 'cheat file', 'cheat files')}, ${count_text(cheats, 'cheat', 'cheats')}` +
    `${idle > 0 ? ` (${number_text(idle)} of them will do nothing in Pelagon)` : ''}.`;
}

// A batch of one file, said by its state.
function one_file_text(outcome, files_count) {
  const state = plain_state(outcome);
  const { account } = outcome;
  switch (state) {
    case 'stopped':
      return `Stopped before the end of the file: ${outcome_words[account.outcome]}. ` +
        completed_text(files_count, 'ready');
    case 'nothing_made':
      return `${state_heading(outcome, state)}.`;
    case 'cheats_do_nothing':
      return `Made ${count_text(files_count, 'cheat file', 'cheat files')}, but ` +
        `${do_nothing_words(idle_of(outcome), account.cheats)}.`;
    default:
      return `Ready: ${cheats_text([outcome], files_count)}`;
  }
}

// The top line of a result: how it ended, each file's state counted, the
// cheat files and cheats made, and the files that need the person named,
// those that stopped first. `outcomes` are in the batch's order, every
// file chosen among them; `files_count` the cheat files kept; `note` what
// the choice left out.
export function summary_text({ outcomes, files_count, stopped_name = null, zip_fits = true, note = '' }) {
  const parts = [];
  // The last: a result carried on after Stop holds the earlier stopped file too.
  const stopped_at = outcomes.findLastIndex((outcome) => outcome.status === 'stopped');
  if (stopped_name !== null) {
    parts.push(`Stopped while converting ${stopped_name}${outcomes.length > 1 ? ` (file ${number_text(stopped_at + 1)} ` +
      `of ${number_text(outcomes.length)})` : ''}. ${completed_text(files_count, 'kept')}`);
  }
  if (outcomes.length === 1 && stopped_name === null) {
    parts.push(one_file_text(outcomes[0], files_count));
    parts.push(needs_look(outcomes[0]) ? 'See below what needs a look.' : 'Nothing needs a look.');
  } else {
    parts.push(state_count_text(outcomes), cheats_text(outcomes, files_count));
    parts.push(needing_look_text(files_needing_look(outcomes, needs_look)));
  }
  if (files_count > 0 && !zip_fits) {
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
// with the name of `example_file`, a cheat file made.
export function next_step_text({ zip_offered, save_offered, example_file = '' }) {
  const folder = 'Pelagon reads its cheat files from a folder named Cheats in its own folder' +
    `${example_file ? `: for example, \u2026\\Pelagon\\Cheats\\${example_file}` : ''}.`;
  const zip = 'Cheats.zip holds such a folder: unzip it into Pelagon\'s folder (the one that holds Cheats, or ' +
    'will), and its files join the others there. Not inside Cheats itself: that makes Cheats\\Cheats, which ' +
    'Pelagon does not read.';
  const save = `"Save into a folder…" asks for Pelagon's folder, or for Cheats itself, and puts the files into its ` +
    `Cheats${zip_offered ? '' : '; or download the files one by one below'}.`;
  return [zip_offered || save_offered ? folder : '', zip_offered ? zip : '', save_offered ? save : '']
    .filter(Boolean).join(' ');
}
