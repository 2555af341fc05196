// The worker's file reader against made-up files: a stream that takes our
// buffer and fills it in pieces, one that takes none, one whose read never
// settles partway, one that fails. Every byte must come once, in order,
// however the reads were cut; each slice is copied as it comes, because the
// reader writes the next one into the same buffer. Then a folder read
// ahead: each file's bytes at its turn, whatever order the reads end in,
// within the bounds on what is held ahead. No test waits on the clock: a
// read is given up when the made-up stream says it stalled, and the folder's
// reads end when the converter waits for its file.
//
//   node reader_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { open_file_reader, read_ahead } from '../reader.js';

// The limit that only ends a test that hung, saying what it waited for.
async function waited(promise, what, limit_ms = 60000) {
  let timer = null;
  const hung = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`waited ${limit_ms / 1000} s for ${what}`)), limit_ms);
  });
  try {
    return await Promise.race([promise, hung]);
  } finally {
    clearTimeout(timer);
  }
}

// A read given up only when `given_up` settles: never, unless a test says.
const stall_at_event = (given_up = new Promise(() => {})) => () => ({ given_up, cancel() {} });

// Every byte value, CR LF and NUL among them, in an order that repeats only
// every 251 bytes, so that a slice out of place shows.
const content = Uint8Array.from({ length: (9 << 20) + 12345 }, (_, index) => (index * 7 + (index / 251 | 0)) & 0xff);

// A file whose stream gives `piece` bytes a read; it takes our buffer
// unless `byob` is false, gives nothing more from `stall_at` on, and fails
// at `fail_at` as an unreadable file does. `stalled` resolves once a read
// of it is left hanging; `read_past(count)` once its latest stream has
// given more than `count` bytes, asked for or not.
function made_up_file(bytes, { piece = 100000, byob = true, stall_at = Infinity, fail_at = Infinity } = {}) {
  const blob = new Blob([bytes]);
  let hang = null;
  const stalled = new Promise((resolve) => {
    hang = resolve;
  });
  let latest = { at: 0 };
  const waiting = [];
  const read_past = (count) => new Promise((resolve) => (latest.at > count ? resolve() : waiting.push({ count, resolve })));
  const given = (at) => {
    for (const waiter of waiting.filter(({ count }) => at > count)) {
      waiting.splice(waiting.indexOf(waiter), 1);
      waiter.resolve();
    }
  };
  const stream = () => {
    const read = { at: 0 };
    latest = read;
    const next_piece = (room) => {
      if (read.at >= fail_at) {
        throw new DOMException('the file was moved', 'NotReadableError');
      }
      const count = Math.min(piece, room, bytes.length - read.at);
      read.at += count;
      given(read.at);
      return bytes.subarray(read.at - count, read.at);
    };
    if (!byob) {
      // Pulled only when asked, as a file's stream may be.
      return new ReadableStream({
        pull(controller) {
          if (read.at >= bytes.length) {
            controller.close();
            return;
          }
          controller.enqueue(next_piece(Infinity).slice());
        },
      }, { highWaterMark: 0 });
    }
    return new ReadableStream({
      type: 'bytes',
      pull(controller) {
        if (read.at >= stall_at) {
          hang();
          return new Promise(() => {});
        }
        const request = controller.byobRequest;
        const given = next_piece(request.view.length);
        if (given.length === 0) {
          controller.close();
          request.respond(0);
          return undefined;
        }
        request.view.set(given);
        request.respond(given.length);
        return undefined;
      },
    });
  };
  return { size: bytes.length, stream, slice: (start) => blob.slice(start), stalled, read_past };
}

// Read to its end; a read is given up when the file's stream stalls.
async function read_all(file) {
  const reader = open_file_reader(file, stall_at_event(file.stalled));
  const slices = [];
  const next = () => waited(reader.next(), `the slice after ${slices.length} slices`);
  for (let slice = await next(); slice !== null; slice = await next()) {
    slices.push(slice.slice());
  }
  reader.cancel();
  const whole = new Uint8Array(slices.reduce((sum, slice) => sum + slice.length, 0));
  let at = 0;
  for (const slice of slices) {
    whole.set(slice, at);
    at += slice.length;
  }
  return { whole, slices };
}

