// The page's speed beside the Linux program's and beside the browser's own
// floor, in scenarios that run one by one or all (the table `scenarios`;
// `--scenario NAME`, once or more, picks some). The Linux program's figures
// are taken first and alone, before any browser starts; then, in each
// browser, each scenario:
//
// - large-file: an input of SIZE bytes in one section, its first conversion
//   in a freshly opened page, from the file given to "done" and on to
//   Cheats.zip in hand (the Blob made when its button is pressed), RUNS
//   times, each in a new page, in turn with the store floor's runs, timed
//   alike: a worker reads the file and hands over as many bytes as the
//   Linux program writes for it, in chunks that the page stores in Blobs,
//   and the page makes the Blob of them (bench/store_floor_worker.js). No
//   page can have the zip sooner, so the first run is judged against it,
//   run by run (the median of the ratios). Then RUNS times more in one
//   page, to "done". Beside them, not judged, the fastest plain read of
//   the file in a worker (bench/read_floor_worker.js).
// - small-files: a folder of 3,000 small files of one section each, first
//   runs to Cheats.zip in hand, judged alike against a store floor run in
//   turn with them: each file read whole, 64 at a time as the page reads
//   ahead, and its share of the output handed over in bundles
//   (bench/folder_store_floor_worker.js). Beside them, not judged, the read
//   alone, timed from the files given too (each read whole, one after
//   another, 16 and 64 at a time: bench/folder_read_floor_worker.js).
// - many-files: 30,000 such files once, to "done" and on to their result's
//   lists opened, turned a page and an entry opened.
// - folders: folders of 300 and 1,000 files of 10 sections each, beside the
//   Linux program run on each file in turn in one folder.
// - stop: Stop pressed while an input of STOP_SIZE bytes converts, after two
//   small files completed: how soon the page takes files again, and whether
//   Cheats.zip holds the completed files intact (read through its CRCs,
//   compared with the Linux program's).
//
// AGAINST_PAGE, an earlier build of the page, has its first runs timed in
// turn with this one's. Each figure with a goal is judged against it (the
// table `goals`; BENCHMARK_GOALS='{"name": limit}' sets limits for one run),
// and the run ends with a failing status, naming each goal missed, when one
// is. Inputs are made once, deterministic, in DATA_FOLDER, and only those
// that the chosen scenarios need.
//
//   node benchmark.mjs PAGE_HTML NATIVE_PROGRAM DATA_FOLDER SIZE RUNS STOP_SIZE [--scenario NAME]... chrome=PROGRAM firefox=PROGRAM
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { generated_cheats, one_section_input } from './fixtures/generated_input.mjs';
import { chromium_flags, median, native_seconds } from './fixtures/measure.mjs';
import { offered_zip_script, read_zip_checked, run_native_batch, same_files } from './fixtures/page_inputs.mjs';
import { require_driver } from './tests/drivers.mjs';

const puppeteer = require_driver('puppeteer-core');

const [page_file, native_program, data_folder] = process.argv.slice(2, 5).map((argument) => path.resolve(argument));
const [size_text, runs_text, stop_size_text, ...rest] = process.argv.slice(5);
const size = Number(size_text);
const runs = Number(runs_text);
const stop_size = Number(stop_size_text);
const chosen = [];
const browsers = [];
for (let at = 0; at < rest.length; at += 1) {
  if (rest[at] === '--scenario') {
    chosen.push(rest[at + 1]);
    at += 1;
  } else {
    browsers.push(rest[at].split('='));
  }
}
// An earlier build of the page, whose first runs alternate with this one's:
// before and after, side by side in one run.
const against_page = process.env.AGAINST_PAGE ? path.resolve(process.env.AGAINST_PAGE) : null;
const worker_code = (name) => fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'bench', name), 'utf8');

// Each goal's limit: every figure judged is at most its limit. First runs
// have one for each browser: what the page adds to its store floor, and how
// much that moves from run to run, differs by browser (docs/speed.md).
const goals = {
  first_zip_over_store_floor_chrome: 2.3,
  first_zip_over_store_floor_firefox: 2.7,
  small_files_zip_over_store_floor_chrome: 1.9,
  small_files_zip_over_store_floor_firefox: 2,
  folder_over_linux_program: 2,
  folder_1000_over_300: 4,
  stop_ready_ms: 1000,
  ...JSON.parse(process.env.BENCHMARK_GOALS ?? '{}'),
};
const missed = [];
// The figure, with its goal said and judged; a miss is remembered by name.
function judged(name, figure, unit = 'x', digits = 2) {
  if (!(name in goals)) {
    throw new Error(`no goal named ${name}`);
  }
  const met = figure <= goals[name];
  if (!met) {
    missed.push(`${name}: ${figure.toFixed(digits)}${unit}, goal at most ${goals[name]}${unit}`);
  }
  return `${figure.toFixed(digits)}${unit} (goal at most ${goals[name]}${unit}${met ? '' : ': MISSED'})`;
}

