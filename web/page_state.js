// The page's state, and the one function that changes it. The state is
// plain data: the phase, the batch under way, the result (a ledger,
// ledger.js), what of it is in view and which of its folds are open, the
// language, and the question a save asks. `update(state, message)` takes
// each message from the worker (protocol.js), each action of the person
// (`from_person`) and what an effect found (`from_effects`), and returns
// the next state and what the page must then do outside it (`effect`), as
// data: post to the worker, store or forget a cheat file's bytes, offer a
// download, move the keyboard. The state it is given stays as it was: the
// tests compare states by equality. The bytes of the cheat files live on
// the effects' side (page_effects.js), keyed by each record's id.
import { kept_files, listed_outcomes, not_converted_status, rest_of, settled_outcomes, stopped_status }
  from './ledger.js';
import { said } from './language.js';
import { input_name } from './protocol.js';
import { shown_lines, lf } from './shown_bytes.js';
import { zip_fits } from './zip.js';

// Entries drawn at a time in each list: laying out every entry of a large
// batch is slow (docs/speed.md).
export const entries_a_page = 500;

// Lists longer than this are folded at first, their count in view.
export const longest_open_list = 12;

// The person's actions, one function making each, named as its kind.
export const from_person = {
  // Files chosen or dropped (File objects, in order), and what the choice
  // left out: a message as data (language.js), or null.
  convert: (inputs, note = null) => ({ kind: 'convert', inputs, note }),
  // A choice that held no cheat file; `note` what it left out.
  nothing_chosen: (note = null) => ({ kind: 'nothing_chosen', note }),
  // The page in another language (language.js), by its code.
  choose_language: (language) => ({ kind: 'choose_language', language }),
  // The browser lacks what the page needs: 'workers' (WebAssembly and Web
  // Workers) or 'simd' (WebAssembly SIMD).
  unsupported: (missing) => ({ kind: 'unsupported', missing }),
  stop: () => ({ kind: 'stop' }),
  // The file Stop ended, again and whole, and those never converted.
  convert_rest: () => ({ kind: 'convert_rest' }),
  turn_page: (list, pages) => ({ kind: 'turn_page', list, pages }),
  // A fold opened or closed: 'batch' or 'files' (the result's two lists),
  // or an input's entry by its number.
  fold: (fold, open) => ({ kind: 'fold', fold, open }),
  // The kept cheat file `index` (in the list of files) shown, or downloaded.
  view_file: (index) => ({ kind: 'view_file', index }),
  close_viewer: () => ({ kind: 'close_viewer' }),
  download_file: (index) => ({ kind: 'download_file', index }),
  download_zip: () => ({ kind: 'download_zip' }),
  dragging: (over) => ({ kind: 'dragging', over }),
  dropped_while_converting: () => ({ kind: 'dropped_while_converting' }),
  drop_unreadable: (error_name) => ({ kind: 'drop_unreadable', error_name }),
  // A save of the result into a folder (saving.js), and the answer to the
  // question it asks before replacing files.
  save: () => ({ kind: 'save' }),
  answer_save: (agreed) => ({ kind: 'answer_save', agreed }),
};

// What an effect found, once it has.
export const from_effects = {
  // A cheat file's view (result_view.js file_view), for record `id`.
  file_viewed: (id, view) => ({ kind: 'file_viewed', id, view }),
  // A step of the save of run `run`: { status (a message as data),
  // replaced, asking, writing, failures }.
  saving_shown: (run, saving) => ({ kind: 'saving_shown', run, saving }),
};

// What `update` asks of the page, one function making each.
export const effect = {
  // The File objects of a new batch, kept where the worker's messages are
  // sent from; then those from `first` on converted by the worker.
  keep_inputs: (inputs) => ({ kind: 'keep_inputs', inputs }),
  convert: (first) => ({ kind: 'convert', first }),
  // The worker ended at once, and a new one made for the next batch.
  restart_worker: () => ({ kind: 'restart_worker' }),
  // Input `index` read from `at` for the worker, which cannot (WebKit).
  read_for_worker: (request, index, at, size) => ({ kind: 'read_for_worker', request, index, at, size }),
  // A cheat file's bytes stored by its record's id: a full chunk while the
  // file is written, then the rest once it is closed.
  store_chunk: (id, chunk) => ({ kind: 'store_chunk', id, chunk }),
  store_file: (id, chunks) => ({ kind: 'store_file', id, chunks }),
  // Every file's bytes forgotten but those of these ids.
  keep_files: (ids) => ({ kind: 'keep_files', ids }),
  // The keyboard's place: an element by its id; the result's first line
  // brought into view first.
  focus: (id) => ({ kind: 'focus', id }),
  show_result: () => ({ kind: 'show_result' }),
  // A record's bytes read for the viewer; the file shown brought into
  // view, with the keyboard; closed, the keyboard back on what opened
  // cheat file `index`.
  view_file: (file) => ({ kind: 'view_file', file }),
  show_viewer: () => ({ kind: 'show_viewer' }),
  focus_opener: (index) => ({ kind: 'focus_opener', index }),
  // Downloads, of records (with their ids): the zip made now, its entries
  // below `folder`, dated by the time it is made.
  download_file: (file) => ({ kind: 'download_file', file }),
  download_zip: (files, folder) => ({ kind: 'download_zip', files, folder }),
  // A save (saving.js) of records into `folder` in the folder the person
  // picks, as run `run`; and the answer to its question.
  save_files: (run, files, folder) => ({ kind: 'save_files', run, files, folder }),
  answer_save: (run, agreed) => ({ kind: 'answer_save', run, agreed }),
  // The language chosen, kept for the next visit where the browser allows.
  keep_language: (language) => ({ kind: 'keep_language', language }),
};

