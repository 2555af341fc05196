// The page in WebKit, the engine of Safari: WebKitGTK's MiniBrowser driven
// through WebKitWebDriver (the W3C WebDriver protocol, spoken here over
// HTTP), under an X server of its own (xvfb-run), opened from disk and from
// a local server. From disk a worker made from a blob cannot read a chosen
// file in WebKit, and the page reads it for the worker: both ways must
// convert. Each time it converts the batch of three, the inputs of every
// byte value and the files that are no cheat files; every zip entry (read
// through its CRC), message and exit status must equal the native program's
// run on the same files in turn in one folder. A file of each plain state
// must be said so, the keyboard kept in its place; after Stop, the file
// never started must be listed and convert into the same result. Each
// behaviour runs in a new browser of its own, on a freshly opened page.
// First, each of several new browsers must make the page ready on its own.
//
//   xvfb-run -a node webkit_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM MINIBROWSER
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { generated_cheats } from '../fixtures/generated_input.mjs';
import { offered_zip_script, read_zip_checked, run_native_batch, same_files, write_inputs } from '../fixtures/page_inputs.mjs';

const [web_folder, native_program, minibrowser] = process.argv.slice(2).map((argument) => path.resolve(argument));
const page_file = path.join(web_folder, 'mess2pelagon.html');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mess2pelagon-webkit-'));
const { batch_inputs, bytes_inputs, odd_inputs, state_inputs } = write_inputs(scratch);
const test_start = Date.now();

const free_port = () => new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const server = http.createServer((request, response) => {
  response.writeHead(request.url === '/mess2pelagon.html' ? 200 : 404, { 'Content-Type': 'text/html; charset=utf-8' })
    .end(request.url === '/mess2pelagon.html' ? fs.readFileSync(page_file) : '');
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

const driver_port = await free_port();
const driver = spawn('WebKitWebDriver', [`--port=${driver_port}`], { stdio: 'ignore' });
const base = `http://127.0.0.1:${driver_port}`;

async function call(method, where, body) {
  const response = await fetch(`${base}${where}`, {
    method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) {
    throw new Error(`${method} ${where}: ${value?.error}: ${value?.message}`);
  }
  return value;
}

async function start_session() {
  for (let tries = 0; ; tries += 1) {
    try {
      return (await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: minibrowser, args: ['--automation'] } } } })).sessionId;
    } catch (error) {
      if (tries > 50) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
}

let session = await start_session();
const in_session = (method, where, body) => call(method, `/session/${session}${where}`, body);
const run_script = (script, args = []) => in_session('POST', '/execute/sync', { script, args });

