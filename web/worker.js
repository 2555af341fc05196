// The conversion runs here, off the page's thread, on the files of a batch
// one after the other, as the command line would run on each in turn in one
// working folder. For each file a fresh converter module is created, the
// Cheats folder of the files before it is laid into it, the file is mounted
// (and read in slices as the converter asks, never whole), and the converter
// runs as `mess2pelagon /input/<name>` in the working folder /work.
// The page gets each file's console bytes and exit status, and at the end
// the Cheats folder and Cheats.zip.
//
// The page makes this worker from its own text: createConverter (the
// module's glue), zip_of_cheats (zip.js) and converter_wasm_base64 (the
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

// MEMFS grows a file by an eighth at a time once it passes a megabyte,
// copying it each time: a 100 MB output was copied about 8 times over.
// Doubling copies it about twice in all.
function grow_by_doubling(FS) {
  const memfs = FS.filesystems.MEMFS;
  memfs.expandFileStorage = (node, needed) => {
    const capacity = node.contents ? node.contents.length : 0;
    if (capacity >= needed) {
      return;
    }
    const old_contents = node.contents;
    node.contents = new Uint8Array(Math.max(needed, capacity * 2, 256));
    if (node.usedBytes > 0) {
      node.contents.set(old_contents.subarray(0, node.usedBytes), 0);
    }
  };
}

// WORKERFS reads the file in the converter's 256 KiB blocks, each through a
// FileReaderSync of its own, and in Chromium that took over a second for
// 200 MB. The input is read here in slices of 16 MiB instead, and the
// converter's blocks are cut from the slice in hand; the file is still never
// held whole.
function read_in_large_slices(FS, path, file) {
  const slice_size = 16 << 20;
  const reader = new FileReaderSync();
  let slice_start = 0;
  let slice = new Uint8Array(0);
  const { node } = FS.lookupPath(path);
  node.stream_ops = {
    ...node.stream_ops,
    read: (stream, buffer, offset, length, position) => {
      let copied = 0;
      while (copied < length && position + copied < file.size) {
        const at = position + copied;
        if (at < slice_start || at >= slice_start + slice.length) {
          slice_start = at;
          try {
            slice = new Uint8Array(reader.readAsArrayBuffer(file.slice(at, at + Math.max(slice_size, length))));
          } catch {
            // A file that can no longer be read (moved, deleted) is a read
            // error to the converter, which says so as the program would.
            throw new FS.ErrnoError(29);  // EIO
          }
        }
        const count = Math.min(length - copied, slice_start + slice.length - at);
        buffer.set(slice.subarray(at - slice_start, at - slice_start + count), offset + copied);
        copied += count;
      }
      return copied;
    },
  };
}

// The Cheats folder after a run: every file by name, in name order. The
// module is dropped after the run, so its files' bytes are taken, not copied.
function cheat_files(FS) {
  const files = new Map();
  if (!FS.analyzePath(cheats_folder).exists) {
    return files;
  }
  for (const name of FS.readdir(cheats_folder).sort()) {
    const path = `${cheats_folder}/${name}`;
    if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) {
      const { node } = FS.lookupPath(path);
      files.set(name, node.contents ? node.contents.subarray(0, node.usedBytes) : new Uint8Array(0));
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
  grow_by_doubling(FS);
  FS.mkdir(input_folder);
  FS.mount(FS.filesystems.WORKERFS, { files: [file] }, input_folder);
  read_in_large_slices(FS, `${input_folder}/${file.name}`, file);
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

async function convert_batch(files) {
  let cheats = null;
  for (const [index, file] of files.entries()) {
    postMessage({ kind: 'file-start', index });
    const result = await convert_one(file, index, cheats);
    cheats = result.cheats;
    postMessage({ kind: 'file-done', index, status: result.status, output: result.output }, [result.output.buffer]);
  }
  const { bytes, fits, files: written } = zip_of_cheats(cheats === null ? [] : [...cheats]);
  postMessage({ kind: 'done', zip: new Blob([bytes], { type: 'application/zip' }), zip_fits: fits, files: written });
}

onmessage = (event) => {
  convert_batch(event.data.files).catch((error) => postMessage({ kind: 'failed', message: String(error) }));
};