// `language` is the code of the language the page starts in;
// `output_folder` the folder the converter writes into, as the core names it.
export function initial_state(language = 'en', output_folder = '') {
  return {
    // loading, ready, converting, done, failed or unsupported: the body's
    // data-state, which the tests read too.
    phase: 'loading',
    // What the status line says, a message as data; once a batch is done,
    // the result's summary (summary.js) in its place.
    status: said('status-loading'),
    // Every word on the page is said in this language when drawn.
    language,
    // Once the first worker has loaded the converter, a worker made anew
    // after Stop takes the next batch at once, and converts it when ready.
    converter_loaded: false,
    // The folder the converter writes into, as the core names it; its
    // worker says it again once loaded.
    output_folder,
    // Each batch's number: the ids of its cheat files begin with it.
    runs: 0,
    // The batch being converted (start_batch), or null.
    batch: null,
    // The last batch's result (end_batch), or null.
    result: null,
    // The first entry of the page shown of each of the result's lists.
    shown: { batch: 0, files: 0 },
    // The result's folds: its two lists open or not, and each input's
    // entry opened or closed by the person (by its number; the others as
    // the result first shows them).
    folds: { batch: false, files: false, entries: {} },
    // The file shown: { id, index (in the list of files), title, size,
    // shown, text }, or null.
    viewer: null,
    // A save into a folder under way or ended, as its last step showed it
    // (from_effects.saving_shown), or null; and the run of the save that is
    // the page's now: a run that is not changes nothing.
    saving: null,
    saving_run: 0,
    // Dragging over the box.
    dragging: false,
  };
}

// A copy of `state` whose containers that handlers change (the state, its
// batch, the batch's lists) are its own; all else is shared, and never
// changed in place. Messages come in bundles: a bundle is one copy.
function editable(state) {
  const next = { ...state };
  if (state.batch) {
    next.batch = { ...state.batch, outcomes: [...state.batch.outcomes], files: [...state.batch.files],
      open: { ...state.batch.open } };
  }
  return next;
}

// An entry of the result's list of inputs is open at first where it needs a look.
export function entry_open(state, outcome) {
  const chosen = state.folds.entries[outcome.index];
  return chosen ?? outcome.needs_look;
}

// A batch converts `inputs` from `first` on; those before were converted
// before a Stop, and their outcomes and cheat files (`carried`) carry over.
function start_batch(state, inputs, note, first = 0, carried = null) {
  state.runs += 1;
  state.batch = {
    run: state.runs,
    inputs, first, note,
    // The input in hand, what was read of it, and the bytes of those done.
    current: first, current_size: 0, bytes_read: 0, done_bytes: 0, read: null,
    // The size of the inputs this worker converts, once it has said it.
    total_bytes: null,
    outcomes: carried ? carried.outcomes : [],
    // The cheat files closed, in order: the ledger's records.
    files: carried ? carried.files : [],
    // The files open in the worker ({ name, line } by id).
    open: {},
    drop_refused: false,
  };
  const effects = [];
  if (state.saving?.asking) {
    effects.push(effect.answer_save(state.saving_run, false));
  }
  state.result = null;
  state.viewer = null;
  state.saving_run += 1;
  state.saving = null;
  state.phase = 'converting';
  const converted = inputs.length - first;
  const name = inputs[first].name;
  state.status = converted === 1 ? said('status-converting-one', { name })
    : carried ? said('status-converting-rest', { count: converted, name })
      : said('status-converting', { count: converted });
  // The control that started it is gone: the keyboard's place is Stop.
  return [...effects, effect.keep_files(state.batch.files.map(({ id }) => id)), effect.convert(first),
    effect.focus('stop')];
}

