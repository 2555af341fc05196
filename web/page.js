// The page's wiring: the person's actions and the worker's messages become
// messages to `update` (page_state.js), which gives the next state and the
// effects to carry out (page_effects.js); the state is then drawn
// (page_view.js). The conversion itself runs in the worker, made from the
// worker's source, which the build hands to start_page.
import { chosen_folder_files, dropped_files } from './choosing.js';
import { first_language, languages, load_languages } from './language.js';
import { entry_open, from_person, initial_state, update } from './page_state.js';
import { carry_out_all, kept_language, start_worker } from './page_effects.js';
import { create_view, draw } from './page_view.js';
import { folder_picker_offered } from './saving.js';

// The person's system writes paths with "\\" or "/".
const path_separator = () => (/^win/i.test(navigator.userAgentData?.platform ?? navigator.platform ?? '') ? '\\' : '/');

function missing_features() {
  if (typeof WebAssembly !== 'object' || typeof Worker !== 'function' || typeof Blob !== 'function' ||
      typeof URL.createObjectURL !== 'function') {
    return 'workers';
  }
  const simd_module = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
    65, 0, 253, 15, 253, 98, 11]);
  return WebAssembly.validate(simd_module) ? '' : 'simd';
}

// The page: its state, its view, and what the effects work on.
function create_page(worker_source, output_folder) {
  const page = {
    state: initial_state(kept_language(languages) ?? first_language(navigator.languages), output_folder),
    view: create_view(document),
    worker: null,
    worker_source,
    // The chosen File objects, and the cheat files' bytes by id.
    inputs: [],
    bytes: new Map(),
    // Each save's question waiting for its answer, by the save's run.
    questions: new Map(),
    saving_run: () => page.state.saving_run,
    dispatch: null,
  };
  page.elements = page.view.elements;
  const platform = { path_separator, folder_picker_offered };
  page.dispatch = (message) => {
    const { state, effects } = update(page.state, message);
    page.state = state;
    draw(page.view, state, { document, dispatch: page.dispatch, platform, on_entry_toggle });
    carry_out_all(page, effects);
  };
  // A fold the person opened or closed; one the view set as the state
  // holds it is no news.
  const on_entry_toggle = (outcome, open) => {
    if (open !== entry_open(page.state, outcome)) {
      page.dispatch(from_person.fold(outcome.index, open));
    }
  };
  return page;
}

// Files chosen go to the worker; none is said so.
function convert(page, inputs, note = null) {
  page.dispatch(inputs.length === 0 ? from_person.nothing_chosen(note) : from_person.convert(inputs, note));
}

function listen_to_drops(page) {
  const { elements } = page;
  // Files dropped anywhere on the page are the page's: left to the
  // browser, it would open them in place of the page, and end the
  // conversion under way without a word.
  for (const type of ['dragenter', 'dragover', 'dragleave', 'drop']) {
    document.addEventListener(type, (event) => {
      if (type !== 'dragleave') {
        event.preventDefault();
      }
      const over = (type === 'dragenter' || type === 'dragover') && elements.choose.contains(event.target);
      if (over !== page.state.dragging) {
        page.dispatch(from_person.dragging(over));
      }
    });
  }
  document.addEventListener('drop', (event) => {
    if (page.state.batch) {
      page.dispatch(from_person.dropped_while_converting());
      return;
    }
    if (!page.state.converter_loaded) {
      return;
    }
    // The items are readable only during the event: their entries are taken now.
    dropped_files(event.dataTransfer).then(
      ({ files, note }) => convert(page, files, note),
      // Chromium cannot walk a dropped folder on a page opened from disk.
      (error) => page.dispatch(from_person.drop_unreadable(error.name)));
  });
}

function listen(page) {
  const { elements, dispatch } = page;
  const on_click = (id, message) => elements[id].addEventListener('click', () => dispatch(message()));
  on_click('stop', from_person.stop);
  on_click('convert-rest', from_person.convert_rest);
  on_click('zip', from_person.download_zip);
  on_click('save', from_person.save);
  on_click('save-replace', () => from_person.answer_save(true));
  on_click('save-cancel', () => from_person.answer_save(false));
  on_click('viewer-close', from_person.close_viewer);
  for (const list of ['batch', 'files']) {
    on_click(`${list}-previous`, () => from_person.turn_page(list, -1));
    on_click(`${list}-next`, () => from_person.turn_page(list, 1));
    elements[`${list}-area`].addEventListener('toggle', () => {
      if (elements[`${list}-area`].open !== page.state.folds[list]) {
        dispatch(from_person.fold(list, elements[`${list}-area`].open));
      }
    });
  }
  elements.language.addEventListener('change', () => dispatch(from_person.choose_language(elements.language.value)));
  // The page's own buttons say what they do; the fields they open stay hidden.
  elements['choose-files'].addEventListener('click', () => elements.file.click());
  elements['choose-folder'].addEventListener('click', () => elements.folder.click());
  elements.file.addEventListener('change', () => {
    const files = [...elements.file.files];
    elements.file.value = '';
    convert(page, files);
  });
  elements.folder.addEventListener('change', () => {
    const { files, note } = chosen_folder_files([...elements.folder.files]);
    elements.folder.value = '';
    convert(page, files, note);
  });
  elements.choose.addEventListener('submit', (event) => event.preventDefault());
  listen_to_drops(page);
}

// The choice of language: each named in itself, and marked as in it.
function offer_languages({ elements }) {
  elements.language.replaceChildren(...languages.map(({ code, name }) =>
    Object.assign(document.createElement('option'), { value: code, lang: code, textContent: name })));
}

// Starts the page, its converter in a worker made from `worker_source`
// writing into `output_folder`, its words from `catalogues` (each
// language's text, by code) through the Fluent library `fluent`.
export function start_page(worker_source, output_folder, fluent, catalogues) {
  load_languages(fluent, catalogues);
  const page = create_page(worker_source, output_folder);
  offer_languages(page);
  const missing = missing_features();
  if (missing) {
    page.dispatch(from_person.unsupported(missing));
    return;
  }
  start_worker(page);
  listen(page);
  page.dispatch(from_person.choose_language(page.state.language));
}
