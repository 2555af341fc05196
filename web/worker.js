// The conversion runs here, off the page's thread, on the files of a batch
// one after the other, as the command line would run on each in turn in one
// working folder. One module serves the batch (platform_feed.js): a large file
// is read as a stream, never whole, and handed to it slice by slice as the
// browser delivers it; small files are read whole, ahead of their turn
// (reader.js). Each .dat file goes to the page as it is closed, its
// bytes transferred, not copied; so the page holds every completed file,
// and can end this worker at once when the user stops.
import { convert_input, create_batch, create_web_converter, take_back_chunk } from './platform_feed.js';
import { said } from './language.js';
import { input_name, receive, to_page } from './protocol.js';
import { read_ahead } from './reader.js';

function bytes_of_base64(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) {
    bytes[index] = text.charCodeAt(index);
  }
  return bytes;
}

// Messages to the page leave in bundles: in Chromium a postMessage from a
// worker costs more than converting a small file, and a small file takes
// three (docs/speed.md). A bundle leaves within `bundle_ms` of its first
// message; what the page must have at once leaves at once, after those
// before it.
const bundle_ms = 30;

function create_outbox() {
  return { messages: [], transfers: [], timer: null };
}

function send_later(outbox, message, transfers = []) {
  outbox.messages.push(message);
  outbox.transfers.push(...transfers);
  if (outbox.timer === null) {
    outbox.timer = setTimeout(() => send_now(outbox), bundle_ms);
  }
}

function send_now(outbox, message = null, transfers = []) {
  if (message !== null) {
    outbox.messages.push(message);
    outbox.transfers.push(...transfers);
  }
  clearTimeout(outbox.timer);
  outbox.timer = null;
  if (outbox.messages.length === 1) {
    postMessage(outbox.messages[0], outbox.transfers);
  } else if (outbox.messages.length > 1) {
    postMessage(to_page.bundle(outbox.messages), outbox.transfers);
  }
  outbox.messages = [];
  outbox.transfers = [];
}

// Slices that the page reads for us: in WebKit a worker made from a blob
// cannot read a file chosen on a page opened from disk, but the page can.
const page_slice_size = 16 << 20;

// What the worker keeps between messages: the slices asked of the page and
// not yet given, and whether the page reads for it.
export function create_worker_state() {
  return { page_slices: new Map(), next_request: 0, worker_cannot_read: false, outbox: create_outbox() };
}

function slice_from_page(state, index, at) {
  const request = state.next_request;
  state.next_request += 1;
  send_now(state.outbox, to_page.read(request, index, at, page_slice_size));
  return new Promise((resolve, reject) => state.page_slices.set(request, { resolve, reject }));
}

// The reader of one input: read here (read ahead, or as a stream), or in
// slices read by the page when this worker cannot read the file at all.
function slice_reader(state, ahead, file, index) {
  let stream = state.worker_cannot_read ? null : ahead.reader_for(index);
  let at = 0;
  let first = true;
  // The first slice is asked for whatever the size says: a file deleted
  // before the browser took its size says 0, and only a read tells it from
  // an empty one.
  let asked = false;
  const from_page = async () => {
    const slice = at < file.size || !asked ? await slice_from_page(state, index, at) : null;
    asked = true;
    // Where the page can read what this worker cannot, the worker will not
    // try again; a file that neither can read (deleted, moved) says nothing
    // of the others.
    state.worker_cannot_read = true;
    at += slice ? slice.length : 0;
    return slice && slice.length > 0 ? slice : null;
  };
  const next = async () => {
    if (stream === null) {
      return from_page();
    }
    try {
      const slice = await stream.next();
      first = false;
      at += slice ? slice.length : 0;
      return slice;
    } catch (error) {
      if (!first || error.name !== 'NotReadableError') {
        throw error;
      }
      stream = null;
      ahead.stop();
      return from_page();
    }
  };
  const cancel = () => stream?.cancel();
  return { next, cancel };
}

// Converts a batch's inputs (File objects) in turn, each message to the page
// posted by `postMessage`: the worker's, or a test's.
export async function convert_batch(state, converter, inputs) {
  const { outbox } = state;
  const batch = create_batch(
    (file) => send_later(outbox, to_page.cheat_file_closed(file), file.chunks.map((chunk) => chunk.buffer)),
    // The page stores it and gives its buffer back for the next.
    (id, chunk) => send_now(outbox, to_page.cheat_file_chunk(id, chunk), [chunk.buffer]),
    ({ id, name, line, windows }) => send_later(outbox, to_page.cheat_file_opened(id, name, line, windows)));
  send_now(outbox, to_page.sizes(inputs.reduce((sum, file) => sum + file.size, 0)));
  const ahead = read_ahead(inputs);
  for (const [index, file] of inputs.entries()) {
    send_later(outbox, to_page.input_start(index, file.size));
    let bytes_read = 0;
    let reported = 0;
    const on_read = (count, read) => {
      bytes_read += count;
      // A message per megabyte is enough for the bar, and cheap.
      if (bytes_read - reported >= 1 << 20) {
        reported = bytes_read;
        send_now(outbox, to_page.progress(index, bytes_read, read));
      }
    };
    const reader = slice_reader(state, ahead, file, index);
    const { exit_status, output, account } = await convert_input(converter, batch,
      { name: input_name(file), size: file.size }, reader.next, on_read);
    reader.cancel();
    send_later(outbox, to_page.input_done(index, exit_status, output, account), [output.buffer]);
  }
  send_now(outbox, to_page.done());
}

// Serves the page from this worker: `createConverter` is the module's glue,
// `module_base64` the module itself.
export function serve_worker(createConverter, module_base64) {
  // Compiled and instantiated synchronously, which a worker may do at any
  // size: WebKit's asynchronous WebAssembly.compile, in a worker, often
  // settled only when the worker next received a message, so the page
  // stayed "Loading" until the user gave it files.
  const converter = create_web_converter(createConverter, {
    instantiateWasm: (imports, receive_instance) => {
      receive_instance(new WebAssembly.Instance(new WebAssembly.Module(bytes_of_base64(module_base64)), imports));
      return {};
    },
  });
  converter.then(
    (ready) => postMessage(to_page.ready(ready.vocabulary.output_folder)),
    (error) => postMessage(to_page.failed(said('status-not-loaded', { error: String(error) }))));

  const state = create_worker_state();
  const settle_slice = (request, settle) => {
    const waiting = state.page_slices.get(request);
    state.page_slices.delete(request);
    if (waiting) {
      settle(waiting);
    }
  };
  onmessage = (event) => receive(event.data, {
    convert: ({ inputs }) => converter.then((ready) => convert_batch(state, ready, inputs))
      .catch((error) => send_now(state.outbox, to_page.failed(said('status-converter-stopped', { error: String(error) })))),
    spare_chunk: ({ chunk }) => converter.then((ready) => take_back_chunk(ready, chunk)),
    slice: ({ request, bytes }) => settle_slice(request, (waiting) => waiting.resolve(bytes)),
    slice_failed: ({ request, error }) => settle_slice(request, (waiting) => waiting.reject(new Error(error))),
  });
}
