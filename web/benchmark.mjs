// The page's speed beside the Linux program's, in one run on one file: an
// input of SIZE bytes in one section (made here once, deterministic), timed
// RUNS times in the Linux program (in a fresh folder each time) and in the
// page opened from disk in each browser, from the moment the file is given
// to the moment Cheats.zip is made. Prints the medians and their ratio.
//
//   node benchmark.mjs PAGE_HTML NATIVE_PROGRAM DATA_FOLDER SIZE RUNS chrome=PROGRAM firefox=PROGRAM
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { generated_cheats } from './tests/generated_input.mjs';

const [page_file, native_program, data_folder] = process.argv.slice(2, 5).map((argument) => path.resolve(argument));
const [size_text, runs_text, ...browser_texts] = process.argv.slice(5);
const size = Number(size_text);
const runs = Number(runs_text);
const browsers = browser_texts.map((text) => text.split('='));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function write_input(file) {
  const out = fs.openSync(file, 'w');
  let pieces = [];
  let pending = 0;
  for (const piece of generated_cheats(size, Infinity)) {
    pieces.push(piece);
    pending += piece.length;
    if (pending > 1 << 20) {
      fs.writeSync(out, pieces.join(''));
      pieces = [];
      pending = 0;
    }
  }
  fs.writeSync(out, pieces.join(''));
  fs.closeSync(out);
}

fs.mkdirSync(data_folder, { recursive: true });
const input = path.join(data_folder, `one-section-${size}.xml`);
if (!fs.existsSync(input)) {
  write_input(input);
}

function native_seconds() {
  const work = fs.mkdtempSync(path.join(data_folder, 'native-'));
  const start = process.hrtime.bigint();
  const run = spawnSync(native_program, [input], { cwd: work });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  fs.rmSync(work, { recursive: true, force: true });
  if (run.status !== 0) {
    throw new Error(`${native_program} ended with status ${run.status}`);
  }
  return seconds;
}

const results = [];
const native = [];
for (let run = 0; run < runs; run += 1) {
  native.push(native_seconds());
}

for (const [name, program] of browsers) {
  const browser = await puppeteer.launch({
    browser: name,
    executablePath: program,
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(data_folder, `profile-${name}-`)),
    args: name === 'chrome' ? ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'] : [],
  });
  try {
    const page = await browser.newPage();
    const opened = Date.now();
    await page.goto(pathToFileURL(path.resolve(page_file)).href);
    await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
    const ready_ms = Date.now() - opened;
    const times = [];
    for (let run = 0; run < runs; run += 1) {
      const chooser = await page.$('#file');
      const start = Date.now();
      await chooser.uploadFile(input);
      await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
      times.push((Date.now() - start) / 1000);
      // Interleaved with the Linux program's runs, so that both meet the same load.
      native.push(native_seconds());
    }
    results.push([`${name} (ready in ${ready_ms} ms)`, median(times)]);
  } finally {
    await browser.close();
  }
}

const native_median = median(native);
results.unshift(['Linux program', native_median]);
console.log(`input: ${(fs.statSync(input).size / 1e6).toFixed(1)} MB in one section, medians of ${runs} runs`);
console.log(`page file: ${fs.statSync(page_file).size} bytes`);
for (const [what, seconds] of results) {
  const ratio = what === 'Linux program' ? '' : `  ${(seconds / native_median).toFixed(1)}x the Linux program`;
  console.log(`${what.padEnd(28)} ${seconds.toFixed(3)} s${ratio}`);
}
console.log(`(the Linux program's median is of all its ${native.length} runs, taken between the page's)`);
