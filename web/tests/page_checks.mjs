// What the page's scenarios hold the page to: each zip, message and exit
// status against the native program's run of the same files, and every
// count the page says against the zip it offers.
import assert from 'node:assert/strict';
import { counts_said, file_counts_said, kept_in_zip, same_files } from '../fixtures/page_inputs.mjs';

// A text made a regular expression that matches it alone.
export const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Each file's name, exit status and messages, as the native program's runs.
export const runs_of = (shown) => shown.files.map(({ name, status, messages }) => ({ name, status: Number(status), messages }));

// Every zip entry, message, exit status and listed file as the native
// program's run on the same files in turn in one folder.
export function assert_native(on_page, native) {
  assert.ok(same_files(on_page.zip, native.files), `Cheats.zip holds the native program's ` +
    `${Object.keys(native.files).length} files, byte for byte (it holds ${Object.keys(on_page.zip).join(', ')})`);
  assert.deepEqual(runs_of(on_page), native.runs, "each file's exit status and messages are the native program's");
  assert.deepEqual(on_page.cheat_files, Object.keys(native.files).map((name) => name.slice('Cheats/'.length)).sort(),
    'every file is listed for download alone');
}

const number = (text) => Number(text.replaceAll(',', ''));
const sum = (values) => values.reduce((total, value) => total + value, 0);

// The cheat files and cheats the top line says, and those each file's
// heading says are kept of it, added up: the zip's. A file that stopped
// counts only its cheat files kept.
export function assert_counts_are_the_zips(status, shown_files, zip) {
  const in_zip = kept_in_zip(zip);
  const said = counts_said(status);
  const completed = /The ([\d,]+) cheat files? completed before/.exec(status);
  assert.ok(said || completed, `the top line counts the cheat files: ${status}`);
  if (said) {
    assert.deepEqual(said, in_zip, `the top line counts the zip's: ${status}`);
  }
  if (completed) {
    assert.equal(number(completed[1]), in_zip.files, `the top line counts the zip's: ${status}`);
  }
  const files_kept = shown_files.map(({ counts }) => number(/([\d,]+) cheat files?\b/.exec(counts)?.[1] ?? '0'));
  assert.equal(sum(files_kept), in_zip.files, 'each file\'s cheat files add up to the zip\'s');
  if (shown_files.every(({ state }) => state !== 'stopped')) {
    assert.equal(sum(shown_files.map(({ counts }) => file_counts_said(counts)?.cheats ?? 0)), in_zip.cheats,
      'each file\'s cheats add up to the zip\'s');
  }
}