// The batch's end, whole or stopped at the file in hand. Every file chosen
// is among the outcomes: after Stop, the file in hand as stopped (what was
// read of it, and its unfinished section, { name, line } or null) and those
// after it as not converted.
function end_batch(state, stopped) {
  const { run, inputs, outcomes, files, note, open } = state.batch;
  const stopped_at = stopped && outcomes.length < inputs.length ? outcomes.length : null;
  if (stopped_at !== null) {
    const open_file = Object.values(open)[0];
    const unfinished = open_file ? { name: open_file.name, line: open_file.line } : null;
    outcomes.push({ name: inputs[stopped_at].name, status: stopped_status, messages: '', account: null,
      read: state.batch.read, unfinished });
    for (const { name } of inputs.slice(outcomes.length)) {
      outcomes.push({ name, status: not_converted_status, messages: '', account: null, read: null, unfinished: null });
    }
  }
  state.batch = null;
  const result = { run, inputs, note, outcomes, files, stopped_at, output_folder: state.output_folder };
  state.result = result;
  state.shown = { batch: 0, files: 0 };
  const settled = settled_outcomes(result);
  state.folds = {
    batch: settled.length <= longest_open_list || settled.some(({ state: of }) => of === 'stopped' || of === 'ended_early'),
    files: kept_files(files).length <= longest_open_list,
    entries: {},
  };
  state.phase = 'done';
  state.status = null;
  return [effect.keep_files(files.map(({ id }) => id)), effect.show_result()];
}

const from_worker = {
  ready(state, { output_folder }) {
    state.output_folder = output_folder;
    // A worker made anew after Stop leaves the result in view.
    if (!state.converter_loaded) {
      state.converter_loaded = true;
      state.phase = 'ready';
      state.status = said('status-ready');
    }
  },
  // `message` says what failed, as data.
  failed(state, { message }) {
    state.batch = null;
    state.phase = 'failed';
    state.status = message;
  },
  sizes(state, { total_bytes }) {
    state.batch.total_bytes = total_bytes;
  },
  input_start(state, { index, size }) {
    Object.assign(state.batch, { current: state.batch.first + index, current_size: size, bytes_read: 0, read: null });
  },
  progress(state, { bytes_read, read }) {
    Object.assign(state.batch, { bytes_read, read });
  },
  read(state, { request, index, at, size }) {
    return [effect.read_for_worker(request, state.batch.first + index, at, size)];
  },
  cheat_file_opened(state, { id, name, line, windows }) {
    state.batch.open[`${state.batch.run}.${id}`] = { name, line, windows };
  },
  // A large file's bytes are stored while the worker goes on, so that
  // Cheats.zip is at hand once the last is closed.
  cheat_file_chunk(state, { id, chunk }) {
    return [effect.store_chunk(`${state.batch.run}.${id}`, chunk)];
  },
  cheat_file_closed(state, { file }) {
    const { batch } = state;
    const id = `${batch.run}.${file.id}`;
    const opened = batch.open[id] ?? { line: 0, windows: null };
    delete batch.open[id];
    batch.read = file.read;
    batch.files.push({ id, name: file.name, input: batch.current, line: opened.line, cheats: file.cheats,
      idle_cheats: file.idle_cheats, size: file.size, crc: file.crc, windows: opened.windows });
    return [effect.store_file(id, file.chunks)];
  },
  input_done(state, { index, exit_status, output, account }) {
    const { batch } = state;
    // What the program printed shown from its bytes, as the command line shows them.
    batch.outcomes.push({ name: batch.inputs[batch.first + index].name, status: exit_status,
      messages: shown_lines(output, lf), account, read: null, unfinished: null });
    batch.done_bytes += batch.current_size;
    batch.bytes_read = 0;
  },
  bundle(state, { messages }) {
    return messages.flatMap((message) => apply(state, message));
  },
  done: (state) => end_batch(state, false),
};

// The buttons of a list's pages: turned to its first or last page, the
// button pressed goes disabled, and the keyboard goes to the other.
function turn_page(state, { list, pages }) {
  const count = list === 'batch' ? listed_outcomes(state.result).length : kept_files(state.result.files).length;
  const first = state.shown[list] + pages * entries_a_page;
  if (first < 0 || first >= count) {
    return [];
  }
  state.shown = { ...state.shown, [list]: first };
  if (list === 'files') {
    state.viewer = null;
  }
  const at_end = pages > 0 ? first + entries_a_page >= count : first === 0;
  return at_end ? [effect.focus(`${list}-${pages > 0 ? 'previous' : 'next'}`)] : [];
}

// The kept cheat file `index` of the result, or null.
const kept_file = (state, index) => (state.result ? kept_files(state.result.files)[index] ?? null : null);

