// The converter's platform layer on the web, and the loop that feeds it: the
// worker runs it in the page, the module's test under node.
//
// One module serves a whole batch. Each file's conversion is started afresh
// and handed the file's bytes a slice at a time, as they are read, straight
// into the converter's own input space. A batch keeps the Cheats folder as
// the converter sees it: whether it has been made, and the files it has
// open. Each file, once closed, goes whole to the batch's `on_closed` in
// chunks, with its CRC-32, taken as its bytes arrived; whoever keeps the
// files lets a later one of the same name replace it, as on disk. Each
// conversion also gives its account: what it read
// and what in it needs a look (src/account/account.h names its parts).

// A section name that is not UTF-8 cannot keep its bytes in a browser's file
// name: each stray byte becomes U+FFFD.
const utf8_decoder = new TextDecoder('utf-8');
const latin1 = (bytes) => String.fromCharCode(...bytes);

// A file's bytes go into chunks that double in size up to 4 MiB: fewer
// buffers to make and hand over than one for each of the converter's
// writes. Each full chunk goes to `hand_over` at once. Whoever stores a
// full chunk's bytes elsewhere can give its buffer back (take_back_chunk):
// fresh memory costs a page fault at each page's first touch, which makes
// copying into new chunks slower than into used ones (docs/speed.md).
const first_chunk_size = 64 << 10;
const largest_chunk_size = 4 << 20;
const spare_chunks_kept = 8;

function take_spare_chunk(spare_chunks, size) {
  const at = spare_chunks.findLastIndex((chunk) => chunk.length === size);
  return at < 0 ? null : spare_chunks.splice(at, 1)[0];
}

function keep_spare_chunk(spare_chunks, chunk) {
  if (spare_chunks.filter((spare) => spare.length === chunk.length).length < spare_chunks_kept) {
    spare_chunks.push(chunk);
  }
}

// A file's last chunk, as it is handed over: a chunk mostly unused (the
// whole of a small file) is copied out at its size, and its buffer kept for
// the next file, so that a folder of small files neither holds a first
// chunk's 64 KiB for each of its files nor makes a fresh one for each.
function last_chunk(file, spare_chunks) {
  if (file.chunk_used > file.chunk.length / 2) {
    return file.chunk.subarray(0, file.chunk_used);
  }
  const copied = file.chunk.slice(0, file.chunk_used);
  keep_spare_chunk(spare_chunks, file.chunk);
  return copied;
}

function append(file, bytes, hand_over, spare_chunks) {
  let at = 0;
  while (at < bytes.length) {
    if (file.chunk === null || file.chunk_used === file.chunk.length) {
      // Sized before the full one is handed over: handed to the page, its
      // buffer is gone from here.
      const next_size = file.chunk === null ? first_chunk_size : Math.min(file.chunk.length * 2, largest_chunk_size);
      if (file.chunk !== null) {
        hand_over(file.chunk);
      }
      file.chunk = take_spare_chunk(spare_chunks, next_size) ?? new Uint8Array(next_size);
      file.chunk_used = 0;
    }
    const count = Math.min(bytes.length - at, file.chunk.length - file.chunk_used);
    file.chunk.set(bytes.subarray(at, at + count), file.chunk_used);
    file.chunk_used += count;
    at += count;
  }
}

// Takes back a full chunk that `on_chunk` was given, once its bytes are
// stored elsewhere: the converter writes later files' bytes into it.
export function take_back_chunk(converter, chunk) {
  if (chunk.length === largest_chunk_size) {
    keep_spare_chunk(converter.spare_chunks, chunk);
  }
}

