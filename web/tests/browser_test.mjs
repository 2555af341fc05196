// The page, mess2pelagon.html, in a real browser (Chromium through the
// DevTools protocol, Firefox through WebDriver BiDi; puppeteer-core drives
// both), opened both ways a user opens it: from disk and from a local server.
// Each time it converts the bundled example, a batch of three files (the
// second replaces a section of the first, the third ends in "Cannot create")
// and a generated input of 50 MB; every zip entry, message and exit status
// must equal the native program's run on the same files in turn in one
// folder; a folder, chosen and (in Chromium) dropped. It checks that no
// request is made from disk and none beyond the page itself when served, that the progress bar moves and the page answers
// while it converts, that axe-core finds no violation when the page is
// ready, converting, done, showing findings or an error, or a file (in
// Chromium in the light and the dark scheme, in Firefox in the dark), that
// the keyboard alone reaches every control and keeps its place (the
// result's first line once converted or stopped, a file's view under its
// name and back), that a file of each plain state is said so alike in its
// heading, the top line and the cheat files' list, that after Stop every
// file chosen is listed and the rest convert into the same result, that a
// drop while converting is refused with a sentence, and that the page fits
// a phone's width. The account table of the core's tests, converted as one
// batch, must show each file's counts and findings; in Chromium, served,
// "Save into a folder" writes into the origin-private file system, standing
// in for the folder picked, what the native program writes. It saves a
// screenshot of the batch's result as screenshot-<browser>.png, and one of a
// file with findings as findings-<browser>.png, in the build folder.
//
//   node browser_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML chrome|firefox BROWSER_PROGRAM
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { require_driver } from './drivers.mjs';
import { generated_cheats } from '../fixtures/generated_input.mjs';
import { chromium_flags } from '../fixtures/measure.mjs';
import { read_zip_checked, run_native_batch, same_files, write_inputs } from '../fixtures/page_inputs.mjs';
import { run_batch } from '../fixtures/page_run.mjs';
import { state_counts, state_words } from '../file_state.js';
import { create_web_converter } from '../conversion.js';
import { createRequire } from 'node:module';

const [web_folder, native_program, example] = process.argv.slice(2, 5).map((argument) => path.resolve(argument));
const [browser_name, browser_program] = process.argv.slice(5);
const page_file = path.join(web_folder, 'mess2pelagon.html');
const puppeteer = require_driver('puppeteer-core');
const axe_source = fs.readFileSync(require_driver.resolve('axe-core/axe.min.js'), 'utf8');

if (!fs.existsSync(native_program) || !fs.existsSync(page_file) || !browser_program) {
  console.log(`needs ${page_file}, the native program ${native_program} (cmake --workflow --preset example) ` +
    `and the browser (${browser_name})`);
  process.exit(1);
}
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `mess2pelagon-${browser_name}-`));

