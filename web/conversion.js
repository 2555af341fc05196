// The converter's platform layer on the web, and the loop that feeds it: the
// worker runs it in the page, the module's test under node.
//
// One module serves a whole batch. Each file's conversion is started afresh
// and handed the file's bytes a slice at a time, as they are read, straight
// into the converter's own input space. A batch keeps the Cheats folder as
// the converter sees it: whether it has been made, and the files it has
// open. Each file, once closed, goes whole to the batch's `on_closed` in
// chunks, with its CRC-32, taken as its bytes arrived; whoever keeps the
// files lets a later one of the same name replace it, as on disk.

const cheats_folder_path = 'Cheats';
const cheats_prefix = `${cheats_folder_path}/`;

// A section name that is not UTF-8 cannot keep its bytes in a browser's file
// name: each stray byte becomes U+FFFD.
const name_decoder = new TextDecoder('utf-8');
const latin1 = (bytes) => String.fromCharCode(...bytes);

// A file's bytes go into chunks that double in size up to 16 MiB: fewer
// buffers to make and hand over than one for each of the converter's writes.
const first_chunk_size = 64 << 10;
const largest_chunk_size = 16 << 20;
function append(file, bytes) {
  let at = 0;
  while (at < bytes.length) {
    if (file.chunk === null || file.chunk_used === file.chunk.length) {
      if (file.chunk !== null) {
        file.chunks.push(file.chunk);
      }
      file.chunk = new Uint8Array(file.chunk === null ? first_chunk_size : Math.min(file.chunk.length * 2, largest_chunk_size));
      file.chunk_used = 0;
    }
    const count = Math.min(bytes.length - at, file.chunk.length - file.chunk_used);
    file.chunk.set(bytes.subarray(at, at + count), file.chunk_used);
    file.chunk_used += count;
    at += count;
  }
}

// The Cheats folder of a batch of conversions, in which each file is
// converted in turn, as the program would run on each in one working folder.
// `on_closed({ name, chunks, size, crc })` receives each file as it is
// closed.
export function create_batch(on_closed) {
  return { folder_made: false, on_closed, open_files: new Map(), next_handle: 0, messages: [] };
}

// The functions the module's platform layer calls (src/platform_web.cpp),
// over the batch being converted. Every view they are given points into the
// module's memory and is copied at once. Each file's CRC-32 is taken by the
// module (four times the speed of JavaScript's) on the bytes in its memory,
// before they are copied out.
function platform_of(module, current) {
  const crc32_of = (crc, at, size) => module._web_crc32(crc, at, size);
  return {
    create_output(path) {
      const batch = current.batch;
      // The converter forms "Cheats/<name>.dat"; a name that could reach
      // elsewhere never gets this far.
      if (!batch.folder_made || latin1(path.subarray(0, cheats_prefix.length)) !== cheats_prefix) {
        return -1;
      }
      const handle = batch.next_handle;
      batch.next_handle += 1;
      batch.open_files.set(handle, { name: name_decoder.decode(path.subarray(cheats_prefix.length)), chunks: [], size: 0,
        crc: 0, chunk: null, chunk_used: 0 });
      return handle;
    },
    write_file(handle, bytes, at) {
      const file = current.batch.open_files.get(handle);
      if (!file) {
        return false;
      }
      file.crc = crc32_of(file.crc, at, bytes.length);
      append(file, bytes);
      file.size += bytes.length;
      return true;
    },
    close_file(handle) {
      const batch = current.batch;
      const file = batch.open_files.get(handle);
      if (!file) {
        return false;
      }
      batch.open_files.delete(handle);
      if (file.chunk_used > 0) {
        file.chunks.push(file.chunk.subarray(0, file.chunk_used));
      }
      batch.on_closed({ name: file.name, chunks: file.chunks, size: file.size, crc: file.crc >>> 0 });
      return true;
    },
    make_directory(path) {
      if (latin1(path) === cheats_folder_path) {
        current.batch.folder_made = true;
      }
    },
    print(bytes) {
      current.batch.messages.push(bytes.slice());
    },
  };
}

// Creates the module (createConverter, its glue) with the platform layer
// calling into whichever batch is being converted.
export async function create_web_converter(createConverter, options = {}) {
  const current = { batch: null };
  const platform = {};
  const module = await createConverter({ ...options, platform });
  Object.assign(platform, platform_of(module, current));
  return { module, current };
}

function joined(messages) {
  const output = new Uint8Array(messages.reduce((sum, message) => sum + message.length, 0));
  let at = 0;
  for (const message of messages) {
    output.set(message, at);
    at += message.length;
  }
  return output;
}

// Converts one input into `batch`'s folder, read by `next_slice` (resolves
// to a Uint8Array, or null at its end; rejects when the input cannot be
// read). `name` names the input in messages; `on_read(count)` hears of each
// slice taken. Resolves to the exit status and the bytes printed.
export async function convert_input(converter, batch, name, next_slice, on_read = () => {}) {
  const { module, current } = converter;
  current.batch = batch;
  batch.messages = [];
  const encoded = new TextEncoder().encode(name).subarray(0, module._web_input_name_capacity() - 1);
  const name_at = module._web_input_name();
  module.HEAPU8.set(encoded, name_at);
  module.HEAPU8[name_at + encoded.length] = 0;
  module._web_start();
  let ended = false;
  while (!ended) {
    let slice = null;
    try {
      slice = await next_slice();
    } catch {
      ended = module._web_finish_input(true) !== 0;
      break;
    }
    if (slice === null) {
      ended = module._web_finish_input(false) !== 0;
      break;
    }
    for (let at = 0; at < slice.length && !ended;) {
      const count = Math.min(module._web_input_room(), slice.length - at);
      module.HEAPU8.set(slice.subarray(at, at + count), module._web_input_space());
      at += count;
      ended = module._web_add_input(count) !== 0;
    }
    on_read(slice.length);
  }
  return { exit_status: module._web_exit_status(), output: joined(batch.messages) };
}
