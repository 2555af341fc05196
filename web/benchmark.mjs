// The page's speed beside the Linux program's and beside the browser's own
// floor, in one run: an input of SIZE bytes in one section (made here once,
// deterministic), timed RUNS times in the Linux program (in a fresh folder
// each time) and in the page opened from disk in each browser: first as a
// user meets it, the first conversion in a freshly opened page, from the
// moment the file is given to "done" and on to Cheats.zip in hand (the
// Blob made when its button is pressed), each time in a new page; then
// RUNS times more in one page, to "done"; in the same
// browser, the fastest plain read of the same file in a worker (a stream,
// the same read into a buffer of its own, arrayBuffer() slices,
// FileReaderSync), which no page can beat. Then
// folders of 300 and 1,000 files of 10 sections each, in the page and in
// the Linux program run on each file in turn in one folder; and a folder of
// 3,000 small files of one section each, its first run in a fresh page to
// Cheats.zip in hand beside the browser's read floor for those files, timed
// alike from the files given (each read whole, one after another, 16 and
// 64 at a time); and once, 30,000 such files, to "done" and on to their
// result's lists opened, turned a page and an entry opened. Last, Stop
// pressed while an input of STOP_SIZE bytes converts, after two small files
// completed: how soon the page takes files again, and whether Cheats.zip
// holds the completed files intact (read through its CRCs, compared with
// the Linux program's). Prints the medians and their ratios, judges each
// against its goal (the table `goals`; BENCHMARK_GOALS='{"name": limit}'
// sets limits for one run), and ends with a failing status, naming each goal
// missed, when one is.
//
//   node benchmark.mjs PAGE_HTML NATIVE_PROGRAM DATA_FOLDER SIZE RUNS STOP_SIZE chrome=PROGRAM firefox=PROGRAM
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { require_driver } from './tests/drivers.mjs';
import { generated_cheats, one_section_input } from './tests/generated_input.mjs';
import { offered_zip_script, read_zip_checked, run_native_batch, same_files } from './tests/page_inputs.mjs';

const puppeteer = require_driver('puppeteer-core');

const [page_file, native_program, data_folder] = process.argv.slice(2, 5).map((argument) => path.resolve(argument));
const [size_text, runs_text, stop_size_text, ...browser_texts] = process.argv.slice(5);
const size = Number(size_text);
const runs = Number(runs_text);
const stop_size = Number(stop_size_text);
const browsers = browser_texts.map((text) => text.split('='));
// An earlier build of the page, whose first runs alternate with this one's:
// before and after, side by side in one run.
const against_page = process.env.AGAINST_PAGE ? path.resolve(process.env.AGAINST_PAGE) : null;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Each goal's limit: every figure judged is at most its limit.
const goals = {
  first_zip_over_read_floor: 2,
  small_files_zip_over_read_floor: 2,
  folder_over_linux_program: 2,
  folder_1000_over_300: 4,
  stop_ready_ms: 1000,
  ...JSON.parse(process.env.BENCHMARK_GOALS ?? '{}'),
};
const missed = [];
// The figure, with its goal said and judged; a miss is remembered by name.
function judged(name, figure, digits = 2) {
  if (!(name in goals)) {
    throw new Error(`no goal named ${name}`);
  }
  const met = figure <= goals[name];
  if (!met) {
    missed.push(`${name}: ${figure.toFixed(digits)}, goal at most ${goals[name]}`);
  }
  return `${figure.toFixed(digits)} (goal at most ${goals[name]}${met ? '' : ': MISSED'})`;
}

fs.mkdirSync(data_folder, { recursive: true });
const input = one_section_input(data_folder, size);
const stop_input = one_section_input(data_folder, stop_size);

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

