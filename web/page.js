// The page only chooses the files, shows the worker's progress and results,
// keeps the .dat files the worker hands it as it closes them, and offers them
// in Cheats.zip (zip.js) or saves them into a folder (saving.js): the
// conversion itself runs in the worker, made from the worker's source, which
// the build hands to start_page. Everything the page shows is drawn by
// `draw` from `page`, its one state; handlers change the state and draw.
import { chosen_folder_files, dropped_files } from './choosing.js';
import { count_text, describe_account, number_text } from './findings.js';
import { receive, to_page, to_worker } from './protocol.js';
import { lf, shown_lines } from './shown_bytes.js';
import { draw_file_entries, draw_files_heading, draw_outcome_entries, draw_outcomes_heading, draw_page_controls,
  entries_a_page, file_view, listed_outcomes, size_text } from './result_view.js';
import { answer_question, folder_picker_offered, leave_saving, save_into_folder } from './saving.js';
import { cheat_file_words } from './file_state.js';
import { next_step_text, result_for_text, summary_text } from './summary.js';
import { zip_of_cheats } from './zip.js';

const elements = Object.fromEntries(
  ['choose', 'choose-files', 'choose-folder', 'file', 'folder', 'replaces', 'progress-area', 'progress', 'progress-label',
    'progress-text', 'status', 'result', 'result-for', 'summary', 'next-step', 'batch', 'batch-area', 'batch-summary',
    'files-area', 'files-summary', 'files', 'batch-pages', 'batch-previous', 'batch-shown', 'batch-next', 'files-pages',
    'files-previous', 'files-shown', 'files-next', 'zip', 'stop', 'save', 'drop-refused', 'convert-rest',
    'save-area', 'save-status', 'save-replaced', 'save-confirm', 'save-replace', 'save-cancel', 'save-failures', 'viewer',
    'viewer-title', 'viewer-size', 'viewer-text', 'viewer-close'].map((id) => [id, document.getElementById(id)]));

const page = {
  // loading, ready, converting, done, failed or unsupported: the body's
  // data-state, which the tests read too.
  phase: 'loading',
  status: 'Loading the converter…',
  worker: null,
  // Once the first worker has loaded the converter, a worker made anew
  // after Stop takes the next batch at once, and converts it when ready.
  converter_loaded: false,
  // The batch being converted: { inputs, first, note, current, done_bytes,
  // current_size, bytes_read, read, total_bytes, outcomes, cheats, stored,
  // drop_refused }; `inputs` are the files chosen, of which this worker
  // converts those from `first` on (the others were converted before a
  // Stop, their outcomes and files carried over), `read` what the worker
  // last said it read of the current one, `total_bytes` the size of those
  // it converts once it has said it (null before), `cheats` its Cheats
  // folder, name to .dat file; `drop_refused` whether files were dropped
  // while it converts.
  batch: null,
  // The last batch's result: { inputs, names (of its inputs), note,
  // outcomes (every input's, in order), listed (the outcomes as their list
  // shows them), cheats, cheat_files (in the zip's order), zip_parts,
  // zip_fits }.
  result: null,
  // The first entry of the page shown of each of the result's lists.
  shown: { batch: 0, files: 0 },
  // The file shown: { index (in cheat_files), title, size, text }, or null.
  viewer: null,
  // A save into a folder under way or ended (saving.js), or null; the run of
  // the save that is the page's now, and the question it asks, answered by
  // calling it with yes or no (or null).
  saving: null,
  saving_run: 0,
  saving_question: null,
  // Dragging over the box.
  dragging: false,
};
// What the result's lists show now: redrawn when the state differs.
let drawn = { result: null, batch: null, files: null };

// A folder's files by their path in it, as they were ordered.
const name_of = (file) => file.webkitRelativePath || file.name;

function draw_progress() {
  const { batch } = page;
  const file = batch.inputs[batch.current];
  const read = batch.done_bytes + batch.bytes_read;
  const sized = batch.total_bytes !== null;
  elements.progress.max = Math.max(batch.total_bytes ?? 0, read, 1);
  elements.progress.value = read;
  elements['progress-label'].textContent = batch.inputs.length === 1 ? `Reading ${file.name}`
    : `Reading ${file.name} (${batch.current + 1} of ${batch.inputs.length})`;
  elements['progress-text'].textContent = sized ? `${size_text(read)} of ${size_text(batch.total_bytes)}`
    : `${size_text(read)} read`;
}

