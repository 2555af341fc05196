// The page drawn from its state (page_state.js) alone: every word in the
// state's language, the progress of a batch, the result's top line, its
// lists a page at a time with their folds as the state holds them, the
// viewer and the save. `draw` keeps only what spares it work: which
// result, page and language its lists were last drawn for.
import { say, say_said, use_language } from './language.js';
import { kept_files, listed_outcomes, rest_of, state_counts_of, windows_troubles } from './ledger.js';
import { draw_file_entries, draw_files_heading, draw_outcome_entries, draw_outcomes_heading, draw_page_controls,
  draw_windows_troubles, size_text, viewer_size_text } from './result_view.js';
import { cheat_file_idle } from './file_words.js';
import { entry_open, from_person } from './page_state.js';
import { next_step_text, result_for_text, status_text } from './summary.js';
import { zip_fits } from './zip.js';

const element_ids = ['choose', 'choose-files', 'choose-folder', 'file', 'folder', 'replaces', 'progress-area',
  'progress', 'progress-label', 'progress-text', 'status', 'result', 'result-for', 'summary', 'next-step', 'batch',
  'batch-area', 'batch-summary', 'files-area', 'files-summary', 'files', 'batch-pages', 'batch-previous',
  'batch-shown', 'batch-next', 'files-pages', 'files-previous', 'files-shown', 'files-next', 'zip', 'stop', 'save',
  'drop-refused', 'convert-rest', 'save-area', 'save-status', 'save-replaced', 'save-confirm', 'save-replace',
  'save-cancel', 'save-failures', 'windows-area', 'windows', 'viewer', 'viewer-title', 'viewer-size', 'viewer-text',
  'viewer-close', 'language'];

// The page's elements by their ids, and what was drawn last.
export function create_view(document) {
  return {
    elements: Object.fromEntries(element_ids.map((id) => [id, document.getElementById(id)])),
    drawn: { language: null, folder: null, result: null, batch: null, files: null, folds: null, entries_drawn: false },
  };
}

// Names that stand as they are in every language, shown as code where a
// message of the page's own text names them.
const code_words = (folder) => ({ dat: '.dat', zip: `${folder}.zip`, program: 'mess2pelagon', xml: '.xml',
  cheats: folder });
const code_mark = /\uE000(\d+)\uE001/;

// Each element of the page's own text names its message in data-words.
function draw_page_words(document, folder) {
  const words = code_words(folder);
  const names = Object.keys(words);
  const marks = Object.fromEntries(names.map((name, index) => [name, `\uE000${index}\uE001`]));
  for (const element of document.querySelectorAll('[data-words]')) {
    const parts = say(element.dataset.words, marks).split(new RegExp(`(${code_mark.source})`, 'u'));
    const nodes = [];
    for (let index = 0; index < parts.length; index += 1) {
      const mark = code_mark.exec(parts[index]);
      if (mark) {
        nodes.push(Object.assign(document.createElement('code'), { textContent: words[names[mark[1]]] }));
        index += 1;
      } else if (parts[index] !== '') {
        nodes.push(parts[index]);
      }
    }
    element.replaceChildren(...nodes);
  }
}

// The whole page said anew in the state's language; its lists are drawn
// anew too, their folds as the state holds them.
function draw_language(view, state, document) {
  use_language(state.language);
  document.documentElement.lang = state.language;
  document.title = say('page-title');
  view.elements.language.value = state.language;
  draw_page_words(document, state.output_folder);
  view.drawn = { language: state.language, folder: state.output_folder, result: null, batch: null, files: null,
    folds: null, entries_drawn: false };
}

function draw_progress({ elements }, batch) {
  const { name } = batch.inputs[batch.current];
  const read = batch.done_bytes + batch.bytes_read;
  const sized = batch.total_bytes !== null;
  elements.progress.max = Math.max(batch.total_bytes ?? 0, read, 1);
  elements.progress.value = read;
  elements['progress-label'].textContent = batch.inputs.length === 1 ? say('reading-one', { name })
    : say('reading-of', { name, number: batch.current + 1, count: batch.inputs.length });
  elements['progress-text'].textContent = sized ? say('read-of', { read: size_text(read), total: size_text(batch.total_bytes) })
    : say('read-so-far', { read: size_text(read) });
}

function draw_saving({ elements }, saving, document) {
  elements['save-area'].hidden = saving === null;
  elements['save-status'].textContent = say_said(saving?.status ?? null);
  elements['save-confirm'].hidden = !saving?.asking;
  elements['save-replaced'].replaceChildren(...(saving?.replaced ?? []).map((name) =>
    Object.assign(document.createElement('li'), { textContent: name })));
  elements['save-failures'].replaceChildren(...(saving?.failures ?? []).map(({ name, error }) =>
    Object.assign(document.createElement('li'), { textContent: say('saving-not-saved', { name, error }) })));
}

// The viewer opens under the entry of the file it shows, in the list; it
// waits at the end of the result while it is closed.
function draw_viewer({ elements }, viewer) {
  const entry = viewer === null ? null : elements.files.querySelector(`li[data-index="${viewer.index}"]`);
  const home = entry ?? elements.result;
  if (elements.viewer.parentElement !== home) {
    home.append(elements.viewer);
  }
  elements.viewer.hidden = entry === null;
  elements['viewer-title'].textContent = viewer?.title ?? '';
  elements['viewer-size'].textContent = viewer ? viewer_size_text(viewer) : '';
  elements['viewer-text'].textContent = viewer?.text ?? '';
}

