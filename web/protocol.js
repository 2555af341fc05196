// The messages between the page and its worker: one function makes each,
// named as its kind, and `receive` hands a message to the handler of that
// name, so that neither side spells a kind the other does not know.

// From the page to the worker.
export const to_worker = {
  // Converts `files` in this order, as one batch.
  convert: (files) => ({ kind: 'convert', files }),
  // The answer to a `read`: the bytes, or why they could not be read.
  slice: (request, bytes) => ({ kind: 'slice', request, bytes }),
  slice_failed: (request, error) => ({ kind: 'slice_failed', request, error }),
  // A `file_chunk`'s buffer given back, transferred, once its bytes are stored.
  spare_chunk: (chunk) => ({ kind: 'spare_chunk', chunk }),
};

// From the worker to the page.
export const to_page = {
  ready: () => ({ kind: 'ready' }),
  // The converter could not be loaded, or the worker failed.
  failed: (message) => ({ kind: 'failed', message }),
  file_start: (index) => ({ kind: 'file_start', index }),
  progress: (index, bytes_read) => ({ kind: 'progress', index, bytes_read }),
  // Asks the page to read `size` bytes at `at` of file `index`, which this
  // worker cannot read itself (WebKit, from disk).
  read: (request, index, at, size) => ({ kind: 'read', request, index, at, size }),
  // A full chunk of the .dat file `id` being written, transferred.
  file_chunk: (id, chunk) => ({ kind: 'file_chunk', id, chunk }),
  // A .dat file closed: { id, name, chunks, size, crc }, the chunks not
  // handed over before it, transferred.
  file_closed: (file) => ({ kind: 'file_closed', file }),
  // File `index` converted: its exit status, the bytes it printed and its
  // account (conversion.js).
  file_done: (index, exit_status, output, account) => ({ kind: 'file_done', index, exit_status, output, account }),
  done: () => ({ kind: 'done' }),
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