function draw_saving() {
  const { saving } = page;
  elements['save-area'].hidden = saving === null;
  elements['save-status'].textContent = saving?.status ?? '';
  elements['save-confirm'].hidden = !saving?.asking;
  elements['save-replaced'].replaceChildren(...(saving?.replaced ?? []).map((name) =>
    Object.assign(document.createElement('li'), { textContent: name })));
  elements['save-failures'].replaceChildren(...(saving?.failures ?? []).map(({ name, error }) =>
    Object.assign(document.createElement('li'), { textContent: `${name}: not saved (${error.name}: ${error.message})` })));
}

// The viewer opens under the entry of the file it shows, in the list; it
// waits at the end of the result while it is closed.
function draw_viewer() {
  const { viewer } = page;
  const entry = viewer === null ? null : elements.files.querySelector(`li[data-index="${viewer.index}"]`);
  const home = entry ?? elements.result;
  if (elements.viewer.parentElement !== home) {
    home.append(elements.viewer);
  }
  elements.viewer.hidden = entry === null;
  elements['viewer-title'].textContent = viewer?.title ?? '';
  elements['viewer-size'].textContent = viewer?.size ?? '';
  elements['viewer-text'].textContent = viewer?.text ?? '';
}

// A cheat file whose cheats write something, by name, for the example of
// where the files go: the first such, else the first.
function example_file(cheat_files) {
  return (cheat_files.find((file) => cheat_file_words(file).idle === '') ?? cheat_files[0])?.name ?? '';
}

const not_converted_of = (result) => result.outcomes.filter((outcome) => outcome.status === 'not_converted');

function draw() {
  const { phase, batch, result } = page;
  document.body.dataset.state = phase;
  elements.status.textContent = page.status;
  const choosing = page.converter_loaded && batch === null;
  for (const control of ['file', 'folder', 'choose-files', 'choose-folder']) {
    elements[control].disabled = !choosing;
  }
  elements.replaces.hidden = !(choosing && result !== null);
  elements.choose.classList.toggle('dragging', page.dragging);
  elements['progress-area'].hidden = batch === null;
  elements['drop-refused'].hidden = !batch?.drop_refused;
  if (batch) {
    draw_progress();
  }
  elements.result.hidden = batch !== null || result === null;
  // The status line says it for screen readers; once done, this shows it.
  elements.summary.textContent = phase === 'done' ? page.status : '';
  const has_files = result !== null && result.cheat_files.length > 0;
  elements['result-for'].textContent = result ? result_for_text(result.names) : '';
  const zip_offered = has_files && result.zip_fits;
  const save_offered = has_files && folder_picker_offered();
  elements.zip.hidden = !zip_offered;
  elements.save.hidden = !save_offered;
  elements['next-step'].textContent = has_files ? next_step_text({ zip_offered, save_offered,
    example_file: example_file(result.cheat_files) }) : '';
  elements['next-step'].hidden = !has_files;
  const rest = result ? not_converted_of(result).length : 0;
  elements['convert-rest'].hidden = !(choosing && rest > 0);
  elements['convert-rest'].textContent = rest === 1 ? 'Convert the file not converted'
    : `Convert the ${number_text(rest)} files not converted`;
  elements.save.disabled = Boolean(page.saving?.writing);
  draw_result_lists();
  draw_saving();
  draw_viewer();
}

const page_controls = (list) => ({ pages: elements[`${list}-pages`], previous: elements[`${list}-previous`],
  shown: elements[`${list}-shown`], next: elements[`${list}-next`] });

// Each list's heading once for each result, its entries when the page shown changes.
function draw_result_lists() {
  const { result, shown } = page;
  const listed = result?.listed ?? [];
  const files = result?.cheat_files ?? [];
  if (result !== drawn.result) {
    drawn = { result, batch: null, files: null };
    draw_outcomes_heading(elements['batch-summary'], elements['batch-area'], listed);
    draw_files_heading(elements['files-summary'], elements['files-area'], files);
  }
  if (shown.batch !== drawn.batch) {
    drawn.batch = shown.batch;
    draw_outcome_entries(elements.batch, listed, shown.batch);
    draw_page_controls(page_controls('batch'), shown.batch, listed.length);
  }
  if (shown.files !== drawn.files) {
    drawn.files = shown.files;
    draw_file_entries(elements.files, files, shown.files, (file, index) => show_file(file, index),
      (file) => offer_download(new Blob(file.chunks, { type: 'application/octet-stream' }), file.name));
    draw_page_controls(page_controls('files'), shown.files, files.length);
  }
}

