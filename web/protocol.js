// The messages between the page and its worker: one function makes each,
// named as its kind, and `receive` hands a message to the handler of that
// name, so that neither side spells a kind the other does not know. An
// "input" is a cheat file the user chose; a "cheat file" is a .dat file the
// conversion writes.

// An input's name, as the converter's messages and the page give it: a
// file of a folder chosen by its path in that folder.
export const input_name = (file) => file.webkitRelativePath || file.name;

// From the page to the worker.
export const to_worker = {
  // Converts `inputs` (File objects) in this order, as one batch.
  convert: (inputs) => ({ kind: 'convert', inputs }),
  // The answer to a `read`: the bytes, or why they could not be read.
  slice: (request, bytes) => ({ kind: 'slice', request, bytes }),
  slice_failed: (request, error) => ({ kind: 'slice_failed', request, error }),
  // A `cheat_file_chunk`'s buffer given back, transferred, once its bytes are stored.
  spare_chunk: (chunk) => ({ kind: 'spare_chunk', chunk }),
};

// From the worker to the page.
export const to_page = {
  // The converter is loaded; it writes into the folder `output_folder`.
  ready: (output_folder) => ({ kind: 'ready', output_folder }),
  // The converter could not be loaded, or the worker failed: `message`
  // says so as data (language.js), said by the page in its language.
  failed: (message) => ({ kind: 'failed', message }),
  // The size of all the inputs of a batch, in bytes.
  sizes: (total_bytes) => ({ kind: 'sizes', total_bytes }),
  // Input `index`, of `size` bytes, begins.
  input_start: (index, size) => ({ kind: 'input_start', index, size }),
  // `read`: the lines, sections and cheats of input `index` read so far.
  progress: (index, bytes_read, read) => ({ kind: 'progress', index, bytes_read, read }),
  // Asks the page to read `size` bytes at `at` of input `index`, which this
  // worker cannot read itself (WebKit, from disk).
  read: (request, index, at, size) => ({ kind: 'read', request, index, at, size }),
  // The .dat file `id` opened, for the section separator on `line`, with
  // how Windows would take its name (platform_feed.js).
  cheat_file_opened: (id, name, line, windows) => ({ kind: 'cheat_file_opened', id, name, line, windows }),
  // A full chunk of the .dat file `id` being written, transferred.
  cheat_file_chunk: (id, chunk) => ({ kind: 'cheat_file_chunk', id, chunk }),
  // A .dat file closed: { id, name, chunks, size, crc, read, cheats,
  // idle_cheats } (platform_feed.js), the chunks not handed over before it,
  // transferred; `read` as in `progress`.
  cheat_file_closed: (file) => ({ kind: 'cheat_file_closed', file }),
  // Input `index` converted: its exit status, the bytes it printed and its
  // account (platform_feed.js).
  input_done: (index, exit_status, output, account) => ({ kind: 'input_done', index, exit_status, output, account }),
  done: () => ({ kind: 'done' }),
  // Several of the messages above, in their order.
  bundle: (messages) => ({ kind: 'bundle', messages }),
};

// Calls `handlers[message.kind](message)`. A kind without a handler is a
// fault of ours, and said so.
export function receive(message, handlers) {
  const handler = Object.hasOwn(handlers, message.kind) ? handlers[message.kind] : null;
  if (!handler) {
    throw new Error(`no handler for a message of kind "${message.kind}"`);
  }
  handler(message);
}
