// The page in a real browser: Chromium, headless, driven by puppeteer-core.
// The test serves the web build folder on a local port, opens the page and
// gives it three inputs: the bundled example, a generated input of 50 MB, and
// an input whose second section cannot be created. Each time it waits for
// the result, downloads Cheats.zip and compares every entry, the messages and
// the exit status with what the native program gives for the same input.
// It checks that the progress bar moves and the page answers during a long
// conversion, that no request is made once the page is ready, and saves a
// screenshot of the finished page as screenshot.png in the build folder.
//
//   node browser_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML CHROMIUM
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { unzipSync } from 'fflate';
import puppeteer from 'puppeteer-core';

const [web_folder, native_program, example, chromium] = process.argv.slice(2).map((argument, index) => (index < 3 ? path.resolve(argument) : argument));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mess2pelagon-browser-'));
let failures = 0;

function check(holds, what) {
  console.log(`${holds ? 'ok    ' : 'FAILED'} ${what}`);
  if (!holds) {
    failures += 1;
  }
}

if (!fs.existsSync(native_program) || !chromium) {
  console.log(`needs the native program ${native_program} (cmake --workflow --preset example) and chromium`);
  process.exit(1);
}

// The native program's outcome for an input, in a fresh working folder.
function native_outcome(input_path) {
  const work = fs.mkdtempSync(path.join(scratch, 'native-'));
  const run = spawnSync(native_program, [input_path], { cwd: work });
  const files = {};
  const cheats = path.join(work, 'Cheats');
  for (const name of fs.existsSync(cheats) ? fs.readdirSync(cheats) : []) {
    files[`Cheats/${name}`] = fs.readFileSync(path.join(cheats, name));
  }
  return { status: run.status, messages: run.stdout.toString(), files };
}

const same_files = (a, b) => Object.keys(a).length === Object.keys(b).length &&
  Object.keys(a).every((name) => b[name] !== undefined && Buffer.compare(Buffer.from(a[name]), Buffer.from(b[name])) === 0);

// A served file's type, as browsers need it for scripts and WebAssembly.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const served = [];
const server = http.createServer((request, response) => {
  served.push(request.url);
  const file = path.join(web_folder, path.normalize(decodeURIComponent(request.url.split('?')[0])).replace(/^(\.\.[/\\])+/, ''));
  const name = file.endsWith(path.sep) ? path.join(file, 'index.html') : file;
  fs.readFile(name, (error, bytes) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(name)] ?? 'application/octet-stream' }).end(bytes);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// A deterministic cheat file of about `size` bytes, in sections of cheats.
