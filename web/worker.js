// The conversion runs here, off the page's thread, on the files of a batch
// one after the other, as the command line would run on each in turn in one
// working folder. For each file a fresh converter module is created, the
// Cheats folder of the files before it is laid into it, the file is mounted
// (WORKERFS reads it in slices as the converter asks, never whole), and the
// converter runs as `mess2pelagon /input/<name>` in the working folder /work.
// The page gets each file's console bytes and exit status, and at the end
// the Cheats folder and Cheats.zip.
//
// The page makes this worker from its own text: createConverter (the
// module's glue), fflate (the zip library) and converter_wasm_base64 (the
// module) stand before this code.
'use strict';

const input_folder = '/input';
const work_folder = '/work';
const cheats_folder = `${work_folder}/Cheats`;

function module_bytes() {
  const text = atob(converter_wasm_base64);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) {
    bytes[index] = text.charCodeAt(index);
  }
  return bytes;
}

// Compiled once, when the page opens.
const compiled = WebAssembly.compile(module_bytes());

compiled.then(
  () => postMessage({ kind: 'ready' }),
  (error) => postMessage({ kind: 'failed', message: `The converter could not be loaded: ${error}` }));

// The Cheats folder after a run: every file by name, in name order.
function cheat_files(FS) {
  const files = new Map();
  if (!FS.analyzePath(cheats_folder).exists) {
    return files;
  }
  for (const name of FS.readdir(cheats_folder).sort()) {
    const path = `${cheats_folder}/${name}`;
    if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) {
      files.set(name, FS.readFile(path));
    }
  }
  return files;
}

// One file of the batch; `cheats` is the folder the files before it left,
// or null when none of them made it.
async function convert_one(file, index, cheats) {
  const output = [];
  let bytes_read = 0;
  let reported = 0;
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
      // A message per megabyte is enough for the bar, and cheap.
      if (bytes_read - reported >= 1 << 20 || bytes_read === file.size) {
        reported = bytes_read;
        postMessage({ kind: 'progress', index, bytes_read });
      }
    },
  });
  const { FS } = converter;
  FS.mkdir(input_folder);
  FS.mount(FS.filesystems.WORKERFS, { files: [file] }, input_folder);
  FS.mkdir(work_folder);
  if (cheats !== null) {
    FS.mkdir(cheats_folder);
    for (const [name, bytes] of cheats) {
      FS.writeFile(`${cheats_folder}/${name}`, bytes);
    }
  }
  FS.chdir(work_folder);
  const status = converter.callMain([`${input_folder}/${file.name}`]);
  const folder_made = FS.analyzePath(cheats_folder).exists;
  return { status, output: new Uint8Array(output), cheats: folder_made ? cheat_files(FS) : null };
}

// Files stored, not compressed: they stay on the user's machine, and storing
// takes a fraction of the time.
function zip_of(files) {
  const chunks = [];
  let failure = null;
  const zip = new fflate.Zip((error, chunk) => {
    if (error) {
      failure = error;
    } else {
      chunks.push(chunk);
    }
  });
  for (const [name, bytes] of files) {
    const entry = new fflate.ZipPassThrough(`Cheats/${name}`);
    zip.add(entry);
    entry.push(bytes, true);
  }
  zip.end();
  if (failure) {
    throw failure;
  }
  return new Blob(chunks, { type: 'application/zip' });
}

async function convert_batch(files) {
  let cheats = null;
  for (const [index, file] of files.entries()) {
    postMessage({ kind: 'file-start', index });
    const result = await convert_one(file, index, cheats);
    cheats = result.cheats;
    postMessage({ kind: 'file-done', index, status: result.status, output: result.output }, [result.output.buffer]);
  }
  const written = cheats === null ? new Map() : cheats;
  postMessage({
    kind: 'done',
    files: [...written].map(([name, bytes]) => ({ name, blob: new Blob([bytes]), size: bytes.length })),
    zip: written.size === 0 ? null : zip_of(written),
  });
}

onmessage = (event) => {
  convert_batch(event.data.files).catch((error) => postMessage({ kind: 'failed', message: String(error) }));
};