const cases = [
  { name: 'into our buffer, in pieces that cross its end', options: { piece: 3 << 20 } },
  { name: 'into our buffer, in small pieces', options: { piece: 65537 } },
  { name: 'a stream that takes no buffer of ours', options: { byob: false, piece: 1 << 20 } },
  { name: 'a read that never settles, 5 MB in', options: { piece: 1000003, stall_at: 5 << 20 } },
  { name: 'a read that never settles before the first byte', options: { stall_at: 0 } },
];
for (const { name, options } of cases) {
  test(`every byte once and in order: ${name}`, async () => {
    const { whole, slices } = await read_all(made_up_file(content, options));
    assert.equal(whole.length, content.length);
    assert.ok(Buffer.from(whole).equals(Buffer.from(content)), 'the same bytes');
    assert.ok(slices.every((slice) => slice.length > 0), 'no slice empty');
  });
}

test('the next slice is read while the caller holds this one, which stays as it was given', async () => {
  for (const options of [{ piece: 3 << 20 }, { piece: 65537 }, { byob: false, piece: 1 << 20 }]) {
    const file = made_up_file(content, options);
    const reader = open_file_reader(file, stall_at_event());
    const copies = [];
    let given = 0;
    const next = () => waited(reader.next(), `the slice after byte ${given}`);
    for (let slice = await next(); slice !== null; slice = await next()) {
      const copy = slice.slice();
      given += slice.length;
      // While the caller holds this slice, the stream gives the next.
      if (given < content.length) {
        await waited(file.read_past(given), `the bytes after byte ${given} to be read while the slice before is held`);
      }
      assert.ok(Buffer.from(slice).equals(Buffer.from(copy)), 'the slice held is not written over');
      copies.push(copy);
    }
    reader.cancel();
    assert.ok(Buffer.concat(copies).equals(Buffer.from(content)), 'the same bytes');
    assert.ok(copies.length > 2, `${copies.length} slices`);
  }
});

test('an empty file gives no slice', async () => {
  const { whole, slices } = await read_all(made_up_file(new Uint8Array(0)));
  assert.deepEqual([whole.length, slices.length], [0, 0]);
});

test('a file that cannot be read fails as the browser says, at once or partway', async () => {
  for (const fail_at of [0, 2 << 20]) {
    await assert.rejects(read_all(made_up_file(content, { fail_at })), { name: 'NotReadableError' });
  }
});

// Chromium takes a chosen file's size when first asked: of a file deleted
// before that, it says 0.
test('a file that cannot be read fails though its size says it is empty', async () => {
  const gone = { ...made_up_file(content, { fail_at: 0 }), size: 0 };
  await assert.rejects(read_all(gone), { name: 'NotReadableError' });
  const ahead = read_ahead([gone], undefined, never_stalls);
  await assert.rejects(ahead.reader_for(0).next(), { name: 'NotReadableError' });
});

// A folder of `sizes.length` made-up files, file i of sizes[i] bytes of its
// own; a read whole ends when end_reads says. `log` notes the reads
// started, those in flight at most, the files read as streams, the reads
// not yet ended, and at each file's turn the reads started ahead of it and
// their bytes.
function made_up_folder(sizes, log, failing = new Set()) {
  return sizes.map((size, index) => {
    const bytes = Uint8Array.from({ length: size }, (_, at) => (at * 31 + index * 7) & 0xff);
    const file = made_up_file(bytes, { piece: 4096 });
    const stream = file.stream;
    return { ...file, bytes,
      stream: () => {
        log.streamed.push(index);
        return stream();
      },
      arrayBuffer: () => {
        log.started.push(index);
        log.in_flight += 1;
        log.most_in_flight = Math.max(log.most_in_flight, log.in_flight);
        return new Promise((resolve, reject) => log.unended.push(() => {
          log.in_flight -= 1;
          if (failing.has(index)) {
            reject(new DOMException('the file was moved', 'NotReadableError'));
          } else {
            resolve(bytes.slice().buffer);
          }
        }));
      } };
  });
}

// Ends every read in flight, in the order they began, or the latest first.
function end_reads(log, latest_first) {
  const ending = latest_first ? log.unended.reverse() : log.unended;
  log.unended = [];
  for (const end of ending) {
    end();
  }
}

