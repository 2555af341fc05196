// What the page's scenarios hold the page to: each zip, message and exit
// status against the native program's run of the same files, and every
// count the page says against the zip it offers.
import assert from 'node:assert/strict';
import { kept_in_zip, kept_sentences, same_files } from '../fixtures/page_inputs.mjs';
import { say } from '../language.js';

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

const sum = (values) => values.reduce((total, value) => total + value, 0);

// The cheat files and cheats the top line says, in a sentence made (in
// English, the page's language here) from the zip's own counts; and what
// each file's entry keeps, added up: the zip's.
export function assert_counts_are_the_zips(status, shown_files, zip) {
  const in_zip = kept_in_zip(zip);
  assert.ok(kept_sentences(say, in_zip).some((sentence) => status.includes(sentence)),
    `the top line says the zip's ${JSON.stringify(in_zip)}: ${status}`);
  const listed = shown_files.filter(({ state }) => state !== 'not_converted');
  assert.equal(sum(listed.map(({ files_kept }) => files_kept)), in_zip.files, 'each file\'s cheat files add up to the zip\'s');
  assert.equal(sum(listed.map(({ cheats_kept }) => cheats_kept)), in_zip.cheats, 'each file\'s cheats add up to the zip\'s');
}