// Shows the page of `list` (batch or files) `pages` pages on from the one
// shown. The buttons stand above the list, where they stay as it changes.
function turn_page(list, pages) {
  const count = list === 'batch' ? page.result.listed.length : page.result.cheat_files.length;
  const first = page.shown[list] + pages * entries_a_page;
  if (first < 0 || first >= count) {
    return;
  }
  page.shown = { ...page.shown, [list]: first };
  if (list === 'files') {
    page.viewer = null;
  }
  draw();
}

// What this browser lacks of what the page needs, in words; empty when
// nothing. WebAssembly SIMD: a module of one function that uses v128.
function missing_features() {
  if (typeof WebAssembly !== 'object' || typeof Worker !== 'function' || typeof Blob !== 'function' ||
      typeof URL.createObjectURL !== 'function') {
    return 'WebAssembly and Web Workers';
  }
  const simd_module = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
    65, 0, 253, 15, 253, 98, 11]);
  return WebAssembly.validate(simd_module) ? '' : 'WebAssembly SIMD';
}

function offer_download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function show_file(file, index) {
  const shown = await file_view(file);
  if (page.result?.cheat_files[index] !== file) {
    return;
  }
  page.viewer = { index, ...shown };
  draw();
  elements.viewer.scrollIntoView({ block: 'nearest' });
  elements['viewer-text'].focus();
}

// Back to the button that opened the file, or, when its page is no longer
// shown, to the list's heading: never to the top of the page.
function close_viewer() {
  const index = page.viewer?.index;
  page.viewer = null;
  draw();
  const opened_by = elements.files.querySelector(`li[data-index="${index}"] button.view`);
  (opened_by ?? elements['files-summary']).focus();
}

// Converts `inputs` in this order; `note` tells what the choice left out.
// The last result, and any question about it, ends here. `carried`, a
// result that Stop ended, goes on instead: its files not converted are
// converted into it.
function convert(inputs, note = '', carried = null) {
  if (page.batch || !page.converter_loaded) {
    return;
  }
  if (inputs.length === 0) {
    page.status = note || 'Nothing to convert: choose or drop cheat files (.xml), or a folder that holds them.';
    draw();
    return;
  }
  const first = carried ? carried.outcomes.length - not_converted_of(carried).length : 0;
  const cheats = carried ? new Map(carried.cheats) : new Map();
  leave_saving(page);
  page.result = null;
  page.viewer = null;
  page.batch = { inputs, first, note, current: first, done_bytes: 0, bytes_read: 0, read: null,
    current_size: 0, total_bytes: null, outcomes: carried ? carried.outcomes.slice(0, first) : [], cheats,
    stored: new Map(), drop_refused: false };
  page.phase = 'converting';
  const converted = inputs.length - first;
  page.status = carried ? `Converting the ${count_text(converted, 'file', 'files')} not converted…`
    : inputs.length === 1 ? `Converting ${inputs[0].name}…` : `Converting ${count_text(inputs.length, 'file', 'files')}…`;
  draw();
  // The control that started it is gone: the keyboard's place is Stop.
  elements.stop.focus();
  const earlier = [...cheats.values()].map(({ name, input_name, line }) => ({ name, input_name, line }));
  page.worker.postMessage(to_worker.convert(inputs.slice(first), earlier));
}

// The batch's end, whole or stopped at the file in hand: Cheats.zip is
// made here, from the files the worker handed over, before anything offers it.
// Every file chosen is among the outcomes: after Stop, the file in hand as
// stopped and those after it as not converted. The result's first line
// takes the keyboard's place, in view.
function end_batch(stopped) {
  const { inputs, outcomes, note, cheats } = page.batch;
  const stopped_file = stopped && outcomes.length < inputs.length ? inputs[outcomes.length] : null;
  if (stopped_file) {
    outcomes.push({ name: name_of(stopped_file), status: 'stopped', messages: '', account: null,
      read: page.batch.read });
    for (const file of inputs.slice(outcomes.length)) {
      outcomes.push({ name: name_of(file), status: 'not_converted', messages: '', account: null });
    }
  }
  const cheat_files = [...cheats.keys()].sort().map((name) => cheats.get(name));
  const zip = zip_of_cheats(cheat_files);
  page.batch = null;
  page.result = { inputs, names: inputs.map(name_of), note, outcomes, listed: listed_outcomes(outcomes), cheats,
    cheat_files, zip_parts: zip.parts, zip_fits: zip.fits };
  page.shown = { batch: 0, files: 0 };
  page.phase = 'done';
  page.status = summary_text({ outcomes, files_count: cheat_files.length,
    stopped_name: stopped_file?.name ?? null, zip_fits: zip.fits, note });
  draw();
  elements.result.scrollIntoView({ block: 'start' });
  elements.summary.focus({ preventScroll: true });
}