// A collection kept as one small file a game: files of one section each,
// about 5 KB.
function write_small_folder(count) {
  const folder = path.join(data_folder, `small-${count}`);
  if (!fs.existsSync(path.join(folder, `${count - 1}.xml`))) {
    fs.mkdirSync(folder, { recursive: true });
    const text = [...generated_cheats(5000, Infinity)].join('');
    for (let index = 0; index < count; index += 1) {
      fs.writeFileSync(path.join(folder, `${index}.xml`), text.replace('-= Game 1 =-', `-= Game ${index} =-`));
    }
  }
  return Array.from({ length: count }, (_, index) => path.join(folder, `${index}.xml`));
}
const small_count = 3000;
const small_folder = write_small_folder(small_count);
// A whole collection of them, converted once: how soon its result can be read.
const many_count = 30000;
const many_folder = write_small_folder(many_count);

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
    // A reader with a buffer of its own ("byob") allocates nothing per read;
    // in Chromium such a read has been seen never to settle, so each has 5 s.
    const code = `onmessage = async ({ data: { file, way } }) => {
      const start = performance.now();
      let total = 0;
      if (way === 'stream') {
        const reader = file.stream().getReader();
        for (let part = await reader.read(); !part.done; part = await reader.read()) total += part.value.length;
      } else if (way === 'byob') {
        const reader = file.stream().getReader({ mode: 'byob' });
        let buffer = new ArrayBuffer(4 << 20);
        while (total < file.size) {
          let timer = null;
          const stalled = new Promise((resolve) => { timer = setTimeout(() => resolve(null), 5000); });
          const part = await Promise.race([reader.read(new Uint8Array(buffer)), stalled]);
          clearTimeout(timer);
          if (part === null || part.done) {
            postMessage({ stalled_at: total });
            return;
          }
          total += part.value.length;
          buffer = part.value.buffer;
        }
        reader.cancel();
      } else if (way === 'slices') {
        for (let at = 0; at < file.size; at += 16 << 20) total += (await file.slice(at, at + (16 << 20)).arrayBuffer()).byteLength;
      } else {
        const reader = new FileReaderSync();
        for (let at = 0; at < file.size; at += 16 << 20) total += reader.readAsArrayBuffer(file.slice(at, at + (16 << 20))).byteLength;
      }
      postMessage({ seconds: (performance.now() - start) / 1000, total });
    };`;
    const file = document.getElementById('pick').files[0];
    const times = {};
    const stalls = [];
    for (const way of ['stream', 'byob', 'slices', 'FileReaderSync', 'stream', 'byob', 'slices', 'FileReaderSync']) {
      // A worker for each read: a stalled read leaves nothing behind.
      const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      const result = await new Promise((resolve) => {
        worker.onmessage = (event) => resolve(event.data);
        worker.postMessage({ file, way });
      });
      worker.terminate();
      if (result.stalled_at !== undefined) {
        stalls.push(`${way} stalled after ${(result.stalled_at / 1e6).toFixed(1)} MB`);
      } else {
        times[way] = Math.min(times[way] ?? Infinity, result.seconds);
      }
    }
    return { times, stalls };
  });
}

// The fastest plain read of a folder's files in a worker made from a blob,
// timed as the page's first run is: from the files given to the file field
// until the worker has read them all, each whole (arrayBuffer()), one after
// another and with 16 and 64 reads in flight (the page reads up to 64
// ahead). Seconds for each way, the better of two.
async function folder_read_floor(page, inputs) {
  const code = `onmessage = async ({ data: { files, in_flight } }) => {
    let next = 0;
    const read_on = async () => {
      while (next < files.length) {
        const file = files[next];
        next += 1;
        await file.arrayBuffer();
      }
    };
    await Promise.all(Array.from({ length: in_flight }, read_on));
    postMessage('read');
  };`;
  const times = {};
  for (const in_flight of [1, 16, 64, 1, 16, 64]) {
    await page.goto('about:blank');
    await page.setContent('<input id="pick" type="file" multiple>');
    await page.evaluate((code, in_flight) => {
      const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      worker.onmessage = () => {
        document.body.dataset.state = 'read';
      };
      document.getElementById('pick').addEventListener('change', (event) => {
        worker.postMessage({ files: [...event.target.files], in_flight });
      });
    }, code, in_flight);
    const start = Date.now();
    await (await page.$('#pick')).uploadFile(...inputs);
    await page.waitForSelector('body[data-state="read"]', { timeout: 600000 });
    times[in_flight] = Math.min(times[in_flight] ?? Infinity, (Date.now() - start) / 1000);
  }
  return times;
}

// Presses "Download Cheats.zip" and resolves once the page has made the
// zip's Blob (when it hands it to URL.createObjectURL), to its size.
const zip_in_hand_script = `new Promise((resolve) => {
  const original = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    URL.createObjectURL = original;
    resolve(blob.size);
    return original.call(URL, blob);
  };
  document.getElementById('zip').click();
})`;