// The Cheats folder of a batch of conversions, in which each file is
// converted in turn, as the program would run on each in one working folder.
// `on_opened({ id, name, line, windows })` hears of each file as the
// converter opens it, `line` its section separator's, `windows` how Windows
// would take its name: { refusal, part, key }, by the core's names for why
// Windows refuses a name ('none' when it takes it), the part of the name
// that makes it refuse, and the name as Windows compares names;
// `on_closed({ id, name, chunks, size, crc, read, cheats, idle_cheats })`
// receives each as it is closed:
// `cheats` how many it holds and `idle_cheats` how many of them write
// nothing. With `on_chunk(id, chunk)`, each full chunk of a file goes there
// while the file is written, and `chunks` holds only the rest: the page
// stores a large file's bytes while the converter goes on. Whoever keeps
// the files lets a later one of the same name replace an earlier one, as
// on disk.
export function create_batch(on_closed, on_chunk = null, on_opened = () => {}) {
  return { folder_made: false, on_opened, on_closed, on_chunk, open_files: new Map(), next_handle: 0, messages: [] };
}

// The module's functions this layer calls (src/entries/web_entry.cpp), each
// named once, as `core.NAME` for the export web_NAME; and those only its
// tests call. The module's test holds the two lists to what it exports.
export const core_functions = ['input_name', 'input_name_capacity', 'start', 'input_space', 'input_room', 'add_input',
  'finish_input', 'input_not_opened', 'exit_status', 'account_json', 'account_json_length', 'read_lines',
  'read_sections', 'read_cheats', 'vocabulary_json', 'vocabulary_json_length'];
export const core_test_functions = ['bytes_to_show', 'shown_bytes', 'shown_bytes_length'];

function core_of(module) {
  return Object.fromEntries(core_functions.map((name) => {
    const call = module[`_web_${name}`];
    if (typeof call !== 'function') {
      throw new Error(`the converter lacks its function web_${name}`);
    }
    return [name, call];
  }));
}

// What the conversion under way has read so far: after Stop, no account
// comes, and the page says this instead.
const read_so_far = (core) => ({ lines: core.read_lines(), sections: core.read_sections(), cheats: core.read_cheats() });

// The functions the module's platform layer calls (src/platform/platform_web.cpp),
// over the batch being converted, each with what it needs: a file opened
// with its separator's line; closed with its CRC-32 (taken by the module,
// faster than JavaScript's, on the bytes in its memory), its
// cheats, those that write nothing, and what had been read. Every view
// they are given points into the module's memory and is copied at once.
// None calls back into the module.
function platform_of(current, spare_chunks) {
  return {
    create_output(path, line, windows) {
      const batch = current.batch;
      // The converter forms "<folder>/<name>.dat"; a name that could reach
      // elsewhere never gets this far.
      const prefix = `${current.output_folder}/`;
      if (!batch.folder_made || latin1(path.subarray(0, prefix.length)) !== prefix) {
        return -1;
      }
      const handle = batch.next_handle;
      batch.next_handle += 1;
      const name = utf8_decoder.decode(path.subarray(prefix.length));
      const file = { name, chunks: [], size: 0, chunk: null, chunk_used: 0 };
      file.hand_over = batch.on_chunk ? (chunk) => batch.on_chunk(handle, chunk) : (chunk) => file.chunks.push(chunk);
      batch.open_files.set(handle, file);
      batch.on_opened({ id: handle, name, line, windows: { refusal: latin1(windows.refusal),
        part: utf8_decoder.decode(windows.part), key: utf8_decoder.decode(windows.folded) } });
      return handle;
    },
    write_file(handle, bytes) {
      const file = current.batch.open_files.get(handle);
      if (!file) {
        return false;
      }
      append(file, bytes, file.hand_over, spare_chunks);
      file.size += bytes.length;
      return true;
    },
    close_file(handle, { crc, cheats, idle_cheats, read }) {
      const batch = current.batch;
      const file = batch.open_files.get(handle);
      if (!file) {
        return false;
      }
      batch.open_files.delete(handle);
      if (file.chunk_used > 0) {
        file.chunks.push(last_chunk(file, spare_chunks));
      }
      batch.on_closed({ id: handle, name: file.name, chunks: file.chunks, size: file.size, crc, read, cheats,
        idle_cheats });
      return true;
    },
    make_directory(path) {
      if (latin1(path) === current.output_folder) {
        current.batch.folder_made = true;
      }
    },
    print(bytes) {
      current.batch.messages.push(bytes.slice());
    },
  };
}