const by_person = {
  convert(state, { inputs, note }) {
    if (state.batch || !state.converter_loaded || inputs.length === 0) {
      return [];
    }
    return [effect.keep_inputs(inputs),
      ...start_batch(state, inputs.map((file) => ({ name: input_name(file), size: file.size })), note)];
  },
  nothing_chosen(state, { note }) {
    if (!state.batch) {
      state.status = note ?? said('status-nothing-to-convert');
    }
  },
  unsupported(state, { missing }) {
    state.phase = 'unsupported';
    state.status = said(`status-unsupported-${missing}`);
  },
  // Stop ends the worker at once, whatever it is doing: the files it
  // completed are already here.
  stop(state) {
    if (!state.batch) {
      return [];
    }
    return [effect.restart_worker(), ...end_batch(state, true)];
  },
  // The files of the inputs before the first converted again stay; those
  // after it are made again, as if they had never been made.
  convert_rest(state) {
    const { result } = state;
    const first = result && !state.batch ? rest_of(result) : null;
    if (first === null) {
      return [];
    }
    return start_batch(state, result.inputs, result.note, first, { outcomes: result.outcomes.slice(0, first),
      files: result.files.filter(({ input }) => input < first) });
  },
  turn_page(state, message) {
    return state.result ? turn_page(state, message) : [];
  },
  fold(state, { fold, open }) {
    if (!state.result) {
      return;
    }
    state.folds = typeof fold === 'number' ? { ...state.folds, entries: { ...state.folds.entries, [fold]: open } }
      : { ...state.folds, [fold]: open };
  },
  view_file(state, { index }) {
    const file = kept_file(state, index);
    return file ? [effect.view_file(file)] : [];
  },
  close_viewer(state) {
    const index = state.viewer?.index ?? -1;
    state.viewer = null;
    return [effect.focus_opener(index)];
  },
  download_file(state, { index }) {
    const file = kept_file(state, index);
    return file ? [effect.download_file(file)] : [];
  },
  download_zip(state) {
    const files = state.result ? kept_files(state.result.files) : [];
    return files.length > 0 && zip_fits(files, state.result.output_folder)
      ? [effect.download_zip(files, state.result.output_folder)] : [];
  },
  dragging(state, { over }) {
    state.dragging = over && state.batch === null;
  },
  dropped_while_converting(state) {
    if (state.batch) {
      state.batch.drop_refused = true;
    }
  },
  drop_unreadable(state, { error_name }) {
    state.status = said('status-drop-unreadable', { error: error_name });
  },
  choose_language(state, { language }) {
    if (language === state.language) {
      return [];
    }
    state.language = language;
    return [effect.keep_language(language)];
  },
  // A save while another writes waits for it; a new one ends the question
  // of the one before, answered no.
  save(state) {
    const files = state.result ? kept_files(state.result.files) : [];
    if (files.length === 0 || state.saving?.writing) {
      return [];
    }
    const effects = state.saving?.asking ? [effect.answer_save(state.saving_run, false)] : [];
    state.saving_run += 1;
    state.saving = null;
    return [...effects, effect.save_files(state.saving_run, files, state.result.output_folder)];
  },
  answer_save(state, { agreed }) {
    if (!state.saving?.asking) {
      return [];
    }
    state.saving = { ...state.saving, asking: false };
    return [effect.answer_save(state.saving_run, agreed)];
  },
};

const of_effects = {
  // The result the file was asked for may have gone since.
  file_viewed(state, { id, view }) {
    const index = state.result ? kept_files(state.result.files).findIndex((file) => file.id === id) : -1;
    if (index < 0) {
      return [];
    }
    state.viewer = { id, index, ...view };
    return [effect.show_viewer()];
  },
  saving_shown(state, { run, saving }) {
    if (run === state.saving_run) {
      state.saving = saving;
    }
  },
};

const handlers = { ...from_worker, ...by_person, ...of_effects };

// A message about a batch that has ended changes nothing: a worker ended
// by Stop may have had messages on their way.
const of_ended_batch = (state, { kind }) => Object.hasOwn(from_worker, kind) && kind !== 'ready' && kind !== 'failed' &&
  !state.batch;

// Changes `state`, a copy of the page's own (editable), by `message`.
function apply(state, message) {
  const handle = Object.hasOwn(handlers, message.kind) ? handlers[message.kind] : null;
  if (!handle) {
    throw new Error(`no handler for a message of kind "${message.kind}"`);
  }
  return of_ended_batch(state, message) ? [] : handle(state, message) ?? [];
}

// The state after `message`, and the effects the page must carry out, in
// order: { state, effects }. A message of a kind without a handler is a
// fault of ours, and said so.
export function update(state, message) {
  const next = editable(state);
  const effects = apply(next, message);
  return { state: next, effects };
}