// The first conversion of `inputs` in a page just opened: seconds to
// "done", and to the zip in hand.
async function first_run(browser, inputs = [input], opened_page = page_file) {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(opened_page).href);
    await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
    const chooser = await page.$('#file');
    const start = Date.now();
    await chooser.uploadFile(...inputs);
    await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
    const done = (Date.now() - start) / 1000;
    const zip_size = await page.evaluate(zip_in_hand_script);
    if (!(zip_size > 0)) {
      throw new Error(`the zip in hand holds ${zip_size} bytes`);
    }
    return { done, zip: (Date.now() - start) / 1000 };
  } finally {
    await page.close();
  }
}

// A folder of `many_count` small files, once, in a fresh page: seconds to
// "done", then milliseconds until both of the result's lists are open and
// drawn (two frames later), until each has turned to its next page, and
// until an entry opened near the end shows its body. A page without pages
// turns none.
async function many_files_run(browser, opened_page = page_file) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1200, height: 900 });
    await page.goto(pathToFileURL(opened_page).href);
    await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
    const start = Date.now();
    await (await page.$('#file')).uploadFile(...many_folder);
    await page.waitForSelector('body[data-state="done"]', { timeout: 1200000 });
    const done = (Date.now() - start) / 1000;
    const drawn = await page.evaluate(async () => {
      const drawn_ms = async (change) => {
        const begun = performance.now();
        change();
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return performance.now() - begun;
      };
      const open_ms = await drawn_ms(() => ['batch-area', 'files-area'].forEach((id) => {
        document.getElementById(id).open = true;
      }));
      const turn_ms = await drawn_ms(() => ['batch-next', 'files-next'].forEach((id) => document.getElementById(id)?.click()));
      const entries = document.querySelectorAll('#batch > li > details');
      const entry_ms = await drawn_ms(() => {
        entries[entries.length - 2].open = true;
      });
      return { open_ms, turn_ms, entry_ms };
    });
    return { done, ...drawn };
  } finally {
    await page.close();
  }
}

