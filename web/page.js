// The page only chooses the files, shows the worker's progress and results,
// keeps the .dat files the worker hands it as it closes them, and offers them
// in Cheats.zip (zip.js) or saves them into a folder: the conversion itself
// runs in the worker, made from the worker's source, which the build hands
// to start_page. Each file's account (findings.js) says what it held.
import { count_text, describe_account, shown_text } from './findings.js';
import { receive, to_page, to_worker } from './protocol.js';
import { zip_of_cheats } from './zip.js';

const elements = Object.fromEntries(
  ['choose', 'file', 'folder', 'progress-area', 'progress', 'progress-label', 'progress-text', 'status', 'result', 'outcome',
    'batch', 'batch-area', 'batch-summary', 'files-area', 'files-summary', 'files', 'zip', 'stop', 'batch-line', 'save',
    'save-area', 'save-status', 'save-replaced', 'save-confirm', 'save-replace', 'save-cancel', 'save-failures', 'viewer',
    'viewer-title', 'viewer-size', 'viewer-text', 'viewer-close'].map((id) => [id, document.getElementById(id)]));

// Everything the page knows; what it shows is drawn from here, never read
// back from the document.
const page = {
  // loading, ready, converting, done, failed or unsupported: the body's
  // data-state, which the tests read too.
  phase: 'loading',
  worker: null,
  // Once the first worker has loaded the converter, a worker made anew
  // after Stop takes the next batch at once, and converts it when ready.
  converter_loaded: false,
  // The batch being converted: { files, note, current, done_bytes,
  // bytes_read, total_bytes, outcomes, cheats }; `cheats` is its Cheats
  // folder, name to file.
  batch: null,
  // The last result's Cheats.zip: its parts (zip.js), and whether they make
  // a valid zip or too large a one.
  zip_parts: null,
  zip_fits: false,
  // The last result's files, in the zip's order, and whether they are being
  // saved into a folder now.
  files: [],
  saving: false,
};
// Lists longer than this are folded, their count in view.
const longest_open_list = 12;

// Files can be chosen once the converter has loaded and while no batch runs.
function draw_choosing() {
  const allowed = page.converter_loaded && page.batch === null;
  elements.file.disabled = !allowed;
  elements.folder.disabled = !allowed;
}

function set_phase(phase, status_text) {
  page.phase = phase;
  document.body.dataset.state = phase;
  elements.status.textContent = status_text;
  draw_choosing();
}