const text_at = (module, start, length) => utf8_decoder.decode(module.HEAPU8.subarray(start, start + length));

// Creates the module (createConverter, its glue) with the platform layer
// calling into whichever batch is being converted. `vocabulary` holds the
// core's names (src/views/vocabulary_json.h): the folder the files go into,
// and the names of every finding, cause, outcome and action form.
export async function create_web_converter(createConverter, options = {}) {
  const current = { batch: null, output_folder: '' };
  const spare_chunks = [];
  const platform = platform_of(current, spare_chunks);
  const module = await createConverter({ ...options, platform });
  const core = core_of(module);
  const vocabulary = JSON.parse(text_at(module, core.vocabulary_json(), core.vocabulary_json_length()));
  current.output_folder = vocabulary.output_folder;
  return { module, core, current, spare_chunks, vocabulary };
}

function joined(messages) {
  const output = new Uint8Array(messages.reduce((sum, message) => sum + message.length, 0));
  let at = 0;
  for (const message of messages) {
    output.set(message, at);
    at += message.length;
  }
  return output;
}

// The account of one input, assembled here alone: the module's (its JSON,
// src/views/account_json.h, keyed by the core's names; line texts as strings of
// one character per byte, the JSON being ASCII) and what only the input's
// size tells (the bytes after a 0x1A, which the converter never reads).
function account_of({ module, core }, input_size) {
  const account = JSON.parse(text_at(module, core.account_json(), core.account_json_length()));
  const ended_at_mark = account.findings.input_ended_at_end_mark.count > 0;
  // A web page saved in a cheat file's place is the core's finding.
  const web_page = account.findings.input_is_web_page.count > 0;
  return { ...account, web_page,
    bytes_after_end_mark: ended_at_mark && input_size !== null ? input_size - account.end_mark_offset - 1 : 0 };
}

// Converts one input into `batch`'s folder, read by `next_slice` (resolves
// to a Uint8Array, or null at its end; rejects when the input cannot be
// read: at once, as the program's input that could not be opened). `input`
// is { name, size }: the name messages give it, and its size in bytes where
// known (else null). `on_read(count, read)` hears of each
// slice taken, and what was read so far ({ lines, sections, cheats }).
// Resolves to the exit status, the bytes printed and, unless `with_account`
// is false, the account: counts, the outcome, and each kind of finding by
// the core's name for it, with its count and first lines.
export async function convert_input(converter, batch, input, next_slice, on_read = () => {}, with_account = true) {
  const { name, size = null } = input;
  const { module, core, current } = converter;
  current.batch = batch;
  batch.messages = [];
  const encoded = new TextEncoder().encode(name).subarray(0, core.input_name_capacity() - 1);
  const name_at = core.input_name();
  module.HEAPU8.set(encoded, name_at);
  module.HEAPU8[name_at + encoded.length] = 0;
  core.start(with_account);
  let ended = false;
  let first_slice = true;
  while (!ended) {
    let slice = null;
    try {
      slice = await next_slice();
    } catch {
      // A file that cannot be read at all (deleted, moved) is one the
      // program could not open, and says so in its words.
      ended = (first_slice ? core.input_not_opened() : core.finish_input(true)) !== 0;
      break;
    }
    first_slice = false;
    if (slice === null) {
      ended = core.finish_input(false) !== 0;
      break;
    }
    for (let at = 0; at < slice.length && !ended;) {
      const count = Math.min(core.input_room(), slice.length - at);
      module.HEAPU8.set(slice.subarray(at, at + count), core.input_space());
      at += count;
      ended = core.add_input(count) !== 0;
    }
    on_read(slice.length, read_so_far(core));
  }
  return { exit_status: core.exit_status(), output: joined(batch.messages),
    account: with_account ? account_of(converter, size) : null };
}