// Reads the folder as the worker converts it: one file after another, each
// to its end before the next is asked for. The reads in flight end as the
// converter waits for a file (end_reads). Resolves to each file's bytes, or
// its error's name.
async function read_folder(files, ahead, log, latest_first = false) {
  const read = [];
  for (let index = 0; index < files.length; index += 1) {
    const reader = ahead.reader_for(index);
    const ahead_of_it = log.started.filter((started) => started > index);
    log.ahead_at_turn = Math.max(log.ahead_at_turn, ahead_of_it.length);
    log.held_bytes = Math.max(log.held_bytes, ahead_of_it.reduce((sum, started) => sum + files[started].size, 0));
    end_reads(log, latest_first);
    try {
      const slices = [];
      const next = () => waited(reader.next(), `file ${index}'s bytes at its turn`);
      for (let slice = await next(); slice !== null; slice = await next()) {
        slices.push(slice.slice());
      }
      read.push(Buffer.concat(slices));
    } catch (error) {
      read.push(error.name);
    }
    reader.cancel();
  }
  return read;
}

const new_log = () => ({ started: [], streamed: [], in_flight: 0, most_in_flight: 0, unended: [], ahead_at_turn: 0,
  held_bytes: 0 });
const never_stalls = stall_at_event();

test('a folder read ahead: each file at its turn though later reads end first', async () => {
  const log = new_log();
  const sizes = Array.from({ length: 40 }, (_, index) => (index % 5 === 0 ? 0 : 1000 + index * 37));
  const files = made_up_folder(sizes, log);
  // Each read ends before those begun before it.
  const read = await read_folder(files, read_ahead(files, { whole_size: 1 << 20, files_ahead: 6, bytes_ahead: 1 << 20 },
    never_stalls), log, true);
  assert.deepEqual(read.map((bytes, index) => Buffer.compare(bytes, Buffer.from(files[index].bytes))), sizes.map(() => 0));
  // The file whose turn it is, and six ahead of it.
  assert.ok(log.most_in_flight <= 7 && log.most_in_flight >= 3, `${log.most_in_flight} reads in flight at most`);
  assert.ok(log.ahead_at_turn >= 5, 'reads are asked for ahead of their turn');
  assert.equal(new Set(log.started).size, log.started.length, 'no file is read twice');
  assert.deepEqual(log.streamed, [0], 'only the first file, read at once, is a stream');
});

test('a folder read ahead: a read that fails midway fails that file alone', async () => {
  const log = new_log();
  const files = made_up_folder(Array(12).fill(3000), log, new Set([5, 6]));
  const read = await read_folder(files, read_ahead(files, { whole_size: 1 << 20, files_ahead: 4, bytes_ahead: 1 << 20 },
    never_stalls), log);
  assert.deepEqual(read.map((bytes) => (typeof bytes === 'string' ? bytes : bytes.length)),
    [3000, 3000, 3000, 3000, 3000, 'NotReadableError', 'NotReadableError', 3000, 3000, 3000, 3000, 3000]);
});

test('a folder read ahead: held within its bounds; large files are streams at their turn', async () => {
  const log = new_log();
  const big = 300000;
  const sizes = [10, 100000, 100000, big, 100000, 100000, 100000, big, 100000, 100000, 100000, 100000];
  const files = made_up_folder(sizes, log);
  const read = await read_folder(files, read_ahead(files, { whole_size: 200000, files_ahead: 8, bytes_ahead: 250000 },
    never_stalls), log);
  assert.deepEqual(read.map((bytes) => bytes.length), sizes);
  assert.deepEqual(log.streamed, [0, 3, 7], 'the first file and each large one as a stream');
  assert.ok(log.held_bytes <= 250000, `${log.held_bytes} bytes held ahead`);
  assert.ok(!log.started.includes(3) && !log.started.includes(7), 'no large file is read whole');
});

test('a folder read ahead: once stopped, no read is started', async () => {
  const log = new_log();
  const files = made_up_folder(Array(10).fill(100), log);
  const ahead = read_ahead(files, { whole_size: 1 << 20, files_ahead: 3, bytes_ahead: 1 << 20 }, never_stalls);
  ahead.stop();
  await read_folder(files, ahead, log);
  assert.deepEqual(log.started, []);
  assert.equal(log.streamed.length, 10);
});