function size_text(bytes) {
  if (bytes < 1024) {
    return bytes === 1 ? '1 byte' : `${bytes} bytes`;
  }
  const units = ['KiB', 'MiB', 'GiB'];
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return `${value.toFixed(1)} ${units[unit]}`;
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

function forget_last_result() {
  page.zip_parts = null;
  page.files = [];
  elements.zip.hidden = true;
  elements.save.hidden = true;
  elements['save-area'].hidden = true;
  elements.viewer.hidden = true;
  elements.files.replaceChildren();
  elements.batch.replaceChildren();
  elements.outcome.textContent = '';
  elements['batch-line'].textContent = '';
}

function show_progress() {
  const { batch } = page;
  const file = batch.files[batch.current];
  const read = batch.done_bytes + batch.bytes_read;
  elements.progress.value = read;
  elements['progress-label'].textContent = batch.files.length === 1 ? `Reading ${file.name}`
    : `Reading ${file.name} (${batch.current + 1} of ${batch.files.length})`;
  elements['progress-text'].textContent = `${size_text(read)} of ${size_text(batch.total_bytes)}`;
}

// Converts `files` in this order; `note` tells what the choice left out.
function convert(files, note = '') {
  if (page.batch || !page.converter_loaded) {
    return;
  }
  if (files.length === 0) {
    set_phase(page.phase === 'loading' ? 'loading' : 'ready',
      note || 'Nothing to convert: choose or drop cheat files (.xml), or a folder that holds them.');
    return;
  }
  forget_last_result();
  const total_bytes = files.reduce((sum, file) => sum + file.size, 0);
  page.batch = { files, note, current: 0, done_bytes: 0, bytes_read: 0, total_bytes, outcomes: [], cheats: new Map(),
    stored: new Map() };
  elements.result.hidden = true;
  elements['progress-area'].hidden = false;
  elements.progress.max = Math.max(total_bytes, 1);
  show_progress();
  set_phase('converting', files.length === 1 ? `Converting ${files[0].name}…`
    : `Converting ${count_text(files.length, 'file', 'files')}…`);
  elements.stop.hidden = false;
  page.worker.postMessage(to_worker.convert(files));
}

const generic_messages = ['Cannot create output cheat files.'];

function findings_list(findings) {
  const list = document.createElement('ul');
  list.className = 'findings';
  for (const { kind, text, advice, examples } of findings) {
    const item = document.createElement('li');
    item.dataset.kind = kind;
    item.append(text);
    for (const [index, { where, text: line_text }] of examples.entries()) {
      item.append(index === 0 ? ` For example, ${where}` : `; ${where}`);
      if (line_text !== '') {
        const code = document.createElement('code');
        code.textContent = line_text;
        item.append(': ', code);
      }
    }
    item.append(examples.length > 0 ? '.' : '');
    if (advice) {
      item.append(` ${advice}`);
    }
    list.append(item);
  }
  return list;
}

// A file's outcome and what it held: open when there is something to look
// at, folded when not.
function outcome_item({ file, status, messages, account }) {
  const item = document.createElement('li');
  const details = document.createElement('details');
  const summary = document.createElement('summary');
  const name = document.createElement('strong');
  // A folder's files by their path in it, as they were ordered.
  name.textContent = file.webkitRelativePath || file.name;
  const described = account ? describe_account(account) : null;
  const text = status === 'stopped' ? ': stopped before its end; its unfinished file was not kept'
    : status === 0 ? ': converted (exit status 0)' : `: stopped with an error (exit status ${status})`;
  summary.append(name, text, described ? ` (${described.summary})` : '');
  if (described?.needs_look) {
    summary.append(' ', Object.assign(document.createElement('span'), { className: 'look', textContent: 'needs a look' }));
  }
  details.append(summary);
  item.dataset.status = String(status);
  if (messages !== '') {
    const shown = document.createElement('pre');
    shown.className = 'messages';
    shown.textContent = shown_text(messages);
    details.append(Object.assign(document.createElement('p'), { textContent: 'The converter\'s messages:' }), shown);
    if (described?.cause && generic_messages.some((message) => messages.includes(message))) {
      details.append(Object.assign(document.createElement('p'), { className: 'cause', textContent: described.cause }));
    }
  }
  if (described && described.findings.length > 0) {
    details.append(findings_list(described.findings));
  } else if (described && messages === '') {
    details.append(Object.assign(document.createElement('p'), { textContent: 'Nothing in it needs a look.' }));
  }
  details.open = status !== 0 || Boolean(described?.needs_look);
  item.append(details);
  return item;
}

// The files that stopped with an error first, each part in the batch's order.
function show_outcomes(outcomes) {
  const failed = outcomes.filter((outcome) => outcome.status !== 0);
  const items = document.createDocumentFragment();
  for (const outcome of [...failed, ...outcomes.filter((outcome) => outcome.status === 0)]) {
    items.append(outcome_item(outcome));
  }
  elements.batch.append(items);
  elements['batch-summary'].textContent = `What each file held (${count_text(outcomes.length, 'file', 'files')}` +
    `${failed.length > 0 ? `, ${failed.length} with an error, listed first` : ''})`;
  elements['batch-area'].open = outcomes.length <= longest_open_list || failed.length > 0;
}

// "12 files, 240 sections, 5,310 cheats; 2 files need a look"
function batch_line(outcomes) {
  const accounts = outcomes.map((outcome) => outcome.account).filter(Boolean);
  const sum = (field) => accounts.reduce((total, account) => total + account[field], 0);
  const look = outcomes.filter((outcome) => outcome.status !== 0 ||
    (outcome.account && describe_account(outcome.account).needs_look)).length;
  return `${count_text(outcomes.length, 'file', 'files')}, ${count_text(sum('sections'), 'section', 'sections')}, ` +
    `${count_text(sum('cheats'), 'cheat', 'cheats')}; ${look === 0 ? 'nothing needs a look'
      : `${count_text(look, 'file needs', 'files need')} a look`}.`;
}

const longest_view = 256 << 10;

// A file as Pelagon reads it: its lines, each CR LF a line end; a lone CR
// or another control byte shows as an escape.
async function show_file(file) {
  const bytes = new Uint8Array(await new Blob(file.chunks).slice(0, longest_view).arrayBuffer());
  const text = new TextDecoder('utf-8').decode(bytes).split('\r\n').map(shown_text).join('\n');
  elements['viewer-title'].textContent = file.name;
  elements['viewer-size'].textContent = file.size > longest_view
    ? `${size_text(file.size)}; the first ${size_text(longest_view)} are shown. Download the file for the rest.`
    : size_text(file.size);
  elements['viewer-text'].textContent = text;
  elements.viewer.hidden = false;
  elements.viewer.scrollIntoView({ block: 'nearest' });
  elements['viewer-text'].focus();
}

// Buttons for each file, its download made when it is pressed: an object
// URL for each of 20,000 files took seconds. `files` are the batch's Cheats
// folder, in the zip's order.
function show_files(files) {
  const items = document.createDocumentFragment();
  for (const file of files) {
    const item = document.createElement('li');
    const view = document.createElement('button');
    view.type = 'button';
    view.className = 'file view';
    view.textContent = file.name;
    view.addEventListener('click', () => show_file(file));
    const download = document.createElement('button');
    download.type = 'button';
    download.className = 'file download';
    download.textContent = 'download';
    download.setAttribute('aria-label', `Download ${file.name}`);
    download.addEventListener('click', () => offer_download(new Blob(file.chunks, { type: 'application/octet-stream' }),
      file.name));
    item.append(view, ` (${size_text(file.size)}) `, download);
    items.append(item);
  }
  elements.files.append(items);
  elements['files-summary'].textContent = `Files written (${files.length}): choose one to see it`;
  elements['files-area'].open = files.length <= longest_open_list;
  elements['files-area'].hidden = files.length === 0;
}

function outcome_text(converted_files, outcomes, written_count, stopped_at) {
  const failed = outcomes.filter((outcome) => outcome.status !== 0).length;
  const written = count_text(written_count, 'cheat file', 'cheat files');
  if (stopped_at !== null) {
    const name = converted_files[stopped_at].name;
    return `Stopped while converting ${name}${converted_files.length > 1 ? ` (file ${stopped_at + 1} of ` +
      `${converted_files.length})` : ''}. ${written_count === 0 ? 'No file was completed before it.'
      : `The ${written} completed before it ${written_count === 1 ? 'is' : 'are'} kept.`}`;
  }
  if (failed === 0 && written_count === 0) {
    return `Converted, but no cheat file was written: ${converted_files.length === 1 ? 'the file holds'
      : 'none of the files holds'} a section separator (a line that begins with <cheat desc="-= ).`;
  }
  if (converted_files.length === 1) {
    return failed === 0 ? `Converted: ${written} written.`
      : `The conversion stopped with an error (exit status ${outcomes[0].status}), as the command-line program ` +
        `would. ${written_count === 0 ? 'No file was completed before it.'
          : `The ${written} completed before it ${written_count === 1 ? 'is' : 'are'} below.`}`;
  }
  return failed === 0 ? `Converted ${count_text(converted_files.length, 'file', 'files')}: ${written} in Cheats.`
    : `${converted_files.length - failed} of ${converted_files.length} files converted, ${failed} stopped with ` +
      `an error, as the command-line program would; ${written} in Cheats.`;
}

// The batch's end, whole or stopped at file `stopped_at`: Cheats.zip is made
// here, from the files the worker handed over, before anything offers it.
function show_result(stopped_at = null) {
  const { files: converted_files, outcomes, note, cheats } = page.batch;
  page.batch = null;
  elements['progress-area'].hidden = true;
  const names = [...cheats.keys()].sort();
  const zip = zip_of_cheats(names.map((name) => cheats.get(name)));
  page.zip_parts = zip.parts;
  page.zip_fits = zip.fits;
  if (stopped_at !== null) {
    outcomes.push({ file: converted_files[stopped_at], status: 'stopped', messages: '' });
  }
  show_outcomes(outcomes);
  page.files = names.map((name) => cheats.get(name));
  show_files(page.files);
  elements['batch-line'].textContent = batch_line(outcomes);
  let outcome = outcome_text(converted_files, outcomes, names.length, stopped_at);
  if (names.length > 0 && !page.zip_fits) {
    outcome += ' Cheats.zip is not offered: a plain zip holds at most 65,535 files and 4 GiB. Download the files alone.';
  }
  if (note) {
    outcome += ` ${note}`;
  }
  elements.outcome.textContent = outcome;
  elements.zip.hidden = !(page.zip_fits && names.length > 0);
  elements.save.hidden = !(folder_picker_offered() && names.length > 0);
  elements.result.hidden = false;
  set_phase('done', outcome);
}

// The page reads a slice of a file for the worker, when the worker cannot.
function read_for_worker({ request, index, at, size }) {
  const file = page.batch?.files[index];
  if (!file) {
    return;
  }
  const sent_to = page.worker;
  file.slice(at, at + size).arrayBuffer().then(
    (buffer) => sent_to.postMessage(to_worker.slice(request, new Uint8Array(buffer)), [buffer]),
    (error) => sent_to.postMessage(to_worker.slice_failed(request, String(error))));
}

function fail(message) {
  page.batch = null;
  elements['progress-area'].hidden = true;
  set_phase('failed', message);
}

const from_worker = {
  ready() {
    // A worker made anew after Stop leaves the result in view.
    if (page.phase === 'loading') {
      page.converter_loaded = true;
      set_phase('ready', 'Ready: choose cheat files.');
    }
  },
  file_start({ index }) {
    page.batch.current = index;
    page.batch.bytes_read = 0;
    show_progress();
  },
  progress({ bytes_read }) {
    page.batch.bytes_read = bytes_read;
    show_progress();
  },
  read: read_for_worker,
  // A large file's bytes go into the browser's storage for Blobs while the
  // worker goes on, so that Cheats.zip is at hand once the last is closed.
  // A Blob copies its bytes when made: the chunk's buffer goes back to the
  // worker, which writes into memory already in use rather than fresh.
  file_chunk({ id, chunk }) {
    const { stored } = page.batch;
    if (!stored.has(id)) {
      stored.set(id, []);
    }
    stored.get(id).push(new Blob([chunk]));
    page.worker.postMessage(to_worker.spare_chunk(chunk), [chunk.buffer]);
  },
  file_closed({ file }) {
    const { stored, cheats } = page.batch;
    const blobs = stored.get(file.id) ?? [];
    stored.delete(file.id);
    const kept = { name: file.name, size: file.size, crc: file.crc,
      chunks: blobs.length > 0 ? [new Blob(blobs), ...file.chunks] : file.chunks };
    // A later section of the same name replaces the earlier file, as on disk.
    cheats.set(file.name, kept);
  },
  file_done({ index, exit_status, output, account }) {
    const { batch } = page;
    const file = batch.files[index];
    batch.outcomes.push({ file, status: exit_status, messages: new TextDecoder().decode(output), account });
    batch.done_bytes += file.size;
    batch.bytes_read = 0;
  },
  done: () => show_result(),
  failed: ({ message }) => fail(message),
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
  // Outcomes come in the batch's order: the file without one was in hand.
  const { outcomes, files } = page.batch;
  show_result(outcomes.length < files.length ? outcomes.length : null);
}

// The files of a drop: files as they are, folders walked for their .xml files
// (in name order), anything else counted.
async function dropped_files(data) {
  // Files are taken as the drop gives them (their entries cannot be read on a
  // page opened from disk in Chromium); only folders are walked as entries.
  const dropped = [...data.items].filter((item) => item.kind === 'file')
    .map((item) => ({ entry: item.webkitGetAsEntry?.(), file: item.getAsFile() }));
  if (dropped.every(({ entry }) => !entry)) {
    return { files: [...data.files], note: '' };
  }
  const files = [];
  let skipped = 0;
  let folders = 0;
  const file_of = (entry) => new Promise((resolve, reject) => entry.file(resolve, reject));
  async function walk(folder) {
    folders += 1;
    const reader = folder.createReader();
    const children = [];
    for (;;) {
      const some = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
      if (some.length === 0) {
        break;
      }
      children.push(...some);
    }
    children.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    for (const child of children) {
      if (child.isDirectory) {
        await walk(child);
      } else if (/\.xml$/i.test(child.name)) {
        files.push(await file_of(child));
      } else {
        skipped += 1;
      }
    }
  }
  for (const { entry, file } of dropped) {
    if (entry?.isDirectory) {
      await walk(entry);
    } else if (file) {
      files.push(file);
    }
  }
  return { files, note: folder_note(files.length, skipped, folders > 0) };
}

function folder_note(used, skipped, from_folder) {
  if (!from_folder) {
    return '';
  }
  if (used === 0) {
    const others = skipped > 0 ? ` (${count_text(skipped, 'other file', 'other files')} skipped)` : '';
    return `The folder holds no .xml file${others}; nothing was converted.`;
  }
  return skipped === 0 ? '' : `${count_text(skipped, 'file that is not .xml was', 'files that are not .xml were')} skipped.`;
}

// The folder field gives every file below the folder: its .xml files are
// used, in the order of their paths.
function chosen_folder_files(chosen) {
  const path = (file) => file.webkitRelativePath || file.name;
  const files = chosen.filter((file) => /\.xml$/i.test(file.name))
    .sort((a, b) => (path(a) < path(b) ? -1 : path(a) > path(b) ? 1 : 0));
  return { files, note: folder_note(files.length, chosen.length - files.length, true) };
}

// Saving into a folder needs the browser's folder picker (Chromium, Edge),
// which also works on a page opened from disk.
function folder_picker_offered() {
  return typeof window.showDirectoryPicker === 'function';
}

function show_saving(status, failures = []) {
  elements['save-area'].hidden = false;
  elements['save-status'].textContent = status;
  elements['save-failures'].replaceChildren(...failures.map(({ name, error }) =>
    Object.assign(document.createElement('li'), { textContent: `${name}: not saved (${error.name}: ${error.message})` })));
}

// Lists the files that would be replaced and waits for Replace or Cancel.
function replacing_agreed(names, where) {
  show_saving(`${count_text(names.length, 'file is', 'files are')} already in ${where} and would be replaced:`);
  elements['save-replaced'].replaceChildren(...names.map((name) =>
    Object.assign(document.createElement('li'), { textContent: name })));
  elements['save-confirm'].hidden = false;
  elements['save-replace'].focus();
  return new Promise((resolve) => {
    const answer = (agreed) => () => {
      elements['save-confirm'].hidden = true;
      elements['save-replaced'].replaceChildren();
      resolve(agreed);
    };
    elements['save-replace'].onclick = answer(true);
    elements['save-cancel'].onclick = answer(false);
  });
}

// The file is written into a swap file that takes its place only when
// closed: a write that fails leaves the old file as it was.
async function write_whole(folder, file) {
  const handle = await folder.getFileHandle(file.name, { create: true });
  const writable = await handle.createWritable();
  try {
    for (const chunk of file.chunks) {
      await writable.write(chunk);
    }
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}

async function already_there(folder, name) {
  try {
    await folder.getFileHandle(name);
    return true;
  } catch (error) {
    // A folder of that name: writing will fail, and say so.
    return error.name === 'TypeMismatchError';
  }
}

// Into "Cheats" inside the folder chosen, as the program writes into its
// working folder, or into the folder itself when it is named Cheats.
async function save_into_folder() {
  if (page.saving || page.files.length === 0) {
    return;
  }
  page.saving = true;
  const files = page.files;
  try {
    let chosen;
    try {
      chosen = await window.showDirectoryPicker({ id: 'pelagon-cheats', mode: 'readwrite' });
    } catch (error) {
      show_saving(error.name === 'AbortError' ? 'No folder was chosen; nothing was saved.'
        : `The folder could not be opened (${error.name}: ${error.message}); nothing was saved.`);
      return;
    }
    let folder = chosen;
    let where = chosen.name === '' ? 'the folder chosen' : chosen.name;
    if (chosen.name !== 'Cheats') {
      try {
        folder = await chosen.getDirectoryHandle('Cheats', { create: true });
      } catch (error) {
        show_saving(`A folder Cheats could not be made in ${where} (${error.name}: ${error.message}); nothing was saved.`);
        return;
      }
      where = chosen.name === '' ? 'Cheats' : `${chosen.name}/Cheats`;
    }
    show_saving(`Looking into ${where}…`);
    const present = [];
    for (const file of files) {
      if (await already_there(folder, file.name)) {
        present.push(file.name);
      }
    }
    if (present.length > 0 && !(await replacing_agreed(present, where))) {
      show_saving('Nothing was saved: no file was replaced.');
      return;
    }
    const failures = [];
    for (const [index, file] of files.entries()) {
      show_saving(`Saving ${index + 1} of ${files.length} into ${where}…`);
      try {
        await write_whole(folder, file);
      } catch (error) {
        failures.push({ name: file.name, error });
      }
    }
    const saved = files.length - failures.length;
    show_saving(failures.length === 0 ? `Saved ${count_text(saved, 'file', 'files')} into ${where}.`
      : `Saved ${saved} of ${count_text(files.length, 'file', 'files')} into ${where}; ` +
        `${count_text(failures.length, 'file was', 'files were')} not saved:`, failures);
  } finally {
    page.saving = false;
  }
}

// Starts the page, its converter in a worker made from `worker_source`.
export function start_page(worker_source) {
  const missing = missing_features();
  if (missing) {
    set_phase('unsupported', `This page needs a browser with ${missing} (a current Chromium, Firefox, Edge, or ` +
      'Safari 16.4 or later). The command-line program mess2pelagon converts the same files without one.');
    return;
  }
  start_worker(worker_source);
  elements.stop.addEventListener('click', () => stop_batch(worker_source));

  elements.file.addEventListener('change', () => {
    convert([...elements.file.files]);
    elements.file.value = '';
  });
  elements.folder.addEventListener('change', () => {
    const { files, note } = chosen_folder_files([...elements.folder.files]);
    elements.folder.value = '';
    convert(files, note);
  });
  elements.save.addEventListener('click', () => save_into_folder());
  elements['viewer-close'].addEventListener('click', () => {
    elements.viewer.hidden = true;
  });
  elements.zip.addEventListener('click', () => {
    if (page.zip_parts && page.zip_fits) {
      offer_download(new Blob(page.zip_parts, { type: 'application/zip' }), 'Cheats.zip');
    }
  });
  for (const type of ['dragenter', 'dragover']) {
    elements.choose.addEventListener(type, (event) => {
      event.preventDefault();
      elements.choose.classList.add('dragging');
    });
  }
  for (const type of ['dragleave', 'drop']) {
    elements.choose.addEventListener(type, () => elements.choose.classList.remove('dragging'));
  }
  elements.choose.addEventListener('drop', (event) => {
    event.preventDefault();
    if (page.batch) {
      return;
    }
    // The items are readable only during the event: their entries are taken now.
    dropped_files(event.dataTransfer).then(
      ({ files, note }) => convert(files, note),
      // Chromium cannot walk a dropped folder on a page opened from disk.
      (error) => set_phase(page.phase, `The drop could not be read (${error.name}). A folder ` +
        'can be chosen with the folder field instead.'));
  });
  elements.choose.addEventListener('submit', (event) => event.preventDefault());
}
