// The converter's platform layer on the web, and the loop that feeds it: the
// worker runs it in the page, the module's test under node.
//
// One module serves a whole batch. Each file's conversion is started afresh
// and handed the file's bytes a slice at a time, as they are read, straight
// into the converter's own block. The batch's Cheats folder is kept here as
// the converter sees it: whether it has been made, and the files it has
// open. Each file, once closed, goes whole to `on_closed` in chunks, with
// its CRC-32, taken as its bytes arrived; whoever keeps the files lets a
// later one of the same name replace it, as on disk. Nothing of the folder
// is laid into the module again.
'use strict';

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

// The functions the module's platform layer calls (src/platform_web.cpp),
// over `batch`: { folder_made, on_closed(file), messages: [] }. Every view
// they are given points into the module's memory and is copied at once.
// Each file's CRC-32 is taken by the module (four times the speed of
// JavaScript's) on the bytes in its memory, before they are copied out.
function web_platform(module, batch) {
  const crc32_of = (crc, at, size) => module._web_crc32(crc, at, size);
  const open_files = new Map();
  let next_handle = 0;
  return {
    create_output(path) {
      // The converter forms "Cheats/<name>.dat"; a name that could reach
      // elsewhere never gets this far.
      if (!batch.folder_made || latin1(path.subarray(0, cheats_prefix.length)) !== cheats_prefix) {
        return -1;
      }
      const handle = next_handle;
      next_handle += 1;
      open_files.set(handle, { name: name_decoder.decode(path.subarray(cheats_prefix.length)), chunks: [], size: 0, crc: 0,
        chunk: null, chunk_used: 0 });
      return handle;
    },
    write_file(handle, bytes, at) {
      const file = open_files.get(handle);
      if (!file) {
        return false;
      }
      file.crc = crc32_of(file.crc, at, bytes.length);
      append(file, bytes);
      file.size += bytes.length;
      return true;
    },
    close_file(handle) {
      const file = open_files.get(handle);
      if (!file) {
        return false;
      }
      open_files.delete(handle);
      if (file.chunk_used > 0) {
        file.chunks.push(file.chunk.subarray(0, file.chunk_used));
      }
      batch.on_closed({ name: file.name, chunks: file.chunks, size: file.size, crc: file.crc >>> 0 });
      return true;
    },
    make_directory(path) {
      if (latin1(path) === cheats_folder_path) {
        batch.folder_made = true;
      }
    },
    print(bytes) {
      batch.messages.push(bytes.slice());
    },
  };
}

// Creates the module (createConverter, its glue) with the platform layer
// calling into whichever batch is current.
async function create_web_converter(createConverter, options = {}) {
  const current = { batch: null };
  const platform = {};
  for (const name of ['create_output', 'write_file', 'close_file', 'make_directory', 'print']) {
    platform[name] = (...values) => current.batch.platform[name](...values);
  }
  const module = await createConverter({ ...options, platform });
  return { module, current };
}

// Converts one input, read by `next_slice` (resolves to a Uint8Array, or
// null at its end; rejects when the input cannot be read). `path` names the
// input in messages. Returns the exit status, or null when `should_stop()`
// said so between slices (the file being written is then dropped, and the
// one it would have replaced stays).
async function convert_input(converter, batch, path, next_slice, on_read = () => {}, should_stop = () => false) {
  const { module, current } = converter;
  batch.platform ??= web_platform(module, batch);
  current.batch = batch;
  const encoded = new TextEncoder().encode(path).subarray(0, module._web_input_path_capacity() - 1);
  const path_at = module._web_input_path();
  module.HEAPU8.set(encoded, path_at);
  module.HEAPU8[path_at + encoded.length] = 0;
  module._web_start();
  let status = -1;
  while (status === -1) {
    if (should_stop()) {
      return null;
    }
    let slice = null;
    try {
      slice = await next_slice();
    } catch {
      status = module._web_end_input(1);
      break;
    }
    if (slice === null) {
      status = module._web_end_input(0);
      break;
    }
    for (let at = 0; at < slice.length && status === -1;) {
      const space = module._web_input_space();
      const count = Math.min(module._web_input_room(), slice.length - at);
      module.HEAPU8.set(slice.subarray(at, at + count), space);
      at += count;
      status = module._web_add_input(count);
    }
    on_read(slice.length);
  }
  return status;
}