// A Blob copies its bytes when made, and in Chromium each costs about as
// much again as copying 4 MiB: 32 MiB took 0.29 to 0.51 s as eight Blobs
// and 0.17 s as two. So chunks are stored a few at a time, then their
// buffers go back to the worker, which writes into memory already in use
// rather than fresh.
const chunks_a_blob = 4;

function store_waiting_chunks(kept) {
  if (kept.waiting.length === 0) {
    return;
  }
  kept.blobs.push(new Blob(kept.waiting));
  for (const chunk of kept.waiting) {
    page.worker.postMessage(to_worker.spare_chunk(chunk), [chunk.buffer]);
  }
  kept.waiting = [];
}

// The page reads a slice of a file for the worker, when the worker cannot.
function read_for_worker({ request, index, at, size }) {
  const file = page.batch?.inputs[page.batch.first + index];
  if (!file) {
    return;
  }
  const sent_to = page.worker;
  file.slice(at, at + size).arrayBuffer().then(
    (buffer) => sent_to.postMessage(to_worker.slice(request, new Uint8Array(buffer)), [buffer]),
    (error) => sent_to.postMessage(to_worker.slice_failed(request, String(error))));
}

const from_worker = {
  ready() {
    // A worker made anew after Stop leaves the result in view.
    if (!page.converter_loaded) {
      page.converter_loaded = true;
      page.phase = 'ready';
      page.status = 'Ready: choose cheat files.';
      draw();
    }
  },
  // Chromium asks the system for a chosen file's size the first time the
  // page reads it, about 0.2 ms a file, while the worker has it at no cost:
  // the worker tells the sizes.
  sizes({ total_bytes }) {
    page.batch.total_bytes = total_bytes;
    draw_progress();
  },
  input_start({ index, size }) {
    page.batch.current = page.batch.first + index;
    page.batch.current_size = size;
    page.batch.bytes_read = 0;
    page.batch.read = null;
    draw_progress();
  },
  progress({ bytes_read, read }) {
    page.batch.bytes_read = bytes_read;
    page.batch.read = read;
    draw_progress();
  },
  read: read_for_worker,
  // A large file's bytes go into the browser's storage for Blobs while the
  // worker goes on, so that Cheats.zip is at hand once the last is closed.
  cheat_file_chunk({ id, chunk }) {
    const { stored } = page.batch;
    if (!stored.has(id)) {
      stored.set(id, { blobs: [], waiting: [] });
    }
    const kept = stored.get(id);
    kept.waiting.push(chunk);
    if (kept.waiting.length === chunks_a_blob) {
      store_waiting_chunks(kept);
    }
  },
  cheat_file_closed({ file }) {
    const { stored, cheats, inputs, current } = page.batch;
    page.batch.read = file.read;
    const kept = stored.get(file.id);
    if (kept) {
      store_waiting_chunks(kept);
    }
    const blobs = kept?.blobs ?? [];
    stored.delete(file.id);
    // A later section of the same name replaces the earlier file, as on disk.
    cheats.set(file.name, { name: file.name, size: file.size, crc: file.crc, cheats: file.cheats,
      idle_cheats: file.idle_cheats, input_name: name_of(inputs[current]), line: file.line,
      chunks: blobs.length > 0 ? [new Blob(blobs), ...file.chunks] : file.chunks });
  },
  input_done({ index, exit_status, output, account }) {
    const { batch } = page;
    const file = batch.inputs[batch.first + index];
    // Described as it comes, while the worker goes on, not all at the end;
    // what the program printed shown from its bytes, as the command line shows them.
    batch.outcomes.push({ name: name_of(file), status: exit_status,
      messages: shown_lines(output, lf), account, described: describe_account(account) });
    batch.done_bytes += batch.current_size;
    batch.bytes_read = 0;
  },
  bundle({ messages }) {
    for (const message of messages) {
      receive(message, from_worker);
    }
  },
  done: () => end_batch(false),
  failed({ message }) {
    page.batch = null;
    page.phase = 'failed';
    page.status = message;
    draw();
  },
};