// Stop pressed once the third input, the large one, is well under way: the
// milliseconds until the file field takes files again, and whether the zip
// then holds exactly the Linux program's files of the two completed inputs.
async function stop_in_large_file(page) {
  const completed = folders[0][1].slice(0, 2);
  await (await page.$('#file')).uploadFile(...completed, stop_input);
  const under_way = completed.reduce((sum, file) => sum + fs.statSync(file).size, 0) + (64 << 20);
  for (;;) {
    const read = await page.evaluate(() => (document.body.dataset.state === 'converting' ?
      document.getElementById('progress').value : -1));
    if (read >= under_way) {
      break;
    }
    if (read < 0 && await page.evaluate(() => document.body.dataset.state) !== 'converting') {
      throw new Error('the large input ended before Stop could be pressed: make STOP_SIZE larger');
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const pressed = Date.now();
  await page.click('#stop');
  while (await page.evaluate(() => document.getElementById('file').disabled)) {
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  const ready_ms = Date.now() - pressed;
  const zip_base64 = await page.evaluate(offered_zip_script);
  const scratch = fs.mkdtempSync(path.join(data_folder, 'stop-'));
  const on_page = read_zip_checked(scratch, Buffer.from(zip_base64, 'base64'));
  const native_files = run_native_batch(native_program, scratch, completed).files;
  fs.rmSync(scratch, { recursive: true, force: true });
  return { ready_ms, files: Object.keys(on_page).length, intact: same_files(on_page, native_files) };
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
    const { times: floors, stalls } = await read_floor(floor_page);
    const small_floors = await folder_read_floor(floor_page, small_folder);
    await floor_page.close();
    const firsts = [];
    const small_firsts = [];
    const against = { firsts: [], small_firsts: [] };
    for (let run = 0; run < runs; run += 1) {
      firsts.push(await first_run(browser));
      native.push(native_seconds());
      small_firsts.push(await first_run(browser, small_folder));
      if (against_page) {
        against.firsts.push(await first_run(browser, [input], against_page));
        against.small_firsts.push(await first_run(browser, small_folder, against_page));
      }
    }
    const many = await many_files_run(browser);
    const many_against = against_page ? await many_files_run(browser, against_page) : null;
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
    const stop = await stop_in_large_file(page);
    results.push({ name, ready_ms, seconds: median(times), floors, stalls, folder_times, stop, small_floors, many,
      many_against, first_done: median(firsts.map((first) => first.done)),
      first_zip: median(firsts.map((first) => first.zip)), small_zip: median(small_firsts.map((first) => first.zip)),
      against: against_page ? { first_zip: median(against.firsts.map((first) => first.zip)),
        small_zip: median(against.small_firsts.map((first) => first.zip)) } : null });
  } finally {
    await browser.close();
  }
}

const native_median = median(native);
console.log(`input: ${(fs.statSync(input).size / 1e6).toFixed(1)} MB in one section, medians of ${runs} runs`);
console.log(`page file: ${fs.statSync(page_file).size} bytes`);
console.log(`Linux program                ${native_median.toFixed(3)} s (the median of all its ${native.length} runs, taken between the page's)`);
const many_text = ({ done, open_ms, turn_ms, entry_ms }) => `${done.toFixed(1)} s to "done"; the result's lists open in ` +
  `${open_ms.toFixed(0)} ms, turned to their next page in ${turn_ms.toFixed(0)} ms, an entry opened in ${entry_ms.toFixed(0)} ms`;
for (const { name, ready_ms, seconds, floors, stalls, folder_times, stop, first_done, first_zip, small_floors, small_zip,
  against, many, many_against } of results) {
  const [way, floor] = Object.entries(floors).sort((a, b) => a[1] - b[1])[0];
  console.log(`${name} (ready in ${ready_ms} ms)`);
  console.log(`  read floor in a worker     ${Object.entries(floors).map(([what, time]) => `${what} ${time.toFixed(3)} s`).join(', ')}` +
    `${stalls.length > 0 ? ` (${stalls.join(', ')})` : ''}`);
  console.log(`  first run, a fresh page    ${first_zip.toFixed(3)} s to Cheats.zip in hand: ` +
    `${judged('first_zip_over_read_floor', first_zip / floor)}x the read floor (${way}); ${first_done.toFixed(3)} s to "done"`);
  console.log(`  later runs in one page     ${seconds.toFixed(3)} s to "done": ${(seconds / floor).toFixed(2)}x the read floor, ` +
    `${(seconds / native_median).toFixed(1)}x the Linux program`);
  const small_floor = Math.min(...Object.values(small_floors));
  console.log(`  ${small_count.toLocaleString('en-US')} small files, first run ${small_zip.toFixed(3)} s to Cheats.zip in hand: ` +
    `${judged('small_files_zip_over_read_floor', small_zip / small_floor)}x the read floor; the floor, from the files given: one after another ` +
    `${small_floors[1].toFixed(3)} s, 16 in flight ${small_floors[16].toFixed(3)} s, 64 ${small_floors[64].toFixed(3)} s`);
  if (against) {
    console.log(`  AGAINST_PAGE, first runs   ${against.first_zip.toFixed(3)} s (${(against.first_zip / floor).toFixed(2)}x the ` +
      `read floor) and ${small_count.toLocaleString('en-US')} small files ${against.small_zip.toFixed(3)} s ` +
      `(${(against.small_zip / small_floor).toFixed(2)}x), alternating with this page's runs`);
  }
  console.log(`  ${many_count.toLocaleString('en-US')} small files, once: ${many_text(many)}`);
  if (many_against) {
    console.log(`  AGAINST_PAGE, the same      ${many_text(many_against)}`);
  }
  for (const [count, time] of folder_times) {
    const native_time = native_folders.find(([native_count]) => native_count === count)[1];
    console.log(`  ${String(count).padStart(4)} files of 10 sections ${time.toFixed(3)} s: ` +
      `${judged('folder_over_linux_program', time / native_time)}x the Linux program run on each in turn (${native_time.toFixed(3)} s)`);
  }
  const [[, time_300], [, time_1000]] = folder_times;
  console.log(`  1,000 files / 300 files     ${judged('folder_1000_over_300', time_1000 / time_300)} (linear)`);
  console.log(`  Stop in a ${(stop_size / 1e9).toFixed(1)} GB file      ready again in ${judged('stop_ready_ms', stop.ready_ms, 0)} ms; ` +
    `Cheats.zip holds ${stop.files} files, ${stop.intact ? 'CRC-checked and byte for byte the Linux program\'s' : 'NOT the Linux program\'s'}`);
}
if (results.some(({ stop }) => !stop.intact)) {
  missed.push('stop_keeps_completed_files: Cheats.zip after Stop is not the Linux program\'s files');
}
if (missed.length > 0) {
  console.error(`goals missed:\n${missed.map((miss) => `  ${miss}`).join('\n')}`);
  process.exitCode = 1;
} else {
  console.log('every goal met');
}
