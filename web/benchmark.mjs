// The page's speed beside the Linux program's and beside the browser's own
// floor, in one run: an input of SIZE bytes in one section (made here once,
// deterministic), timed RUNS times in the Linux program (in a fresh folder
// each time) and in the page opened from disk in each browser, from the
// moment the file is given to the moment Cheats.zip is made; in the same
// browser, the fastest plain read of the same file in a worker (a stream,
// arrayBuffer() slices, FileReaderSync), which no page can beat. Then
// folders of 300 and 1,000 files of 10 sections each, in the page and in
// the Linux program run on each file in turn in one folder. Prints the
// medians and their ratios.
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

// Folders of small files, each with 10 sections of its own (about 60 KB).
function write_folder(count) {
  const folder = path.join(data_folder, `folder-${count}`);
  if (!fs.existsSync(path.join(folder, `${count - 1}.xml`))) {
    fs.mkdirSync(folder, { recursive: true });
    for (let index = 0; index < count; index += 1) {
      const text = [...generated_cheats(60000, 100)].join('').replace(/-= Game (\d+) =-/g, `-= File ${index} Game $1 =-`);
      fs.writeFileSync(path.join(folder, `${index}.xml`), text);
    }
  }
  return Array.from({ length: count }, (_, index) => path.join(folder, `${index}.xml`));
}
const folders = [300, 1000].map((count) => [count, write_folder(count)]);

function native_folder_seconds(inputs) {
  const work = fs.mkdtempSync(path.join(data_folder, 'native-'));
  const start = process.hrtime.bigint();
  for (const file of inputs) {
    spawnSync(native_program, [file], { cwd: work });
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  fs.rmSync(work, { recursive: true, force: true });
  return seconds;
}

// The fastest plain read of `file` in a worker made from a blob, by each way
// a worker can read: the floor of any page that reads in a worker.
async function read_floor(page) {
  await page.goto('about:blank');
  await page.setContent('<input id="pick" type="file">');
  await (await page.$('#pick')).uploadFile(input);
  return page.evaluate(async () => {
    const code = `onmessage = async ({ data: { file, way } }) => {
      const start = performance.now();
      let total = 0;
      if (way === 'stream') {
        const reader = file.stream().getReader();
        for (let part = await reader.read(); !part.done; part = await reader.read()) total += part.value.length;
      } else if (way === 'slices') {
        for (let at = 0; at < file.size; at += 16 << 20) total += (await file.slice(at, at + (16 << 20)).arrayBuffer()).byteLength;
      } else {
        const reader = new FileReaderSync();
        for (let at = 0; at < file.size; at += 16 << 20) total += reader.readAsArrayBuffer(file.slice(at, at + (16 << 20))).byteLength;
      }
      postMessage({ seconds: (performance.now() - start) / 1000, total });
    };`;
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    const file = document.getElementById('pick').files[0];
    const times = {};
    for (const way of ['stream', 'slices', 'FileReaderSync', 'stream', 'slices', 'FileReaderSync']) {
      const { seconds } = await new Promise((resolve) => {
        worker.onmessage = (event) => resolve(event.data);
        worker.postMessage({ file, way });
      });
      times[way] = Math.min(times[way] ?? Infinity, seconds);
    }
    worker.terminate();
    return times;
  });
}

const results = [];
const native = [];
for (let run = 0; run < runs; run += 1) {
  native.push(native_seconds());
}
const native_folders = folders.map(([count, inputs]) => [count, median([0, 1, 2].map(() => native_folder_seconds(inputs)))]);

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
    const floor_page = await browser.newPage();
    const floors = await read_floor(floor_page);
    await floor_page.close();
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
    const folder_times = [];
    for (const [count, inputs] of folders) {
      const start = Date.now();
      await (await page.$('#file')).uploadFile(...inputs);
      await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
      folder_times.push([count, (Date.now() - start) / 1000]);
    }
    results.push({ name, ready_ms, seconds: median(times), floors, folder_times });
  } finally {
    await browser.close();
  }
}

const native_median = median(native);
console.log(`input: ${(fs.statSync(input).size / 1e6).toFixed(1)} MB in one section, medians of ${runs} runs`);
console.log(`page file: ${fs.statSync(page_file).size} bytes`);
console.log(`Linux program                ${native_median.toFixed(3)} s (the median of all its ${native.length} runs, taken between the page's)`);
for (const { name, ready_ms, seconds, floors, folder_times } of results) {
  const [way, floor] = Object.entries(floors).sort((a, b) => a[1] - b[1])[0];
  console.log(`${name} (ready in ${ready_ms} ms)`);
  console.log(`  read floor in a worker     ${Object.entries(floors).map(([what, time]) => `${what} ${time.toFixed(3)} s`).join(', ')}`);
  console.log(`  the page                   ${seconds.toFixed(3)} s: ${(seconds / floor).toFixed(2)}x the read floor (${way}; ` +
    `goal at most 2), ${(seconds / native_median).toFixed(1)}x the Linux program`);
  for (const [count, time] of folder_times) {
    const native_time = native_folders.find(([native_count]) => native_count === count)[1];
    console.log(`  ${String(count).padStart(4)} files of 10 sections ${time.toFixed(3)} s: ${(time / native_time).toFixed(2)}x the Linux ` +
      `program run on each in turn (${native_time.toFixed(3)} s; goal at most 2)`);
  }
  const [[, time_300], [, time_1000]] = folder_times;
  console.log(`  1,000 files / 300 files     ${(time_1000 / time_300).toFixed(2)} (goal at most 4: linear)`);
}
