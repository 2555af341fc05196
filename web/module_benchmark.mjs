// The converter's own time in WebAssembly beside the native program's, on one
// input of SIZE bytes in one section, under node, whose engine is
// Chromium's. The input is in memory before any timing starts and is handed
// over in slices of 4 MiB, as the page's reader gives them; no browser reads
// or stores anything here, so what remains is the module's work and the
// worker's platform layer (web/platform_feed.js). Timed RUNS times each, in
// turn: the native program, without and with --report (the page always
// keeps the account); the module's first conversion in a fresh process,
// after compiling it; and later conversions in one process: as the page's
// worker does them, without the account, without the platform layer's work
// on each write (its CRC-32 and the copy out of the module), and the copy
// of the input into the module alone. Prints the medians.
//
//   node module_benchmark.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM DATA_FOLDER SIZE RUNS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { convert_input, create_batch, create_web_converter, take_back_chunk } from './platform_feed.js';
import { one_section_input } from './fixtures/generated_input.mjs';
import { median, native_seconds } from './fixtures/measure.mjs';
import { slices_of } from './fixtures/page_inputs.mjs';

const slice_size = 4 << 20;
const seconds_since = (start) => Number(process.hrtime.bigint() - start) / 1e9;

// One conversion as the page's worker makes it: each full chunk of output
// handed over and, once stored, given back.
async function convert_seconds(converter, bytes, with_account = true) {
  const batch = create_batch(() => {}, (id, chunk) => take_back_chunk(converter, chunk));
  const start = process.hrtime.bigint();
  const { exit_status } = await convert_input(converter, batch, { name: 'input.xml', size: bytes.length },
    slices_of(bytes, slice_size), () => {}, with_account);
  const seconds = seconds_since(start);
  if (exit_status !== 0) {
    throw new Error(`the module's conversion ended with status ${exit_status}`);
  }
  return seconds;
}

// What a conversion costs to hand its input to the module, and no more.
function copy_in_seconds({ module, core }, bytes) {
  core.start(false);
  const space = core.input_space();
  const room = core.input_room();
  const start = process.hrtime.bigint();
  for (let at = 0; at < bytes.length; at += room) {
    module.HEAPU8.set(bytes.subarray(at, at + room), space);
  }
  return seconds_since(start);
}

// Compiled and instantiated at once, as the page's worker does.
async function new_converter(web_folder) {
  const wasm = fs.readFileSync(path.resolve(web_folder, 'mess2pelagon.wasm'));
  return create_web_converter(createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js')), {
    instantiateWasm: (imports, receive_instance) => {
      receive_instance(new WebAssembly.Instance(new WebAssembly.Module(wasm), imports));
      return {};
    },
  });
}

// Reads every page of `bytes` once. On the development machine the first
// touch of fresh memory from JavaScript cost about 2.5 ms a megabyte, even
// after the file's read had filled it: half a second for 200 MB, which the
// page, reading into a buffer of its own that it reuses, never pays.
function touch(bytes) {
  const scratch = new Uint8Array(slice_size);
  for (let at = 0; at < bytes.length; at += slice_size) {
    scratch.set(bytes.subarray(at, Math.min(at + slice_size, bytes.length)));
  }
}

// In a process of its own: the module compiled, then its first conversion.
async function first_run(web_folder, input) {
  const bytes = fs.readFileSync(input);
  touch(bytes);
  const start = process.hrtime.bigint();
  const converter = await new_converter(web_folder);
  const ready = seconds_since(start);
  console.log(JSON.stringify({ ready, convert: await convert_seconds(converter, bytes) }));
}


function first_run_in_child(web_folder, input) {
  const run = spawnSync(process.execPath, [fileURLToPath(import.meta.url), '--first', web_folder, input],
    { encoding: 'utf8', maxBuffer: 1 << 20 });
  if (run.status !== 0) {
    throw new Error(`the first run failed: ${run.stderr}`);
  }
  return JSON.parse(run.stdout);
}

async function compare(web_folder, native_program, data_folder, size, runs) {
  fs.mkdirSync(data_folder, { recursive: true });
  const input = one_section_input(data_folder, size);
  const bytes = fs.readFileSync(input);
  touch(bytes);
  const converter = await new_converter(web_folder);
  // Without the platform layer's work on each write: a module of its own.
  const bare = await new_converter(web_folder);
  bare.module.platform.write_file = () => true;
  await convert_seconds(converter, bytes);
  await convert_seconds(bare, bytes);
  const times = { native: [], native_report: [], ready: [], first: [], later: [], no_account: [], bare: [], copy_in: [] };
  for (let run = 0; run < runs; run += 1) {
    times.native.push(native_seconds(native_program, [input], data_folder, []));
    times.native_report.push(native_seconds(native_program, [input], data_folder, ['--report']));
    const first = first_run_in_child(web_folder, input);
    times.ready.push(first.ready);
    times.first.push(first.convert);
    times.later.push(await convert_seconds(converter, bytes));
    times.no_account.push(await convert_seconds(converter, bytes, false));
    times.bare.push(await convert_seconds(bare, bytes));
    times.copy_in.push(copy_in_seconds(converter, bytes));
  }
  const of = Object.fromEntries(Object.entries(times).map(([name, values]) => [name, median(values)]));
  const line = (label, seconds) => console.log(`${label.padEnd(44)} ${seconds.toFixed(3)} s  ` +
    `${(seconds / of.native_report).toFixed(2)}x the native program with --report`);
  console.log(`input: ${(bytes.length / 1e6).toFixed(1)} MB in one section, medians of ${runs} runs, node ${process.version}`);
  line('native program', of.native);
  line('native program, --report', of.native_report);
  console.log(`${'module compiled, in a fresh process'.padEnd(44)} ${of.ready.toFixed(3)} s`);
  line('module, first conversion in a fresh process', of.first);
  line('module, later conversions, as the worker', of.later);
  line('  without the account', of.no_account);
  line('  without the CRC-32 and the copy out', of.bare);
  line('  the input copied in, alone', of.copy_in);
}

if (process.argv[2] === '--first') {
  await first_run(process.argv[3], process.argv[4]);
} else {
  const [web_folder, native_program, data_folder, size, runs] = process.argv.slice(2);
  await compare(web_folder, path.resolve(native_program), path.resolve(data_folder), Number(size), Number(runs));
}