// A cheat file whose cheats write something, by name, for the example of
// where the files go: the first such, else the first.
function example_file(files) {
  return (files.find((file) => !cheat_file_idle(file)) ?? files[0])?.name ?? '';
}

// "Convert big.xml again, whole, and the 2 files not converted".
function convert_rest_text(result, first) {
  const count = state_counts_of(result).get('not_converted');
  if (result.stopped_at === null) {
    return say('convert-not-converted', { count });
  }
  const { name } = result.outcomes[first];
  return count === 0 ? say('convert-again', { name }) : say('convert-again-and-rest', { name, count });
}

const page_controls = (elements, list) => ({ pages: elements[`${list}-pages`], previous: elements[`${list}-previous`],
  shown: elements[`${list}-shown`], next: elements[`${list}-next`] });

// Each list's heading once for each result, its entries when the page shown
// changes; the folds, every time, as the state holds them.
function draw_result_lists(view, state, { dispatch, on_entry_toggle }) {
  const { elements } = view;
  const { result, shown } = state;
  const listed = result ? listed_outcomes(result) : [];
  const files = result ? kept_files(result.files) : [];
  const names = result ? result.outcomes.map(({ name }) => name) : [];
  const { drawn } = view;
  if (result !== drawn.result) {
    Object.assign(drawn, { result, batch: null, files: null, folds: null });
    if (result) {
      draw_outcomes_heading(elements['batch-summary'], listed.length, state_counts_of(result));
    }
    draw_files_heading(elements['files-summary'], elements['files-area'], files);
    draw_windows_troubles(elements['windows-area'], elements.windows, result, names);
  }
  if (shown.batch !== drawn.batch) {
    drawn.batch = shown.batch;
    draw_outcome_entries(elements.batch, listed, shown.batch, names, on_entry_toggle);
    drawn.entries_drawn = true;
    draw_page_controls(page_controls(elements, 'batch'), shown.batch, listed.length);
  }
  if (shown.files !== drawn.files) {
    drawn.files = shown.files;
    draw_file_entries(elements.files, files, result ? windows_troubles(result.files) : [], shown.files,
      (index) => dispatch(from_person.view_file(index)), (index) => dispatch(from_person.download_file(index)));
    draw_page_controls(page_controls(elements, 'files'), shown.files, files.length);
  }
  // The folds are set as the state holds them when the state changes them
  // or the entries are drawn anew, never else: a fold the person has just
  // turned tells the state by its toggle event, which comes a moment later,
  // and a draw in between must not turn it back.
  // Only what the state changed is set, so that folds turned together each
  // keep their turn while their events come in one by one.
  if (result && (state.folds !== drawn.folds || drawn.entries_drawn)) {
    const before = drawn.entries_drawn ? null : drawn.folds;
    drawn.folds = state.folds;
    drawn.entries_drawn = false;
    for (const list of ['batch', 'files']) {
      if (before?.[list] !== state.folds[list]) {
        elements[`${list}-area`].open = state.folds[list];
      }
    }
    for (const item of elements.batch.children) {
      const details = item.querySelector('details');
      const outcome = details ? listed[Number(item.dataset.listed)] : null;
      if (outcome && (before === null || before.entries[outcome.index] !== state.folds.entries[outcome.index])) {
        details.open = entry_open(state, outcome);
      }
    }
  }
}

// `platform` is what the view asks of the browser: { path_separator,
// folder_picker_offered }; `on_entry_toggle(outcome, open)` hears of each
// entry of the list of inputs opened or closed.
export function draw(view, state, { document, dispatch, platform, on_entry_toggle }) {
  const { elements } = view;
  const { phase, batch, result } = state;
  if (state.language !== view.drawn.language || state.output_folder !== view.drawn.folder) {
    draw_language(view, state, document);
  }
  document.body.dataset.state = phase;
  const status = status_text(state);
  elements.status.textContent = status;
  const choosing = state.converter_loaded && batch === null;
  for (const control of ['file', 'folder', 'choose-files', 'choose-folder']) {
    elements[control].disabled = !choosing;
  }
  elements.replaces.hidden = !(choosing && result !== null);
  elements.choose.classList.toggle('dragging', state.dragging);
  elements['progress-area'].hidden = batch === null;
  elements['drop-refused'].hidden = !batch?.drop_refused;
  if (batch) {
    draw_progress(view, batch);
  }
  elements.result.hidden = batch !== null || result === null;
  // The status line says it for screen readers; once done, this shows it.
  elements.summary.textContent = phase === 'done' ? status : '';
  const files = result ? kept_files(result.files) : [];
  const has_files = files.length > 0;
  elements['result-for'].textContent = result ? result_for_text(result.outcomes.map(({ name }) => name)) : '';
  const zip_offered = has_files && zip_fits(files, result.output_folder);
  const save_offered = has_files && platform.folder_picker_offered();
  elements.zip.hidden = !zip_offered;
  elements.save.hidden = !save_offered;
  elements['next-step'].textContent = has_files ? next_step_text({ zip_offered, save_offered,
    folder: result.output_folder, example_file: example_file(files), separator: platform.path_separator() }) : '';
  elements['next-step'].hidden = !has_files;
  const rest = result ? rest_of(result) : null;
  elements['convert-rest'].hidden = !(choosing && rest !== null);
  elements['convert-rest'].textContent = rest === null ? '' : convert_rest_text(result, rest);
  elements.save.disabled = Boolean(state.saving?.writing);
  draw_result_lists(view, state, { dispatch, on_entry_toggle });
  draw_saving(view, state.saving, document);
  draw_viewer(view, state.viewer);
}