function start_worker(worker_source) {
  const worker = new Worker(URL.createObjectURL(new Blob([worker_source], { type: 'text/javascript' })));
  page.worker = worker;
  // A worker ended by Stop may still have messages on their way: they are
  // not this batch's.
  worker.onmessage = (event) => page.worker === worker && receive(event.data, from_worker);
  worker.onerror = (event) => {
    event.preventDefault();
    if (page.worker === worker) {
      receive(to_page.failed(`The converter stopped: ${event.message || 'an error in its worker'}`), from_worker);
    }
  };
}

// Stop ends the worker at once, whatever it is doing: the files it completed
// are already here. A new worker is ready for the next batch.
function stop_batch(worker_source) {
  if (!page.batch) {
    return;
  }
  page.worker.terminate();
  start_worker(worker_source);
  end_batch(true);
}

function listen(worker_source) {
  elements.stop.addEventListener('click', () => stop_batch(worker_source));
  // The page's own buttons say what they do; the fields they open stay hidden.
  elements['choose-files'].addEventListener('click', () => elements.file.click());
  elements['choose-folder'].addEventListener('click', () => elements.folder.click());
  elements.file.addEventListener('change', () => {
    const files = [...elements.file.files];
    elements.file.value = '';
    convert(files);
  });
  elements.folder.addEventListener('change', () => {
    const { files, note } = chosen_folder_files([...elements.folder.files]);
    elements.folder.value = '';
    convert(files, note);
  });
  elements.save.addEventListener('click', () => save_into_folder(page, page.result?.cheat_files ?? [], draw));
  elements['save-replace'].addEventListener('click', () => answer_question(page, true));
  elements['save-cancel'].addEventListener('click', () => answer_question(page, false));
  for (const list of ['batch', 'files']) {
    elements[`${list}-previous`].addEventListener('click', () => turn_page(list, -1));
    elements[`${list}-next`].addEventListener('click', () => turn_page(list, 1));
  }
  elements['viewer-close'].addEventListener('click', close_viewer);
  elements['convert-rest'].addEventListener('click', () => {
    const { result } = page;
    if (result && not_converted_of(result).length > 0) {
      convert(result.inputs, result.note, result);
    }
  });
  elements.zip.addEventListener('click', () => {
    if (page.result?.zip_fits) {
      offer_download(new Blob(page.result.zip_parts, { type: 'application/zip' }), 'Cheats.zip');
    }
  });
  // Files dropped anywhere on the page are the page's: left to the
  // browser, it would open them in place of the page, and end the
  // conversion under way without a word.
  for (const type of ['dragenter', 'dragover', 'dragleave', 'drop']) {
    document.addEventListener(type, (event) => {
      if (type !== 'dragleave') {
        event.preventDefault();
      }
      page.dragging = (type === 'dragenter' || type === 'dragover') && page.batch === null &&
        elements.choose.contains(event.target);
      draw();
    });
  }
  document.addEventListener('drop', (event) => {
    if (page.batch) {
      page.batch.drop_refused = true;
      draw();
      return;
    }
    if (!page.converter_loaded) {
      return;
    }
    // The items are readable only during the event: their entries are taken now.
    dropped_files(event.dataTransfer).then(
      ({ files, note }) => convert(files, note),
      // Chromium cannot walk a dropped folder on a page opened from disk.
      (error) => {
        page.status = `The drop could not be read (${error.name}). A folder can be chosen with "Choose a folder…" instead.`;
        draw();
      });
  });
  elements.choose.addEventListener('submit', (event) => event.preventDefault());
}

// Starts the page, its converter in a worker made from `worker_source`.
export function start_page(worker_source) {
  const missing = missing_features();
  if (missing) {
    page.phase = 'unsupported';
    page.status = `This page needs a browser with ${missing} (a current Chromium, Firefox, Edge, or ` +
      'Safari 16.4 or later). The command-line program mess2pelagon converts the same files without one.';
    draw();
    return;
  }
  start_worker(worker_source);
  listen(worker_source);
  draw();
}