// Seconds until `script` returned true, or null when it did not within
// `timeout_ms`.
async function wait_for(script, timeout_ms) {
  const start = Date.now();
  while (Date.now() - start < timeout_ms) {
    if (await run_script(script)) {
      return (Date.now() - start) / 1000;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return null;
}

// Chooses `inputs` in the file field (WebKit takes several files as their
// paths on lines of their own) and returns what the page shows and the zip
// it made, read through its CRCs.
async function convert_on_page(inputs) {
  const field = await in_session('POST', '/element', { using: 'css selector', value: '#file' });
  await in_session('POST', `/element/${Object.values(field)[0]}/value`, { text: inputs.join('\n') });
  await wait_for('return document.body.dataset.state === "converting" || document.body.dataset.state === "done"', 10000);
  await wait_for('return document.body.dataset.state === "done"', 120000);
  const shown = await run_script(`return {
    runs: [...document.querySelectorAll('#batch > li')].map((item) => ({
      name: item.querySelector('strong').textContent,
      status: Number(item.dataset.status),
      messages: item.querySelector('pre')?.textContent ?? '',
    })),
    zip_offered: !document.getElementById('zip').hidden,
  };`);
  // The zip the page offers, as the download would give it.
  const zip_base64 = shown.zip_offered ? await in_session('POST', '/execute/async', { args: [],
    script: `${offered_zip_script}.then(arguments[arguments.length - 1]);` }) : null;
  return { runs: shown.runs, files: zip_base64 === null ? {} : read_zip_checked(scratch, Buffer.from(zip_base64, 'base64')) };
}

const page_is_ready = 'return document.body.dataset.state === "ready"';

after(async () => {
  await in_session('DELETE', '').catch(() => {});
  driver.kill();
  server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(`the WebKit test took ${(Date.now() - test_start) / 1000} s`);
});

// The first page of a new browser is where WebKit held back a worker's
// asynchronous WebAssembly compile until the worker's next message (four
// loads in ten stayed "Loading"): each of these browsers must become ready
// on its own.
test('webkit: the page becomes ready in each of 8 new browsers, from disk, with no file given', async () => {
  const seconds = [];
  for (let opened = 0; opened < 8; opened += 1) {
    await in_session('DELETE', '');
    session = await start_session();
    await in_session('POST', '/url', { url: pathToFileURL(page_file).href });
    seconds.push(await wait_for(page_is_ready, 30000));
  }
  console.log(`seconds to ready: ${seconds.map((time) => time ?? 'never').join(', ')}`);
  assert.ok(seconds.every((time) => time !== null), `seconds to ready: ${seconds.map((time) => time ?? 'never').join(', ')}`);
});

// A new browser, with the page opened at `url` and ready: each behaviour
// below starts from one, so that none depends on what an earlier one left.
async function fresh_page(url) {
  await in_session('DELETE', '').catch(() => {});
  session = await start_session();
  await in_session('POST', '/url', { url });
  const ready = await wait_for(page_is_ready, 60000);
  assert.ok(ready !== null, `the page becomes ready (it says ` +
    `${await run_script('return document.body.dataset.state + ": " + document.getElementById("status").textContent')})`);
  return ready;
}

for (const [opening, url] of [['disk', pathToFileURL(page_file).href],
  ['served', `http://127.0.0.1:${server.address().port}/mess2pelagon.html`]]) {
  for (const [what, inputs] of [['the batch of three', batch_inputs],
    ['every byte value, names beyond ASCII, CR LF, a lone CR, long lines, 0x1A', bytes_inputs],
    ['files that are no cheat files', odd_inputs]]) {
    test(`webkit, the page opened from ${opening}, in a new browser: ${what}`, async () => {
      console.log(`${opening}: ready in ${await fresh_page(url)} s`);
      const on_page = await convert_on_page(inputs);
      const native = run_native_batch(native_program, scratch, inputs);
      assert.ok(same_files(on_page.files, native.files), `Cheats.zip holds the native program's ` +
        `${Object.keys(native.files).length} files, byte for byte (it holds ${Object.keys(on_page.files).join(', ')})`);
      const in_order = (runs) => runs.map(({ name, status, messages }) => [name, status, messages]);
      assert.deepEqual(in_order(on_page.runs), in_order(native.runs), "each file's exit status and messages are the native program's");
    });
  }
}

// Keys pressed as the keyboard presses them, through WebDriver's actions.
const key_codes = { Enter: '\ue007', Tab: '\ue004' };
async function press(key) {
  await in_session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [
    { type: 'keyDown', value: key_codes[key] }, { type: 'keyUp', value: key_codes[key] }] }] });
}