fs.mkdirSync(data_folder, { recursive: true });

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

// The inputs, each made (or found made) when a scenario first asks for it.
const once = (make) => {
  let made = null;
  return () => (made ??= make());
};
const small_count = 3000;
const many_count = 30000;
const folder_counts = [300, 1000];
const folder_inputs = Object.fromEntries(folder_counts.map((count) => [count, once(() => write_folder(count))]));
const inputs = {
  large: once(() => one_section_input(data_folder, size)),
  stop: once(() => one_section_input(data_folder, stop_size)),
  small: once(() => write_small_folder(small_count)),
  many: once(() => write_small_folder(many_count)),
  folder: (count) => folder_inputs[count](),
};

// The fastest plain read of `file` in a worker made from a blob, by each way
// a worker can read: the floor of any page that reads in a worker.
async function read_floor(page, file) {
  await page.goto('about:blank');
  await page.setContent('<input id="pick" type="file">');
  await (await page.$('#pick')).uploadFile(file);
  return page.evaluate(async (code) => {
    const chosen_file = document.getElementById('pick').files[0];
    const times = {};
    const stalls = [];
    for (const way of ['stream', 'byob', 'slices', 'FileReaderSync', 'stream', 'byob', 'slices', 'FileReaderSync']) {
      // A worker for each read: a stalled read leaves nothing behind.
      const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      const result = await new Promise((resolve) => {
        worker.onmessage = (event) => resolve(event.data);
        worker.postMessage({ file: chosen_file, way });
      });
      worker.terminate();
      if (result.stalled_at !== undefined) {
        stalls.push(`${way} stalled after ${(result.stalled_at / 1e6).toFixed(1)} MB`);
      } else {
        times[way] = Math.min(times[way] ?? Infinity, result.seconds);
      }
    }
    return { times, stalls };
  }, worker_code('read_floor_worker.js'));
}

