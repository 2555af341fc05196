// What the page does outside its state, as `update` (page_state.js) asks:
// the worker's life and the messages to it, the store of the cheat files'
// bytes (kept by their records' ids: the state holds the records alone),
// the zip made when asked, downloads, the viewer's reading, the save, the
// keyboard's place and the language kept for the next visit. What an
// effect finds goes back through `dispatch`.
import { from_effects } from './page_state.js';
import { to_page, to_worker } from './protocol.js';
import { said } from './language.js';
import { file_view } from './result_view.js';
import { save_into_folder } from './saving.js';
import { zip_of_cheats } from './zip.js';

// The language chosen is kept here for the next visit, where the browser
// allows the page it (from disk, some do not).
const language_key = 'mess2pelagon.language';

export function kept_language(languages) {
  try {
    const kept = window.localStorage.getItem(language_key);
    return languages.some(({ code }) => code === kept) ? kept : null;
  } catch {
    return null;
  }
}

function keep_language({ language }) {
  try {
    window.localStorage.setItem(language_key, language);
  } catch {
    // Not kept: the page starts in the browser's language next time.
  }
}

// A Blob copies its bytes when made, and each costs about as much again as
// copying megabytes (docs/speed.md). So a large file's chunks are stored a
// few at a time, then their buffers go back to the worker, which writes
// into memory already in use rather than fresh.
const chunks_a_blob = 4;

// The store of bytes: for each record's id, its parts (Blobs, and the last
// chunks as they came), and the full chunks not yet in a Blob.
function stored_of(page, id) {
  if (!page.bytes.has(id)) {
    page.bytes.set(id, { blobs: [], waiting: [] });
  }
  return page.bytes.get(id);
}

function store_waiting(page, stored) {
  if (stored.waiting.length === 0) {
    return;
  }
  stored.blobs.push(new Blob(stored.waiting));
  for (const chunk of stored.waiting) {
    page.worker.postMessage(to_worker.spare_chunk(chunk), [chunk.buffer]);
  }
  stored.waiting = [];
}

// A record's bytes, as parts of a Blob.
const parts_of = (page, { id }) => page.bytes.get(id)?.blobs ?? [];

function offer_download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

export function start_worker(page) {
  const worker = new Worker(URL.createObjectURL(new Blob([page.worker_source], { type: 'text/javascript' })));
  page.worker = worker;
  // A worker ended by Stop may still have messages on their way: they are
  // not this batch's.
  worker.onmessage = (event) => page.worker === worker && page.dispatch(event.data);
  worker.onerror = (event) => {
    event.preventDefault();
    if (page.worker === worker) {
      page.dispatch(to_page.failed(event.message ? said('status-converter-stopped', { error: event.message })
        : said('status-converter-stopped-unknown')));
    }
  };
}

// The effects by kind, each given the page's side ({ worker, worker_source,
// inputs, bytes, questions, elements, dispatch }) and the effect.
export const carry_out = {
  keep_inputs: (page, { inputs }) => {
    page.inputs = inputs;
  },
  convert: (page, { first }) => page.worker.postMessage(to_worker.convert(page.inputs.slice(first))),
  restart_worker: (page) => {
    page.worker.terminate();
    start_worker(page);
  },
  // The page reads a slice of a file for the worker, when the worker cannot.
  read_for_worker: (page, { request, index, at, size }) => {
    const sent_to = page.worker;
    page.inputs[index].slice(at, at + size).arrayBuffer().then(
      (buffer) => sent_to.postMessage(to_worker.slice(request, new Uint8Array(buffer)), [buffer]),
      (error) => sent_to.postMessage(to_worker.slice_failed(request, String(error))));
  },
  store_chunk: (page, { id, chunk }) => {
    const stored = stored_of(page, id);
    stored.waiting.push(chunk);
    if (stored.waiting.length === chunks_a_blob) {
      store_waiting(page, stored);
    }
  },
  // The last chunks are kept as they came: a Blob for each of thousands
  // of small files would cost more than their bytes.
  store_file: (page, { id, chunks }) => {
    const stored = stored_of(page, id);
    store_waiting(page, stored);
    stored.blobs.push(...chunks);
  },
  keep_files: (page, { ids }) => {
    const kept = new Set(ids);
    for (const id of [...page.bytes.keys()]) {
      if (!kept.has(id)) {
        page.bytes.delete(id);
      }
    }
  },
  focus: (page, { id }) => page.elements[id].focus(),
  // The result's first line takes the keyboard's place, in view.
  show_result: (page) => {
    page.elements.result.scrollIntoView({ block: 'start' });
    page.elements.summary.focus({ preventScroll: true });
  },
  view_file: (page, { file }) => file_view(file, new Blob(parts_of(page, file))).then(
    (view) => page.dispatch(from_effects.file_viewed(file.id, view))),
  show_viewer: (page) => {
    page.elements.viewer.scrollIntoView({ block: 'nearest' });
    page.elements['viewer-text'].focus();
  },
  // Back to the button that opened the file, or, when its page is no longer
  // shown, to the list's heading: never to the top of the page.
  focus_opener: (page, { index }) => {
    const opened_by = page.elements.files.querySelector(`li[data-index="${index}"] button.view`);
    (opened_by ?? page.elements['files-summary']).focus();
  },
  download_file: (page, { file }) =>
    offer_download(new Blob(parts_of(page, file), { type: 'application/octet-stream' }), file.name),
  download_zip: (page, { files, folder }) => {
    const parts = zip_of_cheats(files.map((file) => ({ ...file, chunks: parts_of(page, file) })), folder, new Date());
    offer_download(new Blob(parts, { type: 'application/zip' }), `${folder}.zip`);
  },
  save_files: (page, { run, files, folder }) => {
    const with_bytes = files.map((file) => ({ ...file, chunks: parts_of(page, file) }));
    save_into_folder(with_bytes, folder, {
      shown: (saving) => page.dispatch(from_effects.saving_shown(run, saving)),
      current: () => page.saving_run() === run,
      ask: () => new Promise((resolve) => page.questions.set(run, resolve)),
    });
  },
  answer_save: (page, { run, agreed }) => {
    page.questions.get(run)?.(agreed);
    page.questions.delete(run);
  },
  keep_language: (page, effect) => keep_language(effect),
};

// Carries out `effects` in order.
export function carry_out_all(page, effects) {
  for (const effect of effects) {
    carry_out[effect.kind](page, effect);
  }
}