function generated_input(size) {
  let seed = 2026;
  const random = (limit) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % limit;
  };
  const parts = ['<?xml version="1.0"?>\n<mamecheat version="1">\n'];
  let length = parts[0].length;
  for (let cheat = 0; length < size; cheat += 1) {
    let text = cheat % 5000 === 0 ? `\t<cheat desc="-= Game ${cheat / 5000 + 1} =-"/>\n` : '';
    text += `\t\t<cheat desc="Cheat ${cheat} with a description">\n\t\t\t<script state="run">\n`;
    for (let action = random(8); action >= 0; action -= 1) {
      const address = random(0x1000000).toString(16).toUpperCase().padStart(6, '0');
      text += `\t\t\t\t<action>cpu0=pb@${address}=${random(256).toString(16).padStart(2, '0')}</action>\n`;
    }
    text += '\t\t\t</script>\n\t\t</cheat>\n';
    parts.push(text);
    length += text.length;
  }
  parts.push('</mamecheat>\n');
  return parts.join('');
}

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: path.join(scratch, 'profile'),
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 1000 });
  const foreign_requests = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith('blob:') && !url.startsWith('data:')) {
      foreign_requests.push(url);
    }
  });
  const downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
  const requests_when_ready = served.length;

  // Converts `input_path` on the page and returns what it shows and offers.
  async function convert_on_page(input_path, while_converting = async () => {}) {
    const zip_path = path.join(downloads, 'Cheats.zip');
    fs.rmSync(zip_path, { force: true });
    const chooser = await page.$('#file');
    await chooser.uploadFile(input_path);
    await page.waitForSelector('body[data-state="converting"]', { timeout: 10000 }).catch(() => {});
    await while_converting();
    await page.waitForSelector('body[data-state="done"]', { timeout: 300000 });
    const shown = await page.evaluate(() => ({
      outcome: document.getElementById('outcome').textContent,
      messages: document.getElementById('messages').textContent,
      listed: [...document.querySelectorAll('#files a')].map((link) => link.textContent),
      zip_offered: !document.getElementById('files-area').hidden,
    }));
    let files = {};
    if (shown.zip_offered) {
      await page.click('#zip');
      for (let waited = 0; !fs.existsSync(zip_path) && waited < 30000; waited += 100) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      files = unzipSync(fs.readFileSync(zip_path));
    }
    return { ...shown, files };
  }

  // 1. The bundled example.
  const example_native = native_outcome(example);
  const example_page = await convert_on_page(example);
  check(same_files(example_page.files, example_native.files),
    `the example's Cheats.zip holds the native program's ${Object.keys(example_native.files).length} files, byte for byte`);
  check(example_page.messages === '' && example_native.messages === '', 'the example gives no message');
  check(example_page.outcome.startsWith('Converted:'), `the outcome says so: "${example_page.outcome}"`);
  check(JSON.stringify(example_page.listed) === JSON.stringify(Object.keys(example_native.files).map((name) => name.slice(7)).sort()),
    'every file is listed for download alone');
  await page.screenshot({ path: path.join(web_folder, 'screenshot.png'), fullPage: true });

  // 2. 50 MB: the progress bar moves and the page answers while it runs.
  const large = path.join(scratch, 'large.xml');
  fs.writeFileSync(large, generated_input(50 * 1000 * 1000));
  const progress_seen = new Set();
  let slowest_answer = 0;
  const large_page = await convert_on_page(large, async () => {
    while (await page.evaluate(() => document.body.dataset.state) === 'converting') {
      const asked = Date.now();
      const value = await page.evaluate(() => document.getElementById('progress').value);
      slowest_answer = Math.max(slowest_answer, Date.now() - asked);
      progress_seen.add(value);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  });
  const large_native = native_outcome(large);
  check([...progress_seen].filter((value) => value > 0).length >= 3,
    `the progress bar moved (${progress_seen.size} values seen)`);
  check(slowest_answer < 1000, `the page answered within ${slowest_answer} ms while converting`);
  check(same_files(large_page.files, large_native.files) && large_native.status === 0,
    `the 50 MB input's Cheats.zip holds the native program's ${Object.keys(large_native.files).length} files, byte for byte`);

  // 3. A section that cannot be created: the message, and the earlier file.
  const refused = path.join(scratch, 'refused.xml');
  fs.writeFileSync(refused, '<cheat desc="-= Before =-"/>\n<cheat desc="A">\n</cheat>\n<cheat desc="-= a/b =-"/>\n<cheat desc="B">\n');
  const refused_native = native_outcome(refused);
  const refused_page = await convert_on_page(refused);
  check(refused_native.status === 1 && refused_page.outcome.includes('exit status 1'),
    `the outcome tells of exit status 1: "${refused_page.outcome}"`);
  check(refused_page.messages === refused_native.messages && refused_page.messages.startsWith('Cannot create'),
    `the message is the native program's: ${JSON.stringify(refused_page.messages)}`);
  check(same_files(refused_page.files, refused_native.files) && Object.keys(refused_page.files).length === 1,
    'the file completed before it is offered, as the native program leaves it');

  check(served.length === requests_when_ready, `no request once the page was ready (${served.length - requests_when_ready} made)`);
  check(foreign_requests.length === 0, `no request beyond the local server (${foreign_requests.join(', ')})`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
console.log(failures === 0 ? 'the page passed' : `${failures} checks failed`);
process.exit(failures === 0 ? 0 : 1);