// Every request the server sees; the page is its only file.
const served = [];
const server = http.createServer((request, response) => {
  served.push(request.url);
  if (request.url !== '/mess2pelagon.html') {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(fs.readFileSync(page_file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const served_url = `http://127.0.0.1:${server.address().port}/mess2pelagon.html`;

const { batch_inputs, bytes_inputs, odd_inputs, state_inputs } = write_inputs(scratch);
const native_batch = (inputs) => run_native_batch(native_program, scratch, inputs);
// What the page's state holds of a batch, converted under node by the same
// module and the same update(): each file's plain state and counts, by name.
// Given its bytes: node's fetch, which this test keeps, cannot load a path.
const node_converter = await create_web_converter(createRequire(import.meta.url)(path.join(web_folder, 'mess2pelagon.js')),
  { wasmBinary: fs.readFileSync(path.join(web_folder, 'mess2pelagon.wasm')) });
async function node_page_of(inputs) {
  const { state } = await run_batch(node_converter, inputs.map((input) => [path.basename(input), fs.readFileSync(input)]));
  return Object.fromEntries(state.result.outcomes.map((outcome) => [outcome.name,
    { state: outcome.state, counts: state_counts(outcome), needs_look: outcome.needs_look }]));
}
const read_zip = (zip) => read_zip_checked(scratch, zip);
// A folder to choose or drop: its .xml files in path order, a file that is
// not .xml skipped; and a folder without any.
const folder = path.join(scratch, 'folder');
const folder_inputs = [['a.xml', batch_inputs[0]], ['b.xml', batch_inputs[1]], [path.join('sub', 'c.XML'), batch_inputs[2]]]
  .map(([name, source]) => {
    const file = path.join(folder, name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.copyFileSync(source, file);
    return file;
  });
fs.writeFileSync(path.join(folder, 'notes.txt'), 'not a cheat file\n');
const folder_without_xml = path.join(scratch, 'no-xml');
fs.mkdirSync(folder_without_xml);
fs.writeFileSync(path.join(folder_without_xml, 'notes.txt'), 'not a cheat file\n');
// The account table of the core's tests, each case's input a file of a
// batch, and a file whose findings hold markup, bytes that are not UTF-8
// and a NUL.
const account_cases = JSON.parse(execFileSync(process.execPath,
  ['--no-experimental-fetch', path.join(web_folder, 'web', 'conversion_cases_json.js'), 'accounts'], { maxBuffer: 1 << 26 }));
fs.mkdirSync(path.join(scratch, 'accounts'));
const account_inputs = account_cases.map((account_case) => {
  const file = path.join(scratch, 'accounts', `${account_case.name}.xml`);
  fs.writeFileSync(file, Buffer.from(account_case.inputs[0], 'hex'));
  return file;
});
const markup_input = path.join(scratch, 'accounts', 'markup.xml');
fs.writeFileSync(markup_input, Buffer.from('<cheat desc="-= M\xe4rkup =-"/>\n<cheat desc="x">\n<script state="run">\n' +
  '<action>maincpu.pb@<img src=x onerror=alert(1)>\xff\x00</action>\n</script>\n</cheat>\n', 'latin1'));
// The README's picture: a file in another dialect, whose actions give no
// address and value, and one whose section name holds a "/".
const dialect_input = path.join(scratch, 'dialect.xml');
fs.writeFileSync(dialect_input, '<cheat desc="-= G\u00e4me =-"/>\n  <cheat desc="Infinite Lives">\n    <script state="run">\n' +
  '      <action>maincpu.pb@1F0123=05</action>\n      <action>maincpu.pb@1F0124=03</action>\n    </script>\n  </cheat>\n');
// Twenty sections, for a list long enough to fold.
const many_sections = path.join(scratch, 'many.xml');
fs.writeFileSync(many_sections, Array.from({ length: 20 }, (_, index) =>
  `<cheat desc="-= Game ${index} =-"/>\n<cheat desc="A">\n<script state="run">\n<action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n`).join(''));
// Its sections' files, about 2 MB each, are handed to the page in chunks
// while they are written: more of them than the page stores in one Blob.
const large = path.join(scratch, 'large.xml');
fs.writeFileSync(large, [...generated_cheats(50 * 1000 * 1000, 30000)].join(''));

// More files than a page of the result's lists shows, each of one
// section, and one ending in an error, listed first.
const paged_inputs = [...Array.from({ length: 1000 }, (_, index) => {
  const file = path.join(scratch, 'paged', `paged-${index}.xml`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, `<cheat desc="-= Jeu n\u00b0${index} =-"/>\n<cheat desc="A">\n<script state="run">\n` +
    '<action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n');
  return file;
}), batch_inputs[2]];

const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads);
const browser = await puppeteer.launch({
  browser: browser_name,
  executablePath: browser_program,
  headless: true,
  userDataDir: path.join(scratch, 'profile'),
  args: browser_name === 'chrome' ? chromium_flags : [],
  downloadBehavior: browser_name === 'chrome' ? { policy: 'allow', downloadPath: downloads } : undefined,
  extraPrefsFirefox: {
    'browser.download.folderList': 2,
    'browser.download.dir': downloads,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.helperApps.neverAsk.saveToDisk': 'application/zip',
    // The downloads panel, opening, would take the keyboard from the page.
    'browser.download.alwaysOpenPanel': false,
    // Firefox cannot switch schemes under WebDriver BiDi: its whole run is
    // in the dark one, Chromium's in both.
    'layout.css.prefers-color-scheme.content-override': 0,
  },
});

async function wait_for_download(name) {
  const file = path.join(downloads, name);
  for (let waited = 0; waited < 60000; waited += 100) {
    const pending = fs.readdirSync(downloads).some((entry) => entry.endsWith('.part') || entry.endsWith('.crdownload'));
    if (fs.existsSync(file) && !pending) {
      return fs.readFileSync(file);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return null;
}

// In each scheme the browser can be put in; the page's own background must
// be one that axe sees, not the browser's canvas.
async function axe_violations(page) {
  await page.evaluate(axe_source);
  const schemes = browser_name === 'chrome' ? ['light', 'dark'] : ['dark'];
  const found = [];
  for (const scheme of schemes) {
    if (browser_name === 'chrome') {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    }
    const { violations, background, dark } = await page.evaluate(async () => {
      const results = await window.axe.run(document, { resultTypes: ['violations'] });
      return {
        violations: results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`),
        background: getComputedStyle(document.body).backgroundColor,
        dark: matchMedia('(prefers-color-scheme: dark)').matches,
      };
    });
    found.push(...violations.map((violation) => `${scheme}: ${violation}`));
    if (dark !== (scheme === 'dark')) {
      found.push(`${scheme}: the page is not in the ${scheme} scheme`);
    }
    if (background !== (scheme === 'dark' ? 'rgb(20, 18, 24)' : 'rgb(255, 255, 255)')) {
      found.push(`${scheme}: the page's background is ${background}`);
    }
  }
  if (browser_name === 'chrome') {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  }
  return found;
}

const state_of = (page) => page.evaluate(() => document.body.dataset.state);

// Chooses `inputs` on the page and returns what it shows and offers.
async function convert_on_page(page, inputs, while_converting = async () => {}) {
  fs.rmSync(path.join(downloads, 'Cheats.zip'), { force: true });
  const chooser = await page.$('#file');
  await chooser.uploadFile(...inputs);
  await page.waitForSelector('body[data-state="converting"]', { timeout: 10000 }).catch(() => {});
  await while_converting();
  await page.waitForSelector('body[data-state="done"]', { timeout: 300000 });
  const shown = await page.evaluate(() => ({
    outcome: document.getElementById('status').textContent,
    runs: [...document.querySelectorAll('#batch > li')].map((item) => ({
      name: item.querySelector('strong').textContent,
      status: Number(item.dataset.status),
      messages: item.querySelector('pre')?.textContent ?? '',
    })),
    listed: [...document.querySelectorAll('#files button.view')].map((button) => button.textContent),
    zip_offered: !document.getElementById('zip').hidden,
    focused: document.activeElement.id,
  }));
  let files = {};
  if (shown.zip_offered) {
    await page.click('#zip');
    const zip = await wait_for_download('Cheats.zip');
    files = zip ? read_zip(zip) : { 'no Cheats.zip was downloaded': new Uint8Array() };
  }
  return { ...shown, files };
}

// Drops `paths` (files or folders) on the page's box as the operating
// system would; only the DevTools protocol can, so Chromium only.
async function drop_on_page(page, paths) {
  const session = await page.createCDPSession();
  // A result scrolls the page down to it: the box is brought back in view.
  await page.evaluate(() => document.getElementById('choose').scrollIntoView());
  const box = await (await page.$('#choose')).boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const data = { items: [], files: paths, dragOperationsMask: 1 };
  for (const type of ['dragEnter', 'dragOver', 'drop']) {
    await session.send('Input.dispatchDragEvent', { type, ...at, data });
  }
  await session.detach();
}

// What the page shows of its result, for the choices that are not the file field.
const result_of = (page) => page.evaluate(() => ({
  state: document.body.dataset.state,
  status: document.getElementById('status').textContent,
  names: [...document.querySelectorAll('#batch strong')].map((name) => name.textContent),
  statuses: [...document.querySelectorAll('#batch > li')].map((item) => Number(item.dataset.status)),
}));

// Polls `predicate` in the page: puppeteer's waitForFunction builds its
// poller with Function(), which the page's policy forbids in Firefox.
async function wait_until(page, predicate, timeout_ms = 60000) {
  for (const start = Date.now(); Date.now() - start < timeout_ms;) {
    if (await page.evaluate(predicate)) {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  throw new Error(`not within ${timeout_ms} ms: ${predicate}`);
}

// A batch begun by a drop or the folder field: its result, once it is done.
async function wait_for_result(page) {
  await wait_until(page, () => document.body.dataset.state === 'done' && document.getElementById('batch').children.length > 0);
  return result_of(page);
}

// Every zip entry, message, exit status and listed file as the native
// program's run on the same files in turn in one folder.
function assert_native(on_page, native) {
  assert.ok(same_files(on_page.files, native.files), `Cheats.zip holds the native program's ` +
    `${Object.keys(native.files).length} files, byte for byte (it holds ${Object.keys(on_page.files).join(', ')})`);
  assert.deepEqual(on_page.runs, native.runs, "each file's exit status and messages are the native program's");
  assert.deepEqual(on_page.listed, Object.keys(native.files).map((name) => name.slice(7)).sort(),
    'every file is listed for download alone');
}

// The origin-private file system stands in for the folder the user picks:
// a file there already is listed and replaced when agreed to, a folder in a
// file's place fails alone, and what is saved is the native program's.
async function save_into_opfs(page) {
  const native = native_batch(batch_inputs);
  const names = Object.keys(native.files).map((name) => name.slice('Cheats/'.length)).sort();
  assert.ok(names.length >= 3, `the batch writes files: ${names}`);
  const [kept_old, blocked] = names;
  await page.evaluate(async (old_name, folder_name) => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry('Cheats', { recursive: true }).catch(() => {});
    const cheats = await root.getDirectoryHandle('Cheats', { create: true });
    const writable = await (await cheats.getFileHandle(old_name, { create: true })).createWritable();
    await writable.write('old');
    await writable.close();
    await cheats.getDirectoryHandle(folder_name, { create: true });
    window.showDirectoryPicker = async () => root;
  }, kept_old, blocked);
  await convert_on_page(page, batch_inputs);
  const saving_state = () => page.evaluate(() => ({
    status: document.getElementById('save-status').textContent,
    replaced: [...document.querySelectorAll('#save-replaced li')].map((item) => item.textContent),
    asking: !document.getElementById('save-confirm').hidden,
    failures: [...document.querySelectorAll('#save-failures li')].map((item) => item.textContent),
  }));
  const read_back = () => page.evaluate(async () => {
    const cheats = await (await navigator.storage.getDirectory()).getDirectoryHandle('Cheats');
    const files = {};
    for await (const [name, handle] of cheats.entries()) {
      files[name] = handle.kind === 'file' ? Array.from(new Uint8Array(await (await handle.getFile()).arrayBuffer())) : 'folder';
    }
    return files;
  });

  // Cancelled: nothing written, the old file as it was.
  await page.click('#save');
  await wait_until(page, () => !document.getElementById('save-confirm').hidden);
  const asked = await saving_state();
  assert.deepEqual(asked.replaced, [kept_old, blocked].sort(), 'the files there already are listed');
  assert.match(asked.status, /^2 files are already in Cheats and would be replaced:$/);
  await page.click('#save-cancel');
  await wait_until(page, () => /^Nothing was saved/.test(document.getElementById('save-status').textContent));
  assert.deepEqual(Object.keys(await read_back()).sort(), [kept_old, blocked].sort());
  assert.deepEqual((await read_back())[kept_old], [...Buffer.from('old')]);

  // Agreed: every file written but the one a folder stands in the way of.
  await page.click('#save');
  await wait_until(page, () => !document.getElementById('save-confirm').hidden);
  await page.click('#save-replace');
  await wait_until(page, () => /^Saved /.test(document.getElementById('save-status').textContent));
  const saved = await saving_state();
  assert.equal(saved.status, `Saved ${names.length - 1} of ${names.length} files into Cheats; 1 file was not saved:`);
  assert.equal(saved.failures.length, 1);
  assert.match(saved.failures[0], new RegExp(`^${blocked.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}: not saved \\(TypeMismatchError`));
  const back = await read_back();
  assert.equal(back[blocked], 'folder');
  for (const name of names.filter((name) => name !== blocked)) {
    assert.deepEqual(Buffer.from(back[name]), native.files[`Cheats/${name}`], `${name} as the native program writes it`);
  }
  assert.equal(await page.evaluate(() => document.getElementById('zip').hidden), false, 'Cheats.zip is still offered');
  assert.deepEqual(await axe_violations(page), [], 'axe finds no violation after saving');

  // The picker closed without a folder.
  await page.evaluate(() => {
    window.showDirectoryPicker = async () => {
      throw new DOMException('The user aborted a request.', 'AbortError');
    };
  });
  await page.click('#save');
  await wait_until(page, () => document.getElementById('save-status').textContent === 'No folder was chosen; nothing was saved.');
}

after(async () => {
  await browser.close();
  server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// Each behaviour on a page of its own, opened as the user opens it and
// ready to convert; `requests` lists every request it made.
async function open_page(t, opening) {
  const page = await browser.newPage();
  t.after(() => page.close());
  await page.setViewport({ width: 900, height: 1000 });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const url = opening === 'disk' ? pathToFileURL(page_file).href : served_url;
  served.length = 0;
  await page.goto(url);
  await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
  return { page, requests, url };
}

const summary_of = (page) => page.evaluate(() => document.getElementById('status').textContent);

for (const opening of ['disk', 'served']) {
  const named = (name) => `${browser_name}, from ${opening}: ${name}`;

  test(named('axe finds no violation when ready; the example converts as the native program does'), async (t) => {
    const { page, requests, url } = await open_page(t, opening);
    assert.deepEqual(await axe_violations(page), [], 'axe finds no violation when ready');
    const on_page = await convert_on_page(page, [example]);
    assert_native(on_page, native_batch([example]));
    assert.match(on_page.outcome, /^Ready: \d+ cheat files, \d+ cheats\. Nothing needs a look\.$/);
    // What the result is for, where its files go, and what a new choice does.
    const around = await page.evaluate(() => Object.fromEntries(['choose-files', 'choose-folder', 'result-for', 'next-step',
      'replaces'].map((id) => [id, document.getElementById(id).hidden ? null : document.getElementById(id).textContent])));
    assert.deepEqual(around, { 'choose-files': 'Choose files…', 'choose-folder': 'Choose a folder…',
      'result-for': `For ${path.basename(example)}.`, 'next-step': around['next-step'],
      replaces: 'A new choice replaces the result below.' });
    assert.match(around['next-step'], new RegExp('^Pelagon reads its cheat files from a folder named Cheats in its own ' +
      `folder: for example, \u2026/Pelagon/Cheats/${on_page.listed[0]}\\. Cheats\\.zip holds such a folder`));
    assert.deepEqual(await axe_violations(page), [], 'axe finds no violation when done');
    assert.deepEqual(requests.filter((request) => request !== url && !request.startsWith('blob:') &&
      !request.startsWith('data:')), [], 'no request beyond the page itself');
    if (opening === 'served') {
      assert.deepEqual(served, ['/mess2pelagon.html'], 'the server saw one request, the page\'s');
    }
  });

  test(named('a batch of three, the last ending in an error'), async (t) => {
    const { page } = await open_page(t, opening);
    const on_page = await convert_on_page(page, batch_inputs);
    assert_native(on_page, native_batch(batch_inputs));
    // two.xml's section "Shared" replaces one.xml's: one cheat is not kept.
    assert.equal(on_page.outcome, `3 files: 1 stopped, 1 with cheats left out, 1 ready. ${Object.keys(on_page.files).length} ` +
      'cheat files, 4 cheats. 3 files need a look: three.xml, one.xml, two.xml.');
    assert.deepEqual(await axe_violations(page), [], 'axe finds no violation showing an error');
  });

  test(named('every byte value, names beyond ASCII, CR LF, a lone CR, long lines, 0x1A'), async (t) => {
    const { page } = await open_page(t, opening);
    assert_native(await convert_on_page(page, bytes_inputs), native_batch(bytes_inputs));
  });

  // A file of each state a batch ends in: each heading, the top line's
  // counts and the cheat files' list say the same state; what made nothing
  // is never called converted, and the web page is said to be one.
  if (opening === 'disk') {
    test(named('one plain state for each file: ready, cheats that do nothing, a web page, an empty file'), async (t) => {
      const { page } = await open_page(t, opening);
      const on_page = await convert_on_page(page, state_inputs);
      assert_native(on_page, native_batch(state_inputs));
      const shown = await page.evaluate(() => ({
        files: [...document.querySelectorAll('#batch > li')].map((item) => [item.querySelector('strong').textContent,
          item.dataset.state, item.querySelector('.state').textContent, item.querySelector('.counts')?.textContent ?? '']),
        web_page: document.querySelector('#batch li[data-kind="input_is_web_page"]')?.textContent ?? '',
        dats: [...document.querySelectorAll('#files > li')].map((item) => [item.querySelector('button.view').textContent,
          item.querySelector('.idle')?.textContent ?? '']),
        next_step: document.getElementById('next-step').textContent,
        summary_in_view: (() => {
          const box = document.getElementById('summary').getBoundingClientRect();
          return box.top >= 0 && box.bottom <= innerHeight;
        })(),
      }));
      assert.deepEqual(shown.files, [
        ['good.xml', 'ready', 'Ready', '1 cheat file, 1 cheat'],
        ['dialect.xml', 'cheats_do_nothing', 'Made, but its cheat does nothing in Pelagon', '1 cheat file, 1 cheat'],
        ['cheats.xml', 'nothing_made', 'Nothing made: it is a web page, not a cheat file', '3 lines'],
        ['empty.xml', 'nothing_made', 'Nothing made: the file is empty', '0 lines'],
      ]);
      assert.equal(on_page.outcome, '4 files: 2 with nothing made, 1 with cheats that do nothing, 1 ready. 2 cheat ' +
        'files, 2 cheats (1 of them will do nothing in Pelagon). 3 files need a look: dialect.xml, cheats.xml, empty.xml.');
      assert.doesNotMatch(JSON.stringify(shown.files) + on_page.outcome, /convert/i);
      assert.match(shown.web_page, /^This file is a web page .* save that\.$/);
      assert.deepEqual(shown.dats, [['G\u00e4me.dat', 'its cheat does nothing in Pelagon'], ['Space Raiders.dat', '']]);
      assert.match(shown.next_step, /for example, \u2026\/Pelagon\/Cheats\/Space Raiders\.dat\./);
      assert.match(shown.next_step, /Not inside Cheats itself: that makes Cheats\/Cheats/);
      assert.deepEqual([on_page.focused, shown.summary_in_view], ['summary', true], 'the result\'s first line is in ' +
        'view, with the keyboard');
      assert.deepEqual(await axe_violations(page), [], 'axe finds no violation showing each state');
    });
  }

  // None is called a success: each is said for what it is and counted
  // among the files that need a look.
  test(named('files that are no cheat files, said plainly'), async (t) => {
    const { page } = await open_page(t, opening);
    const on_page = await convert_on_page(page, odd_inputs);
    assert_native(on_page, native_batch(odd_inputs));
    assert.equal(on_page.outcome, '3 files: 3 with nothing made. 0 cheat files, 0 cheats. 3 files need a look: ' +
      'empty.xml, not-xml.xml, end-of-text.xml.');
    const said = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#batch > li')]
      .map((item) => [item.querySelector('strong').textContent, item.textContent])));
    assert.match(said['empty.xml'], /The file is empty/);
    assert.match(said['not-xml.xml'], /The file holds no cheats/);
    assert.match(said['end-of-text.xml'],
      /The file begins with a byte 0x1A \(end of text\), which ends it for the converter: nothing before it was read/);
  });

  // The program's message for a file it cannot open, and the files around
  // it convert. It is larger than the files read ahead, so that it is read
  // at its turn.
  test(named('a file deleted after it was chosen, before its turn'), async (t) => {
    const { page } = await open_page(t, opening);
    const gone = path.join(scratch, `gone-${opening}.xml`);
    fs.writeFileSync(gone, fs.readFileSync(batch_inputs[0], 'latin1').padEnd(2 << 20, ' '), 'latin1');
    const on_page = await convert_on_page(page, [large, gone, batch_inputs[1]], async () => fs.rmSync(gone));
    const around = native_batch([large, batch_inputs[1]]);
    assert.ok(same_files(on_page.files, around.files), 'the files around it are the native program\'s');
    assert.deepEqual(on_page.runs, [{ name: path.basename(gone), status: 1,
      messages: `Error opening input XML file ${path.basename(gone)}\n` }, ...around.runs]);
    // Said not to have been opened, and why it may be; never called empty.
    const said = await page.evaluate((name) => [...document.querySelectorAll('#batch > li')]
      .find((item) => item.querySelector('strong').textContent === name).textContent, path.basename(gone));
    assert.match(said, /Stopped: the file could not be opened.*The file could not be opened: it may have been moved, renamed or deleted since it was chosen\. Choose it again\./);
    assert.doesNotMatch(said, /empty/i);
  });

  test(named('what each file held: the account table, findings in words, a file shown'), async (t) => {
    const { page } = await open_page(t, opening);
      const inputs = [...account_inputs, markup_input];
      const on_page = await convert_on_page(page, inputs);
      assert_native(on_page, native_batch(inputs));
      // A folded file's findings are drawn when it is opened.
      const opened = await page.evaluate(async () => {
        const folded = [...document.querySelectorAll('#batch > li > details')].filter((details) => !details.open);
        for (const details of folded) {
          details.open = true;
        }
        await new Promise((resolve) => setTimeout(resolve, 0));
        return folded.map((details) => details.querySelector('strong').textContent);
      });
      const shown = await page.evaluate((opened) => ({
        batch_line: document.getElementById('status').textContent,
        summary: document.getElementById('summary').textContent,
        files: Object.fromEntries([...document.querySelectorAll('#batch > li')].map((item) => [
          item.querySelector('strong').textContent, {
            open: !opened.includes(item.querySelector('strong').textContent),
            summary: item.querySelector('summary .counts')?.textContent ?? '',
            state: item.dataset.state,
            heading: item.querySelector('.state').textContent,
            findings: Object.fromEntries([...item.querySelectorAll('li[data-kind]')].map((finding) => [
              finding.dataset.kind, { text: finding.textContent, code: finding.querySelector('code')?.textContent ?? '' }])),
            cause: item.querySelector('.cause')?.textContent ?? '',
          }])),
        markup_elements: document.querySelectorAll('#batch img, #batch b').length,
      }), opened);
      // The cases share section names: later files replace earlier ones'
      // cheat files, and each file's state says what is kept of it.
      const node_page = await node_page_of(inputs);
      for (const account_case of account_cases) {
        const file = shown.files[`${account_case.name}.xml`];
        const expected_file = node_page[`${account_case.name}.xml`];
        assert.deepEqual([file.state, file.summary], [expected_file.state, expected_file.counts], account_case.name);
        assert.ok(!/converted/i.test(file.heading), `${account_case.name}: ${file.heading}`);
        const kinds = Object.keys(file.findings).filter((kind) => !['replaced_earlier', 'replaced_by_later'].includes(kind));
        assert.deepEqual(kinds.sort(), Object.keys(account_case.findings).sort(), account_case.name);
        for (const [kind, expected] of Object.entries(account_case.findings)) {
          // What concerns the whole file (line 0) has no example.
          assert.match(file.findings[kind].text, expected.line === 0 ? /^(?!.*For example)/s
            : new RegExp(`For example, line ${expected.line}\\b`), `${account_case.name}, ${kind}`);
        }
        assert.equal(file.open, expected_file.needs_look, `${account_case.name} is open exactly when it needs a look`);
      }
      assert.match(shown.files['ActionsOfAnotherForm.xml'].findings.action_without_pair.text,
        /^4 of 5 actions that run while a cheat is on gave no address and value and were left out\. For example, line 4: <action>maincpu\.pb@1F0123=05<\/action>; line 6: .* Such actions give their address in the form maincpu\.pb@ADDRESS=VALUE, which Pelagon's cheat files cannot hold: an action converts when its address and value stand after the first 8 characters, as in <action>XXXXXXXX1F0123=05<\/action>\.$/);
      assert.match(shown.files['SectionNameWithASlash.xml'].cause, /^The cause: on line 2, the section name holds a "\/"/);
      // Shown by the core's rule, as the command line shows it.
      assert.equal(shown.files['markup.xml'].findings.action_without_pair.code, '<action>maincpu.pb@<img src=x onerror=alert(1)>\\xFF\\x00</action>');
      assert.equal(shown.markup_elements, 0, 'a line\'s text is shown as text, never as markup');
      assert.equal(shown.summary, shown.batch_line, 'the result shows the status line\'s summary');
      // The top line counts each state as the files' headings show it, and
      // names the files that stopped first.
      const states = Object.values(shown.files).map((file) => file.state);
      const counted = Object.keys(state_words).map((state) => [state, states.filter((of) => of === state).length])
        .filter(([, count]) => count > 0).map(([state, count]) => `${count} ${state_words[state].counted}`).join(', ');
      assert.ok(shown.batch_line.startsWith(`${inputs.length} files: ${counted}. `), `${counted}: ${shown.batch_line}`);
      assert.match(shown.batch_line, / \d+ files need a look: SectionNameWithASlash\.xml, SectionNameWithABackslash\.xml, SectionNameWithANul\.xml and \d+ more\.$/);
      assert.deepEqual(await axe_violations(page), [], 'axe finds no violation showing findings');
      if (opening === 'disk') {
        await page.screenshot({ path: path.join(web_folder, `findings-${browser_name}.png`), fullPage: true });
      }

      // A file shown as Pelagon reads it: its lines, each CR LF a line end.
      await page.evaluate(() => [...document.querySelectorAll('#files button.view')].find((button) => button.textContent === 'M\ufffdrkup.dat').click());
      await wait_until(page, () => !document.getElementById('viewer').hidden);
      const viewed = await page.evaluate(() => ({ hidden: document.getElementById('viewer').hidden,
        title: document.getElementById('viewer-title').textContent, text: document.getElementById('viewer-text').textContent,
        focused: document.activeElement.id,
        // It opens under the file's own entry, not below the list.
        under: document.getElementById('viewer').closest('#files > li')?.querySelector('button.view').textContent }));
      assert.deepEqual(viewed, { hidden: false, title: 'M\ufffdrkup.dat', text: '[0]\nName=x\n0=Off\n\n\n', focused: 'viewer-text',
        under: 'M\ufffdrkup.dat' });
      assert.deepEqual(await axe_violations(page), [], 'axe finds no violation with a file shown');
      await page.click('#viewer-close');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('viewer').hidden, document.activeElement.textContent]),
        [true, 'M\ufffdrkup.dat'], 'closed, the keyboard is back on the file\'s name');
  });

  test(named(`saving into a folder: ${browser_name === 'chrome' ? 'offered' : 'not offered without a picker'}`),
    async (t) => {
      const { page } = await open_page(t, opening);
      await convert_on_page(page, [example]);
      const offered = await page.evaluate(() => !document.getElementById('save').hidden);
      assert.equal(offered, browser_name === 'chrome');
      if (browser_name === 'chrome' && opening === 'served') {
        await save_into_opfs(page);
      }
    });

  // A question left open when new files are chosen is settled by them: the
  // next save asks the picker again and saves.
  if (browser_name === 'chrome' && opening === 'served') {
    test(named('a question about replacing, left open while new files convert, sticks to nothing'), async (t) => {
      const { page } = await open_page(t, opening);
      await page.evaluate(async () => {
        const root = await navigator.storage.getDirectory();
        await root.removeEntry('Cheats', { recursive: true }).catch(() => {});
        window.picked = 0;
        window.showDirectoryPicker = async () => {
          window.picked += 1;
          return root;
        };
      });
      await convert_on_page(page, [example]);
      await page.click('#save');
      await wait_until(page, () => /^Saved /.test(document.getElementById('save-status').textContent));
      await convert_on_page(page, [example]);
      await page.click('#save');
      await wait_until(page, () => !document.getElementById('save-confirm').hidden);
      await convert_on_page(page, [batch_inputs[0]]);
      assert.equal(await page.evaluate(() => document.getElementById('save-area').hidden), true,
        'the question went with the result it asked about');
      await page.click('#save');
      await wait_until(page, () => window.picked === 3 && /^Saved /.test(document.getElementById('save-status').textContent));
      // Another save while asking settles the question and asks anew.
      await convert_on_page(page, [example]);
      await page.click('#save');
      await wait_until(page, () => !document.getElementById('save-confirm').hidden);
      await page.click('#save');
      await wait_until(page, () => window.picked === 5 && !document.getElementById('save-confirm').hidden);
      await page.click('#save-replace');
      await wait_until(page, () => /^Saved /.test(document.getElementById('save-status').textContent));
    });
  }

  test(named('the README\'s picture: a file in another dialect and one that ends in an error'), async (t) => {
    const { page } = await open_page(t, opening);
    const picture_inputs = [dialect_input, batch_inputs[2]];
    assert_native(await convert_on_page(page, picture_inputs), native_batch(picture_inputs));
    if (opening === 'disk') {
      await page.screenshot({ path: path.join(web_folder, `screenshot-${browser_name}.png`), fullPage: true });
    }
  });

  // 50 MB four times. The bar's values are taken inside the page, as each
  // is set, with the state they were set in; at the first, the page's own
  // handler for the drop box runs while the worker converts. No zip button
  // shows before the zip is made; axe runs once the bar has moved.
  test(named('50 MB four times: the bar moves, the page answers while converting'), async (t) => {
    const { page } = await open_page(t, opening);
    await page.evaluate(() => {
      const bar = document.getElementById('progress');
      const box = document.getElementById('choose');
      window.bar_values = [];
      window.answered_while_converting = false;
      new MutationObserver(() => {
        const converting = document.body.dataset.state === 'converting';
        window.bar_values.push({ value: bar.value, max: bar.max, converting,
          zip_shown: !document.getElementById('zip').hidden });
        if (converting && bar.value > 0 && !window.answered_while_converting) {
          box.dispatchEvent(new DragEvent('dragleave', { bubbles: true }));
          // A drop while converting is refused, with a sentence, and the
          // conversion goes on.
          const data = new DataTransfer();
          data.items.add(new File(['<cheat desc="-= Dropped =-"/>\n'], 'dropped.xml'));
          const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
          document.body.dispatchEvent(drop);
          window.answered_while_converting = drop.defaultPrevented &&
            !document.getElementById('drop-refused').hidden && document.body.dataset.state === 'converting';
        }
      }).observe(bar, { attributes: true, attributeFilter: ['value'] });
    });
    let converting_violations = null;
    const on_page = await convert_on_page(page, Array(4).fill(large), async () => {
      await wait_until(page, () => document.body.dataset.state !== 'converting' ||
        window.bar_values.some(({ value, converting }) => converting && value > 0), 300000);
      if (await state_of(page) === 'converting') {
        converting_violations = await axe_violations(page);
      }
    });
    const seen = await page.evaluate(() => ({ bar_values: window.bar_values, answered: window.answered_while_converting }));
    assert_native(on_page, native_batch(Array(4).fill(large)));
    assert.ok(seen.bar_values.some(({ value, max, converting }) => converting && value > 0 && value < max),
      `the progress bar moved while converting (${seen.bar_values.length} values set)`);
    assert.ok(seen.bar_values.every(({ zip_shown }) => !zip_shown), 'no zip button shows before the zip is made');
    assert.equal(seen.answered, true, 'the page refused a drop, with a sentence, while the worker converted');
    assert.equal(await page.evaluate(() => document.getElementById('drop-refused').hidden), true,
      'the sentence goes with the conversion');
    if (converting_violations !== null) {
      assert.deepEqual(converting_violations, [], 'axe finds no violation while converting');
    }
  });

  // Tab reaches the file field and the zip button, Enter downloads; then
  // the folded list of files opens with Enter and Tab reaches each file.
  test(named('the keyboard alone'), async (t) => {
    const { page } = await open_page(t, opening);
    const { listed, focused: focused_when_done } = await convert_on_page(page, [many_sections]);
    assert.ok(listed.length > 12, 'enough files to fold the list');
    const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent || '');
    assert.equal(focused_when_done, 'summary', 'the result\'s first line has the keyboard once converted');
    await page.focus('#choose-files');
    const reached = new Set([await focused()]);
    for (let press = 0; press < 10 && !reached.has('zip'); press += 1) {
      await page.keyboard.press('Tab');
      reached.add(await focused());
    }
    assert.ok(reached.has('choose-files') && reached.has('zip'), 'Tab reaches the choice of files and then the zip button');
    fs.rmSync(path.join(downloads, 'Cheats.zip'), { force: true });
    await page.keyboard.press('Enter');
    const zip_by_keyboard = await wait_for_download('Cheats.zip');
    assert.ok(zip_by_keyboard !== null, 'Enter on the zip button downloads Cheats.zip');
    assert.equal(Object.keys(read_zip(zip_by_keyboard)).length, listed.length);
    const folded = await page.evaluate(() => [document.getElementById('files-area').open,
      document.getElementById('files-summary').textContent]);
    assert.deepEqual(folded, [false, `Cheat files made (${listed.length}): choose one to see it`],
      'the long list is folded, its count in view');
    for (let press = 0; press < 100 && await focused() !== 'files-summary'; press += 1) {
      await page.keyboard.press('Tab');
    }
    await page.keyboard.press('Enter');
    // A file opened and closed by the keyboard: it opens under its name and
    // the keyboard comes back to that name, not to the top of the page.
    await page.keyboard.press('Tab');
    const opened_name = await focused();
    reached.add(opened_name);
    assert.equal(opened_name, listed[0]);
    await page.keyboard.press('Enter');
    await wait_until(page, () => document.activeElement?.id === 'viewer-text');
    assert.equal(await page.evaluate(() => document.getElementById('viewer').closest('li')?.querySelector('button.view')
      .textContent), opened_name, 'the file opens under its own name');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'viewer-close');
    await page.keyboard.press('Enter');
    assert.equal(await focused(), opened_name, 'closed, the keyboard is back on the file\'s name');
    // Each file's name, which shows it, and its download.
    for (let press = 0; press < 2 * listed.length + 5; press += 1) {
      await page.keyboard.press('Tab');
      reached.add(await focused());
    }
    assert.deepEqual(listed.filter((name) => !reached.has(name)), [], 'Enter opens the list and Tab reaches each file');
  });

  // Each entry on one page, in the list's order and numbered as in the
  // whole list; a file shown from a later page is that file; a new result
  // starts at its first page.
  if (opening === 'disk') {
    test(named('a batch longer than a page of its lists'), async (t) => {
      const { page } = await open_page(t, opening);
      const on_page = await convert_on_page(page, paged_inputs);
      const zipped = Object.keys(on_page.files).map((name) => name.slice('Cheats/'.length)).sort();
      assert.equal(zipped.length, paged_inputs.length);
      assert.deepEqual(await page.evaluate(() => ['batch-summary', 'files-summary'].map((id) =>
        document.getElementById(id).textContent)), ['What each file held (1,001 files, 1 stopped before the end, listed first)',
        'Cheat files made (1,001): choose one to see it']);
      const pages = [];
      for (let turned = 0; turned < 5; turned += 1) {
        pages.push(await page.evaluate(() => ({
          start: document.getElementById('batch').start,
          names: [...document.querySelectorAll('#batch strong')].map((name) => name.textContent),
          statuses: [...document.querySelectorAll('#batch > li')].map((item) => Number(item.dataset.status)),
          files: [...document.querySelectorAll('#files button.view')].map((button) => button.textContent),
          shown: [document.getElementById('batch-shown').textContent, document.getElementById('files-shown').textContent],
          disabled: ['batch-previous', 'batch-next', 'files-previous', 'files-next']
            .map((id) => document.getElementById(id).disabled),
        })));
        if (pages.at(-1).disabled[1]) {
          break;
        }
        await page.evaluate(() => ['batch-next', 'files-next'].forEach((id) => document.getElementById(id).click()));
      }
      assert.deepEqual(pages.map(({ start, shown, disabled }) => ({ start, shown, disabled })), [
        { start: 1, shown: ['Files 1\u2013500 of 1,001', 'Files 1\u2013500 of 1,001'], disabled: [true, false, true, false] },
        { start: 501, shown: ['Files 501\u20131,000 of 1,001', 'Files 501\u20131,000 of 1,001'],
          disabled: [false, false, false, false] },
        { start: 1001, shown: ['File 1,001 of 1,001', 'File 1,001 of 1,001'],
          disabled: [false, true, false, true] },
      ]);
      assert.deepEqual(pages.flatMap((shown) => shown.names), ['three.xml', ...paged_inputs.slice(0, -1).map((input) =>
        path.basename(input))]);
      assert.deepEqual(pages.flatMap((shown) => shown.statuses), [1, ...Array(paged_inputs.length - 1).fill(0)]);
      assert.deepEqual(pages.flatMap((shown) => shown.files), zipped);
      const last_file = pages[2].files[0];
      await page.evaluate(() => document.querySelector('#files button.view').click());
      await wait_until(page, () => !document.getElementById('viewer').hidden);
      assert.equal(await page.evaluate(() => document.getElementById('viewer-title').textContent), last_file);
      await page.evaluate(() => document.getElementById('batch-previous').click());
      assert.equal(await page.evaluate(() => document.querySelector('#batch strong').textContent), pages[1].names[0]);
      assert.deepEqual(await axe_violations(page), [], 'axe finds no violation in a list shown in pages');
      await convert_on_page(page, batch_inputs);
      assert.deepEqual(await page.evaluate(() => [document.getElementById('batch').start,
        document.querySelectorAll('#batch > li').length, document.getElementById('batch-pages').hidden,
        document.getElementById('files-pages').hidden]), [1, 3, true, true], 'a new result shows its first page');
    });
  }

  // Pressed inside the page as the third of six files begins: the page is
  // ready again, and the files completed before keep their bytes (read
  // through their CRCs).
  test(named('Stop'), async (t) => {
    const { page } = await open_page(t, opening);
    const stop_inputs = [batch_inputs[0], batch_inputs[1], large, large, large, large];
    fs.rmSync(path.join(downloads, 'Cheats.zip'), { force: true });
    await page.evaluate(() => {
      const label = document.getElementById('progress-label');
      new MutationObserver((_, observer) => {
        if (/\(3 of 6\)/.test(label.textContent)) {
          observer.disconnect();
          document.getElementById('stop').click();
        }
      }).observe(label, { childList: true, characterData: true, subtree: true });
    });
    await (await page.$('#file')).uploadFile(...stop_inputs);
    await wait_until(page, () => document.body.dataset.state === 'done' && !document.getElementById('file').disabled, 300000);
    const stopped = await page.evaluate(() => ({
      outcome: document.getElementById('status').textContent,
      statuses: [...document.querySelectorAll('#batch > li')].map((item) => item.dataset.status),
      names: [...document.querySelectorAll('#batch > li')].map((item) => item.querySelector('strong').textContent),
      headings: [...document.querySelectorAll('#batch > li')].map((item) => item.querySelector('.state').textContent),
      stopped_counts: document.querySelector('#batch > li[data-status="stopped"] .counts')?.textContent ?? '',
      focused: document.activeElement.id,
      rest: document.getElementById('convert-rest').hidden ? null : document.getElementById('convert-rest').textContent,
    }));
    await page.click('#zip');
    const stopped_zip = read_zip(await wait_for_download('Cheats.zip') ?? Buffer.alloc(0));
    const stop_native = native_batch(stop_inputs);
    const stop_expected = native_batch(stop_inputs.slice(0, 2));
    const at = Number(/^Stopped while converting large\.xml \(file ([3-6]) of 6\)\./.exec(stopped.outcome)?.[1]);
    assert.ok(at >= 3, stopped.outcome);
    // Every file chosen is listed: the stopped one first, those never
    // started each in a line of its own, with one control for them all.
    assert.deepEqual(stopped.statuses, ['stopped', ...Array(at - 1).fill('0'), ...Array(6 - at).fill('not_converted')]);
    assert.deepEqual(stopped.names, ['large.xml', 'one.xml', 'two.xml', ...Array(at - 3 + 6 - at).fill('large.xml')]);
    assert.deepEqual(stopped.headings.slice(at), Array(6 - at).fill('Not converted: Stop came before its turn'));
    assert.equal(stopped.rest, `Convert large.xml again, whole${at === 6 ? '' : `, and the ${6 - at === 1 ? 'file'
      : `${6 - at} files`} not converted`}`);
    assert.ok(at === 6 || stopped.outcome.includes(`, ${6 - at} not converted. `), stopped.outcome);
    assert.equal(stopped.focused, 'summary', 'after Stop the result\'s first line has the keyboard');
    assert.deepEqual(Object.keys(stop_expected.files).filter((name) => stopped_zip[name] === undefined), [],
      'Cheats.zip holds the files completed before Stop');
    // The cheat files it counts are those the zip holds.
    assert.match(stopped.outcome, new RegExp(`The ${Object.keys(stopped_zip).length.toLocaleString('en-US')} cheat files ` +
      `completed before Stop are kept\\..* ${Object.keys(stopped_zip).length.toLocaleString('en-US')} cheat files, `));
    assert.ok(stopped.stopped_counts === '' || /^read [\d,]+ lines? before Stop: /.test(stopped.stopped_counts),
      stopped.stopped_counts);
    assert.deepEqual(Object.entries(stopped_zip).filter(([name, bytes]) => !stop_native.files[name] ||
      Buffer.compare(Buffer.from(bytes), stop_native.files[name]) !== 0).map(([name]) => name), [],
    'every file in it is intact');
    // The stopped file again, whole, and those not converted go on into the
    // same result, which is then the native program's of them all. The four
    // large files are one: each later one replaces the earlier's files.
    fs.rmSync(path.join(downloads, 'Cheats.zip'), { force: true });
    await page.click('#convert-rest');
    await wait_until(page, () => document.body.dataset.state === 'done' && !document.getElementById('file').disabled &&
      document.querySelectorAll('#batch > li[data-state="not_converted"], #batch > li[data-state="stopped"]').length === 0,
    300000);
    const went_on = await page.evaluate(() => [...document.querySelectorAll('#batch > li')].map((item) => item.dataset.state));
    assert.deepEqual(went_on, Object.values(await node_page_of(stop_inputs.slice(0, 2))).map(({ state }) => state)
      .concat(['nothing_kept', 'nothing_kept', 'nothing_kept', 'ready']));
    await page.click('#zip');
    const whole = read_zip(await wait_for_download('Cheats.zip') ?? Buffer.alloc(0));
    assert.ok(same_files(whole, stop_native.files), 'the files of every file, as the native program writes them');
    assert_native(await convert_on_page(page, [example]), native_batch([example]));
  });

  // WebDriver BiDi can neither choose a folder nor drop one: Chromium's.
  if (browser_name === 'chrome') {
    test(named('a folder chosen: its .xml files in path order, what was skipped said'), async (t) => {
      const { page } = await open_page(t, opening);
      const folder_native = native_batch(folder_inputs);
      await (await page.$('#folder')).uploadFile(folder);
      const from_folder = await wait_for_result(page);
      assert.deepEqual(from_folder.names, ['folder/sub/c.XML', 'folder/a.xml', 'folder/b.xml']);
      assert.deepEqual(from_folder.statuses, folder_native.runs.map((run) => run.status));
      assert.match(from_folder.status, /1 file that is not \.xml was skipped: folder\/notes\.txt\./);
    });
    // Walked when served; from disk Chromium cannot, and the page says what
    // to do instead.
    test(named('folders dropped'), async (t) => {
      const { page } = await open_page(t, opening);
      await drop_on_page(page, [folder]);
      if (opening === 'served') {
        const dropped = await wait_for_result(page);
        assert.deepEqual(dropped.names, ['c.XML', 'a.xml', 'b.xml']);
        assert.match(dropped.status, /1 file that is not \.xml was skipped: folder\/notes\.txt\./);
        await drop_on_page(page, [folder_without_xml]);
        await wait_until(page, () => /^The folder holds no/.test(document.getElementById('status').textContent));
        assert.equal(await summary_of(page),
          'The folder holds no .xml file (1 other file skipped: no-xml/notes.txt); nothing was converted.');
      } else {
        await wait_until(page, () => /can be chosen with "Choose a folder…" instead/.test(document.getElementById('status').textContent));
      }
    });
    test(named('files dropped: converted in their order, errors listed first'), async (t) => {
      const { page } = await open_page(t, opening);
      await drop_on_page(page, batch_inputs);
      assert.deepEqual((await wait_for_result(page)).names, ['three.xml', 'one.xml', 'two.xml']);
    });
  }

  test(named('a drop of text, not files: a clear line, and the page stays usable'), async (t) => {
    const { page } = await open_page(t, opening);
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'not a file');
      document.getElementById('choose').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await wait_until(page, () => /^Nothing to convert/.test(document.getElementById('status').textContent));
    assert_native(await convert_on_page(page, [example]), native_batch([example]));
  });
}

test(`${browser_name}, without WebAssembly: a sentence instead of a dead page`, async (t) => {
  const bare = await browser.newPage();
  t.after(() => bare.close());
  await bare.evaluateOnNewDocument(() => {
    delete globalThis.WebAssembly;
  });
  await bare.goto(pathToFileURL(page_file).href);
  await bare.waitForSelector('body[data-state="unsupported"]', { timeout: 10000 }).catch(() => {});
  assert.match(await bare.evaluate(() => document.getElementById('status').textContent),
    /^This page needs a browser with WebAssembly/);
});

// Chromium's device emulation; in Firefox a narrow window.
test(`${browser_name}, at a phone's width: nothing wider than the screen, ready and done`, async (t) => {
  const phone = await browser.newPage();
  t.after(() => phone.close());
  await phone.setViewport({ width: 390, height: 844, isMobile: browser_name === 'chrome', hasTouch: browser_name === 'chrome' });
  await phone.goto(pathToFileURL(page_file).href);
  await phone.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
  const overflow = () => phone.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.ok(await overflow() <= 0, 'ready');
  const { focused } = await convert_on_page(phone, batch_inputs);
  assert.ok(await overflow() <= 0, 'done');
  // Scrolled to the result, its first line in view with the keyboard.
  assert.equal(focused, 'summary');
  assert.ok(await phone.evaluate(() => {
    const box = document.getElementById('summary').getBoundingClientRect();
    return box.top >= 0 && box.top < innerHeight / 2;
  }), 'the result\'s first line is in view');
  assert.deepEqual(await axe_violations(phone), []);
  if (browser_name === 'chrome') {
    await phone.screenshot({ path: path.join(web_folder, 'screenshot-phone.png'), fullPage: true });
  }
});
