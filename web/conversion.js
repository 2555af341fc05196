// The converter's platform layer on the web, and the loop that feeds it: the
// worker runs it in the page, the module's test under node.
//
// One module serves a whole batch. Each file's conversion is started afresh
// and handed the file's bytes a slice at a time, as they are read, straight
// into the converter's own block. The batch's Cheats folder is kept here as
// the converter sees it: whether it has been made, and the files it has
// open. Each file, once closed, goes whole to `on_closed` with its CRC-32,
// taken as its bytes arrived; a later file of the same name replaces it
// there, as on disk. Nothing of the folder is laid into the module again.
'use strict';

// CRC-32 eight bytes at a time: table k gives a byte's CRC followed by k
// zero bytes. Four times the speed of a byte at a time.
const crc_tables = (() => {
  const tables = [new Int32Array(256)];
  for (let byte = 0; byte < 256; byte += 1) {
    let crc = byte;
    for (let bit = 0; bit < 8; bit += 1) {
      crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    }
    tables[0][byte] = crc;
  }
  for (let k = 1; k < 8; k += 1) {
    tables.push(new Int32Array(256));
    for (let byte = 0; byte < 256; byte += 1) {
      const before = tables[k - 1][byte];
      tables[k][byte] = (before >>> 8) ^ tables[0][before & 255];
    }
  }
  return tables;
})();

// `crc` is the running value, -1 at the start; the CRC is (crc ^ -1) >>> 0.
// `bytes` must be a Uint8Array: an Int8Array's negative bytes would index
// no table entry.
function crc32_update(crc, bytes) {
  if (!(bytes instanceof Uint8Array)) {
    throw new TypeError('crc32_update takes a Uint8Array');
  }
  const [t0, t1, t2, t3, t4, t5, t6, t7] = crc_tables;
  const whole = bytes.length - (bytes.length % 8);
  let at = 0;
  for (; at < whole; at += 8) {
    const low = crc ^ (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24));
    crc = t7[low & 255] ^ t6[(low >>> 8) & 255] ^ t5[(low >>> 16) & 255] ^ t4[low >>> 24] ^
      t3[bytes[at + 4]] ^ t2[bytes[at + 5]] ^ t1[bytes[at + 6]] ^ t0[bytes[at + 7]];
  }
  for (; at < bytes.length; at += 1) {
    crc = t0[(crc ^ bytes[at]) & 255] ^ (crc >>> 8);
  }
  return crc;
}

const cheats_folder_path = 'Cheats';
const cheats_prefix = `${cheats_folder_path}/`;

// A section name that is not UTF-8 cannot keep its bytes in a browser's file
// name: each stray byte becomes U+FFFD.
const name_decoder = new TextDecoder('utf-8');
const latin1 = (bytes) => String.fromCharCode(...bytes);

// The functions the module's platform layer calls (src/platform_web.cpp),
// over `batch`: { folder_made, on_closed(file), messages: [] }. Every view
// they are given points into the module's memory and is copied at once.
function web_platform(batch) {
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
      open_files.set(handle, { name: name_decoder.decode(path.subarray(cheats_prefix.length)), chunks: [], size: 0, crc: -1 });
      return handle;
    },
    write_file(handle, bytes) {
      const file = open_files.get(handle);
      if (!file) {
        return false;
      }
      file.crc = crc32_update(file.crc, bytes);
      file.chunks.push(bytes.slice());
      file.size += bytes.length;
      return true;
    },
    close_file(handle) {
      const file = open_files.get(handle);
      if (!file) {
        return false;
      }
      open_files.delete(handle);
      batch.on_closed({ name: file.name, chunks: file.chunks, size: file.size, crc: (file.crc ^ -1) >>> 0 });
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
  batch.platform ??= web_platform(batch);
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