// A file of each plain state: each heading and the top line say the same
// state, nothing that made nothing is called converted, the web page is
// said to be one; the result's first line has the keyboard; a file opened
// from its name by the keyboard opens under it, and closing it gives the
// keyboard back to that name.
test('webkit, the page opened from disk, in a new browser: one plain state for each file, and the keyboard\'s place',
  async () => {
    await fresh_page(pathToFileURL(page_file).href);
    const on_page = await convert_on_page(state_inputs);
    const native = run_native_batch(native_program, scratch, state_inputs);
    assert.ok(same_files(on_page.files, native.files), 'Cheats.zip holds the native program\'s files');
    const shown = await run_script(`return {
      files: [...document.querySelectorAll('#batch > li')].map((item) => [item.querySelector('strong').textContent,
        item.dataset.state, item.querySelector('.state').textContent]),
      top: document.getElementById('summary').textContent,
      web_page: Boolean(document.querySelector('#batch li[data-kind="input_is_web_page"]')),
      focused: document.activeElement.id,
    };`);
    assert.deepEqual(shown.files, [['good.xml', 'ready', 'Ready'],
      ['dialect.xml', 'cheats_do_nothing', 'Made, but its cheat does nothing in Pelagon'],
      ['cheats.xml', 'nothing_made', 'Nothing made: it is a web page, not a cheat file'],
      ['empty.xml', 'nothing_made', 'Nothing made: the file is empty']]);
    assert.match(shown.top, /^4 files: 2 with nothing made, 1 with cheats that do nothing, 1 ready\. 2 cheat files, /);
    assert.doesNotMatch(shown.top, /convert/i);
    assert.equal(shown.web_page, true);
    assert.equal(shown.focused, 'summary');

    await run_script('document.getElementById("files-area").open = true; document.querySelector("#files button.view").focus();');
    await press('Enter');
    assert.ok(await wait_for('return document.activeElement.id === "viewer-text"', 10000) !== null, 'Enter opens the file');
    assert.equal(await run_script('return document.getElementById("viewer").closest("li")?.querySelector("button.view")' +
      '.textContent'), 'G\u00e4me.dat', 'the file opens under its own name');
    await press('Tab');
    assert.equal(await run_script('return document.activeElement.id'), 'viewer-close');
    await press('Enter');
    assert.ok(await wait_for('return document.getElementById("viewer").hidden && ' +
      'document.activeElement.textContent === "G\u00e4me.dat"', 10000) !== null, 'closed, the keyboard is back on the name');
  });

// Stop pressed as the second of three files begins: every file chosen is
// listed, the one never started in a line of its own, and one control
// converts it into the same result.
test('webkit, the page opened from disk, in a new browser: Stop, and the file never started converted after it',
  async () => {
    const large = path.join(scratch, 'large.xml');
    fs.writeFileSync(large, [...generated_cheats(10 * 1000 * 1000, 30000)].join(''));
    const inputs = [batch_inputs[0], large, batch_inputs[1]];
    await fresh_page(pathToFileURL(page_file).href);
    await run_script(`const label = document.getElementById('progress-label');
      new MutationObserver((_, observer) => {
        if (/\\(2 of 3\\)/.test(label.textContent)) {
          observer.disconnect();
          document.getElementById('stop').click();
        }
      }).observe(label, { childList: true, characterData: true, subtree: true });`);
    const field = await in_session('POST', '/element', { using: 'css selector', value: '#file' });
    await in_session('POST', `/element/${Object.values(field)[0]}/value`, { text: inputs.join('\n') });
    assert.ok(await wait_for('return document.body.dataset.state === "done"', 120000) !== null);
    const stopped = await run_script(`return {
      files: [...document.querySelectorAll('#batch > li')].map((item) => [item.querySelector('strong').textContent,
        item.dataset.state]),
      rest: document.getElementById('convert-rest').hidden ? null : document.getElementById('convert-rest').textContent,
      focused: document.activeElement.id,
    };`);
    assert.deepEqual(stopped, { files: [['large.xml', 'stopped'], ['one.xml', 'ready'], ['two.xml', 'not_converted']],
      rest: 'Convert large.xml again, whole, and the file not converted', focused: 'summary' });
    await run_script('document.getElementById("convert-rest").click();');
    assert.ok(await wait_for('return document.body.dataset.state === "done" && ' +
      '!document.querySelector(\'#batch > li[data-state="not_converted"], #batch > li[data-state="stopped"]\')', 120000) !== null);
    const went_on = await run_script('return [...document.querySelectorAll("#batch > li")].map((item) => ' +
      '[item.querySelector("strong").textContent, item.dataset.state]);');
    // one.xml's section "Shared" is replaced by two.xml's.
    assert.deepEqual(went_on, [['one.xml', 'part_kept'], ['large.xml', 'ready'], ['two.xml', 'ready']]);
    const zip_base64 = await in_session('POST', '/execute/async', { args: [],
      script: `${offered_zip_script}.then(arguments[arguments.length - 1]);` });
    const native = run_native_batch(native_program, scratch, inputs);
    assert.ok(same_files(read_zip_checked(scratch, Buffer.from(zip_base64, 'base64')), native.files),
      'the files of every file, as the native program writes them');
  });
