// The page only chooses the file, shows the worker's progress and result,
// and offers the files: the conversion itself runs in worker.js.
'use strict';

const elements = Object.fromEntries(
  ['choose', 'file', 'progress-area', 'progress', 'progress-text', 'status', 'result', 'outcome',
    'messages-area', 'messages', 'files-area', 'files', 'zip'].map((id) => [id, document.getElementById(id)]));

const worker = new Worker('worker.js');
let converted = [];  // { name, bytes, url } of the last conversion
let converting = false;
let file_name = '';

function set_state(state, status_text) {
  document.body.dataset.state = state;
  elements.status.textContent = status_text;
}

function size_text(bytes) {
  if (bytes < 1024) {
    return `${bytes} bytes`;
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
  for (const file of converted) {
    URL.revokeObjectURL(file.url);
  }
  converted = [];
  elements.files.replaceChildren();
  elements.messages.textContent = '';
}

function convert(file) {
  if (converting || !file) {
    return;
  }
  converting = true;
  forget_last_result();
  elements.result.hidden = true;
  elements['progress-area'].hidden = false;
  elements.progress.max = Math.max(file.size, 1);
  elements.progress.value = 0;
  elements['progress-text'].textContent = `0 of ${size_text(file.size)}`;
  elements.file.disabled = true;
  file_name = file.name;
  set_state('converting', `Converting ${file.name}…`);
  worker.postMessage({ file });
}

function show_result(result) {
  converting = false;
  elements.file.disabled = false;
  elements['progress-area'].hidden = true;
  const messages = new TextDecoder().decode(result.output);
  elements.messages.textContent = messages;
  elements['messages-area'].hidden = messages === '';
  converted = result.files.map((file) => ({ ...file, url: URL.createObjectURL(new Blob([file.bytes])) }));
  for (const file of converted) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = file.url;
    link.download = file.name;
    link.textContent = file.name;
    item.append(link, ` (${size_text(file.bytes.length)})`);
    elements.files.append(item);
  }
  let outcome;
  if (result.status === 0) {
    outcome = `Converted: ${converted.length === 1 ? '1 cheat file' : `${converted.length} cheat files`} written.`;
  } else {
    const completed = converted.length === 0 ? 'No file was completed before it.'
      : converted.length === 1 ? 'The file completed before it is below.'
        : `The ${converted.length} files completed before it are below.`;
    outcome = `The conversion stopped with an error (exit status ${result.status}), as the command-line ` +
      `program would. ${completed}`;
  }
  elements.outcome.textContent = outcome;
  elements['files-area'].hidden = converted.length === 0;
  elements.result.hidden = false;
  set_state('done', `${file_name}: ${outcome}`);
}

worker.onmessage = (event) => {
  const message = event.data;
  if (message.kind === 'ready') {
    elements.file.disabled = false;
    set_state('ready', 'Ready: choose a cheat file.');
  } else if (message.kind === 'progress') {
    elements.progress.value = message.bytes_read;
    elements['progress-text'].textContent = `${size_text(message.bytes_read)} of ${size_text(message.size)}`;
  } else if (message.kind === 'done') {
    show_result(message);
  } else if (message.kind === 'failed') {
    converting = false;
    elements.file.disabled = false;
    elements['progress-area'].hidden = true;
    set_state('failed', message.message);
  }
};

elements.file.addEventListener('change', () => convert(elements.file.files[0]));

elements.zip.addEventListener('click', () => {
  const entries = Object.fromEntries(converted.map((file) => [`Cheats/${file.name}`, file.bytes]));
  offer_download(new Blob([fflate.zipSync(entries)], { type: 'application/zip' }), 'Cheats.zip');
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
  convert(event.dataTransfer.files[0]);
});
elements.choose.addEventListener('submit', (event) => event.preventDefault());