// Bytes that the Linux program writes into its Cheats folder for `inputs`:
// what the page's conversion hands over too.
function native_output_size(inputs) {
  const work = fs.mkdtempSync(path.join(data_folder, 'native-'));
  try {
    for (const input of inputs) {
      spawnSync(native_program, [input], { cwd: work, stdio: 'ignore' });
    }
    const cheats = path.join(work, 'Cheats');
    return fs.readdirSync(cheats).reduce((sum, name) => sum + fs.statSync(path.join(cheats, name)).size, 0);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// A first run's floor, timed as that run is, in a page just opened: from
// the files given to the file field until the page has made the Blob of
// the output, which a worker (bench/`worker_name`) made of `output_size`
// bytes while it read the files, handing them over as the page's worker
// does. The page keeps them as it keeps the conversion's output: a large
// file's full chunks stored four to a Blob, their buffers given back; a
// small file's bytes as they come. `options` go to the worker with the
// files. Seconds, and the reads that stalled.
async function store_floor_run(browser, files, output_size, worker_name, options = {}) {
  const page = await browser.newPage();
  try {
    await page.goto('about:blank');
    await page.setContent('<input id="pick" type="file" multiple>');
    await page.evaluate((worker_text, worker_options) => new Promise((resolve) => {
      const worker = new Worker(URL.createObjectURL(new Blob([worker_text], { type: 'text/javascript' })));
      const stored = { blobs: [], waiting: [], files: [] };
      const store_waiting = () => {
        if (stored.waiting.length > 0) {
          stored.blobs.push(new Blob(stored.waiting));
          for (const chunk of stored.waiting) {
            worker.postMessage({ spare: chunk }, [chunk.buffer]);
          }
          stored.waiting = [];
        }
      };
      worker.onmessage = ({ data }) => {
        if (data.ready) {
          resolve();
        } else if (data.chunk) {
          stored.waiting.push(data.chunk);
          if (stored.waiting.length === 4) {
            store_waiting();
          }
        } else if (data.files) {
          stored.files.push(...data.files);
        } else {
          store_waiting();
          window.output_parts = [...(stored.blobs.length > 0 ? [new Blob(stored.blobs)] : []), ...stored.files,
            ...(data.last ? [data.last] : [])];
          document.body.dataset.stalls = data.stalls ?? 0;
          document.body.dataset.state = 'done';
        }
      };
      document.getElementById('pick').addEventListener('change', (event) => {
        worker.postMessage({ files: [...event.target.files], ...worker_options });
      });
    }), worker_code(worker_name), { ...options, output_size });
    const start = Date.now();
    await (await page.$('#pick')).uploadFile(...files);
    await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
    const blob_size = await page.evaluate(() => new Blob(window.output_parts, { type: 'application/zip' }).size);
    const seconds = (Date.now() - start) / 1000;
    if (blob_size !== output_size) {
      throw new Error(`the store floor's Blob holds ${blob_size} bytes, not ${output_size}`);
    }
    return { seconds, stalls: Number(await page.evaluate(() => document.body.dataset.stalls)) };
  } finally {
    await page.close();
  }
}

// The fastest plain read of a folder's files in a worker made from a blob,
// timed as the page's first run is: from the files given to the file field
// until the worker has read them all, each whole, one after another and with
// 16 and 64 reads in flight (the page reads up to 64 ahead). Seconds for
// each way, the better of two.
async function folder_read_floor(page, files) {
  const code = worker_code('folder_read_floor_worker.js');
  const times = {};
  for (const in_flight of [1, 16, 64, 1, 16, 64]) {
    await page.goto('about:blank');
    await page.setContent('<input id="pick" type="file" multiple>');
    await page.evaluate((worker_text, reads_in_flight) => {
      const worker = new Worker(URL.createObjectURL(new Blob([worker_text], { type: 'text/javascript' })));
      worker.onmessage = () => {
        document.body.dataset.state = 'read';
      };
      document.getElementById('pick').addEventListener('change', (event) => {
        worker.postMessage({ files: [...event.target.files], in_flight: reads_in_flight });
      });
    }, code, in_flight);
    const start = Date.now();
    await (await page.$('#pick')).uploadFile(...files);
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
async function first_run(browser, inputs, opened_page = page_file) {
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
async function many_files_run(browser, many_folder, opened_page = page_file) {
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
  const completed = inputs.folder(300).slice(0, 2);
  await (await page.$('#file')).uploadFile(...completed, inputs.stop());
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

const many_text = ({ done, open_ms, turn_ms, entry_ms }) => `${done.toFixed(1)} s to "done"; the result's lists open in ` +
  `${open_ms.toFixed(0)} ms, turned to their next page in ${turn_ms.toFixed(0)} ms, an entry opened in ${entry_ms.toFixed(0)} ms`;

// Each scenario: its name; what the Linux program gives for it, measured
// before any browser starts (`native`, optional); what it measures in a
// browser (`in_browser`); and the lines it prints of both, judging each
// figure that has a goal (`report`).
const scenarios = [
  {
    name: 'large-file',
    native: () => ({ seconds: median(Array.from({ length: runs }, () => native_seconds(native_program, [inputs.large()],
      data_folder))), output_size: native_output_size([inputs.large()]) }),
    async in_browser(browser, native) {
      const floor_page = await browser.newPage();
      const { times: floors, stalls } = await read_floor(floor_page, inputs.large());
      await floor_page.close();
      const firsts = [];
      const store_floors = [];
      const against_firsts = [];
      // The page's runs and the store floor's in turn, so that both meet the
      // same load.
      for (let run = 0; run < runs; run += 1) {
        firsts.push(await first_run(browser, [inputs.large()]));
        store_floors.push(await store_floor_run(browser, [inputs.large()], native.output_size, 'store_floor_worker.js'));
        if (against_page) {
          against_firsts.push(await first_run(browser, [inputs.large()], against_page));
        }
      }
      const page = await browser.newPage();
      try {
        const opened = Date.now();
        await page.goto(pathToFileURL(path.resolve(page_file)).href);
        await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
        const ready_ms = Date.now() - opened;
        const later = [];
        for (let run = 0; run < runs; run += 1) {
          const start = Date.now();
          await (await page.$('#file')).uploadFile(inputs.large());
          await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
          later.push((Date.now() - start) / 1000);
        }
        return { floors, stalls, ready_ms, later: median(later), first_done: median(firsts.map((first) => first.done)),
          first_zip: median(firsts.map((first) => first.zip)),
          store_floor: median(store_floors.map((floor) => floor.seconds)),
          run_ratios: firsts.map((first, run) => first.zip / store_floors[run].seconds),
          store_stalls: store_floors.reduce((sum, floor) => sum + floor.stalls, 0),
          against_zip: against_page ? median(against_firsts.map((first) => first.zip)) : null };
      } finally {
        await page.close();
      }
    },
    report({ floors, stalls, ready_ms, later, first_done, first_zip, store_floor, run_ratios, store_stalls, against_zip },
      native, browser_name) {
      const [way, floor] = Object.entries(floors).sort((a, b) => a[1] - b[1])[0];
      return [
        `page ready in ${ready_ms} ms; input ${(fs.statSync(inputs.large()).size / 1e6).toFixed(1)} MB in one section, ` +
          `output ${(native.output_size / 1e6).toFixed(1)} MB`,
        `read floor in a worker     ${Object.entries(floors).map(([what, time]) => `${what} ${time.toFixed(3)} s`).join(', ')}` +
          `${stalls.length > 0 ? ` (${stalls.join(', ')})` : ''} (not judged)`,
        `store floor, a fresh page  ${store_floor.toFixed(3)} s from the file given to the output's Blob in hand` +
          `${store_stalls > 0 ? ` (${store_stalls} of its reads stalled 5 s)` : ''}`,
        `first run, a fresh page    ${first_zip.toFixed(3)} s to Cheats.zip in hand: ` +
          `${judged(`first_zip_over_store_floor_${browser_name}`, median(run_ratios))} the store floor run beside it ` +
          `(from ${Math.min(...run_ratios).toFixed(2)}x to ${Math.max(...run_ratios).toFixed(2)}x), ` +
          `${(first_zip / floor).toFixed(2)}x the read floor (${way}); ${first_done.toFixed(3)} s to "done"`,
        `later runs in one page     ${later.toFixed(3)} s to "done": ${(later / floor).toFixed(2)}x the read floor, ` +
          `${(later / native.seconds).toFixed(1)}x the Linux program (${native.seconds.toFixed(3)} s, alone)`,
        ...(against_zip === null ? [] : [`AGAINST_PAGE, first runs   ${against_zip.toFixed(3)} s ` +
          `(${(against_zip / store_floor).toFixed(2)}x the store floor), alternating with this page's runs`]),
      ];
    },
  },
  {
    name: 'small-files',
    native: () => ({ output_size: native_output_size(inputs.small()) }),
    async in_browser(browser, native) {
      const floor_page = await browser.newPage();
      const floors = await folder_read_floor(floor_page, inputs.small());
      await floor_page.close();
      const zips = [];
      const store_floors = [];
      const against_zips = [];
      for (let run = 0; run < runs; run += 1) {
        zips.push((await first_run(browser, inputs.small())).zip);
        store_floors.push((await store_floor_run(browser, inputs.small(), native.output_size,
          'folder_store_floor_worker.js', { in_flight: 64 })).seconds);
        if (against_page) {
          against_zips.push((await first_run(browser, inputs.small(), against_page)).zip);
        }
      }
      return { floors, zip: median(zips), store_floor: median(store_floors),
        run_ratios: zips.map((zip, run) => zip / store_floors[run]),
        against_zip: against_page ? median(against_zips) : null };
    },
    report({ floors, zip, store_floor, run_ratios, against_zip }, native, browser_name) {
      return [
        `${small_count.toLocaleString('en-US')} small files of one section, output ${(native.output_size / 1e6).toFixed(1)} MB`,
        `read floor in a worker     one after another ${floors[1].toFixed(3)} s, 16 in flight ${floors[16].toFixed(3)} s, ` +
          `64 ${floors[64].toFixed(3)} s (not judged)`,
        `store floor, a fresh page  ${store_floor.toFixed(3)} s from the files given to the output's Blob in hand`,
        `first run, a fresh page    ${zip.toFixed(3)} s to Cheats.zip in hand: ` +
          `${judged(`small_files_zip_over_store_floor_${browser_name}`, median(run_ratios))} the store floor run beside it ` +
          `(from ${Math.min(...run_ratios).toFixed(2)}x to ${Math.max(...run_ratios).toFixed(2)}x), ` +
          `${(zip / Math.min(...Object.values(floors))).toFixed(2)}x the read floor`,
        ...(against_zip === null ? [] : [`AGAINST_PAGE, first runs   ${against_zip.toFixed(3)} s ` +
          `(${(against_zip / store_floor).toFixed(2)}x the store floor), alternating with this page's runs`]),
      ];
    },
  },
  {
    name: 'many-files',
    async in_browser(browser) {
      return { many: await many_files_run(browser, inputs.many()),
        against: against_page ? await many_files_run(browser, inputs.many(), against_page) : null };
    },
    report({ many, against }) {
      return [`${many_count.toLocaleString('en-US')} small files, once: ${many_text(many)}`,
        ...(against === null ? [] : [`AGAINST_PAGE, the same      ${many_text(against)}`])];
    },
  },
  {
    name: 'folders',
    native: () => Object.fromEntries(folder_counts.map((count) => [count,
      median([0, 1, 2].map(() => native_seconds(native_program, inputs.folder(count), data_folder)))])),
    async in_browser(browser) {
      const page = await browser.newPage();
      try {
        await page.goto(pathToFileURL(path.resolve(page_file)).href);
        await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
        const times = {};
        for (const count of folder_counts) {
          const start = Date.now();
          await (await page.$('#file')).uploadFile(...inputs.folder(count));
          await page.waitForSelector('body[data-state="done"]', { timeout: 600000 });
          times[count] = (Date.now() - start) / 1000;
        }
        return times;
      } finally {
        await page.close();
      }
    },
    report(times, native) {
      return [
        ...folder_counts.map((count) => `${String(count).padStart(4)} files of 10 sections ${times[count].toFixed(3)} s: ` +
          `${judged('folder_over_linux_program', times[count] / native[count])} the Linux program run on each in turn ` +
          `(${native[count].toFixed(3)} s, alone)`),
        `1,000 files / 300 files     ${judged('folder_1000_over_300', times[1000] / times[300], '')} (linear)`,
      ];
    },
  },
  {
    name: 'stop',
    async in_browser(browser) {
      const page = await browser.newPage();
      try {
        await page.goto(pathToFileURL(path.resolve(page_file)).href);
        await page.waitForSelector('body[data-state="ready"]', { timeout: 60000 });
        return await stop_in_large_file(page);
      } finally {
        await page.close();
      }
    },
    report(stop) {
      if (!stop.intact) {
        missed.push('stop_keeps_completed_files: Cheats.zip after Stop is not the Linux program\'s files');
      }
      return [`Stop in a ${(stop_size / 1e9).toFixed(1)} GB file      ready again in ${judged('stop_ready_ms', stop.ready_ms, ' ms', 0)}; ` +
        `Cheats.zip holds ${stop.files} files, ${stop.intact ? 'CRC-checked and byte for byte the Linux program\'s' : 'NOT the Linux program\'s'}`];
    },
  },
];

const unknown = chosen.filter((name) => !scenarios.some((scenario) => scenario.name === name));
if (unknown.length > 0) {
  throw new Error(`no scenario named ${unknown.join(', ')}; the scenarios: ${scenarios.map(({ name }) => name).join(', ')}`);
}
const running = chosen.length === 0 ? scenarios : scenarios.filter(({ name }) => chosen.includes(name));

// The Linux program first, alone: no browser is running yet.
const native = Object.fromEntries(running.map((scenario) => [scenario.name, scenario.native?.() ?? null]));

console.log(`page file: ${fs.statSync(page_file).size} bytes; medians of ${runs} runs; ` +
  `scenarios: ${running.map(({ name }) => name).join(', ')}`);
for (const [name, program] of browsers) {
  const profile = fs.mkdtempSync(path.join(data_folder, `profile-${name}-`));
  const browser = await puppeteer.launch({
    browser: name,
    executablePath: program,
    headless: true,
    userDataDir: profile,
    args: name === 'chrome' ? chromium_flags : [],
  });
  try {
    console.log(name);
    for (const scenario of running) {
      const figures = await scenario.in_browser(browser, native[scenario.name]);
      for (const line of scenario.report(figures, native[scenario.name], name)) {
        console.log(`  ${line}`);
      }
    }
  } finally {
    await browser.close();
    // Tens of MB a run, of no use once the browser is closed.
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
if (missed.length > 0) {
  console.error(`goals missed:\n${missed.map((miss) => `  ${miss}`).join('\n')}`);
  process.exitCode = 1;
} else {
  console.log('every goal met');
}
