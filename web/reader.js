// Reads a file as a stream, a slice at a time, into buffers of our own
// (a "byob" reader): the browser then makes no new buffer for each read.
// A plain stream's new buffers, as much fresh memory as the file, made a
// read of it several times slower in Chromium and Firefox. The
// next slice is asked for as soon as one is given, so that the browser reads
// it while the caller converts this one: two buffers take turns.
//
// In Chromium a read into our buffer has been seen never to settle. A read
// that gives nothing for a while is given up, and the rest of the file,
// from the first byte not yet given, is read by a plain stream. A browser
// whose file streams take no buffer of ours reads by a plain stream too.

const buffer_size = 4 << 20;

// When a read is given up: `stall()` gives { given_up, cancel }, a promise
// that resolves then and what ends it once the read has settled. The page
// gives up after `ms`; a test gives up at the stall it made.
function stall_after(ms) {
  return () => {
    let timer = null;
    const given_up = new Promise((resolve) => {
      timer = setTimeout(resolve, ms);
    });
    return { given_up, cancel: () => clearTimeout(timer) };
  };
}

const page_stall = stall_after(2000);

function plain_reader(blob) {
  const reader = blob.stream().getReader();
  return {
    async read() {
      const { done, value } = await reader.read();
      return done ? null : value;
    },
    cancel: () => reader.cancel().catch(() => {}),
  };
}

// Resolves to the read's result, or to null when it was given up.
async function read_within(reader, view, stall) {
  const { given_up, cancel } = stall();
  try {
    return await Promise.race([reader.read(view), given_up.then(() => null)]);
  } finally {
    cancel();
  }
}

// A read goes into the buffer whose slice was given the time before last:
// the caller is done with it by then, and still holds the other.
function buffer_reader(reader, stall, on_stall) {
  const buffers = [new ArrayBuffer(buffer_size), new ArrayBuffer(buffer_size)];
  let reads = 0;
  return {
    async read() {
      const turn = reads % 2;
      reads += 1;
      const result = await read_within(reader, new Uint8Array(buffers[turn]), stall);
      if (result === null) {
        return on_stall();
      }
      if (result.done) {
        return null;
      }
      buffers[turn] = result.value.buffer;
      return result.value;
    },
    cancel: () => reader.cancel().catch(() => {}),
  };
}

// `file` is a Blob. `next()` resolves to the next slice, or to null once
// `file.size` bytes were given; each slice is valid until the next call.
// It rejects as the browser's read does (a file that cannot be read).
export function open_file_reader(file, stall = page_stall) {
  let at = 0;
  // A file is read at least once, whatever its size says: a browser that
  // takes a file's size only when first asked says 0 of one deleted before
  // that, and only a read tells it from an empty file.
  let read_once = false;
  let reader = null;
  // The read of the slice after the one given last, under way.
  let read_next = null;
  const on_stall = () => {
    reader.cancel();
    reader = plain_reader(file.slice(at));
    return reader.read();
  };
  try {
    reader = buffer_reader(file.stream().getReader({ mode: 'byob' }), stall, on_stall);
  } catch {
    reader = plain_reader(file);
  }
  return {
    async next() {
      if (at >= file.size && read_once) {
        return null;
      }
      read_once = true;
      const slice = await (read_next ?? reader.read());
      read_next = null;
      at += slice ? slice.length : 0;
      if (slice && at < file.size) {
        read_next = reader.read();
        // A read that fails is said by the next call; one never asked for
        // (the caller stopped) says nothing.
        read_next.catch(() => {});
      }
      return slice;
    },
    cancel: () => reader.cancel(),
  };
}

// A folder of small files is read ahead: each small file whole, several at a
// time, while earlier ones convert, so that the converter seldom waits for a
// read it could have asked for earlier. What is held ahead stays within
// `files_ahead` files and `bytes_ahead` bytes, however large the folder. A
// file larger than `whole_size` is read as a stream when its turn comes.
// Reading further ahead converts a folder faster (docs/speed.md); the
// bytes held stay within the same bound.
export const read_ahead_limits = { whole_size: 1 << 20, files_ahead: 64, bytes_ahead: 32 << 20 };

// `files` are Blobs, converted in their order. `reader_for(index)` gives
// file `index`'s reader, as open_file_reader does, and lets the reads go on
// past it; `stop()` starts no more reads.
export function read_ahead(files, limits = read_ahead_limits, stall = page_stall) {
  const { whole_size, files_ahead, bytes_ahead } = limits;
  // Reads started and not yet taken: index to a promise of the bytes.
  const ahead = new Map();
  let held = 0;
  let next = 0;
  let stopped = false;
  const is_small = (file) => file.size <= whole_size;
  const start_reads = () => {
    while (!stopped && next < files.length && ahead.size < files_ahead) {
      const file = files[next];
      if (is_small(file)) {
        if (ahead.size > 0 && held + file.size > bytes_ahead) {
          return;
        }
        const read = file.arrayBuffer().then((buffer) => new Uint8Array(buffer));
        // A read that fails is said when its file's turn comes, not before.
        read.catch(() => {});
        ahead.set(next, read);
        held += file.size;
      }
      next += 1;
    }
  };
  const whole_reader = (read) => {
    let given = false;
    return {
      async next() {
        if (given) {
          return null;
        }
        given = true;
        const bytes = await read;
        return bytes.length > 0 ? bytes : null;
      },
      cancel() {},
    };
  };
  return {
    reader_for(index) {
      // Reads ahead of this file's turn are never made of files before it.
      next = Math.max(next, index + 1);
      const read = ahead.get(index);
      ahead.delete(index);
      if (read) {
        held -= files[index].size;
      }
      start_reads();
      return read ? whole_reader(read) : open_file_reader(files[index], stall);
    },
    stop() {
      stopped = true;
    },
  };
}
