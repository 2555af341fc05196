// The conversion runs here, off the page's thread. For each file a fresh
// converter module is created, the file is mounted into it (WORKERFS reads
// it in slices as the converter asks, never whole), and the converter runs
// as the command line would: `mess2pelagon /input/<name>` in the working
// folder /work. Its console bytes, exit status and the files of /work/Cheats
// go back to the page.
'use strict';

importScripts('mess2pelagon.js');

const input_folder = '/input';
const work_folder = '/work';

// Fetched and compiled once, when the page opens: no request is made later.
const compiled = WebAssembly.compileStreaming
  ? WebAssembly.compileStreaming(fetch('mess2pelagon.wasm'))
  : fetch('mess2pelagon.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));

compiled.then(
  () => postMessage({ kind: 'ready' }),
  (error) => postMessage({ kind: 'failed', message: `The converter could not be loaded: ${error}` }));

function cheat_files(FS) {
  const folder = `${work_folder}/Cheats`;
  if (!FS.analyzePath(folder).exists) {
    return [];
  }
  const files = [];
  for (const name of FS.readdir(folder)) {
    const path = `${folder}/${name}`;
    if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) {
      files.push({ name, bytes: FS.readFile(path) });
    }
  }
  return files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

async function convert(file) {
  const output = [];
  let bytes_read = 0;
  const module = await compiled;
  const converter = await createConverter({
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance));
      return {};
    },
    stdout: (byte) => {
      if (byte !== null) {
        output.push(byte);
      }
    },
    stderr: () => {},
    onBytesRead: (count) => {
      bytes_read += count;
      postMessage({ kind: 'progress', bytes_read, size: file.size });
    },
  });
  const { FS } = converter;
  FS.mkdir(input_folder);
  FS.mount(FS.filesystems.WORKERFS, { files: [file] }, input_folder);
  FS.mkdir(work_folder);
  FS.chdir(work_folder);
  const status = converter.callMain([`${input_folder}/${file.name}`]);
  const files = cheat_files(FS);
  postMessage({ kind: 'done', status, output: new Uint8Array(output), files },
    files.map((cheat_file) => cheat_file.bytes.buffer));
}

onmessage = (event) => {
  convert(event.data.file).catch((error) => postMessage({ kind: 'failed', message: String(error) }));
};
