// The benchmark's floor of a large file's first run, in a worker made from
// a blob: the file read as the page's worker reads it (a stream into two
// buffers of our own, taking turns, the next read asked for as soon as one
// is given) and, in step with the read, `output_size` bytes (what the
// conversion writes) copied into chunks of 4 MiB, each transferred to the
// page once full; the page stores them and gives their buffers back. Nothing
// is done with the bytes, so that what a first run takes beyond this is the
// converter's own work and the page's.
//
// In Chromium a read into a buffer of one's own has been seen never to
// settle: a read that gives nothing for 5 s is given up, the rest of the
// file is read by a plain stream, and the stall is told with the result.
const buffer_size = 4 << 20;
const chunk_size = 4 << 20;
const spare_chunks = [];

function plain_reader(blob) {
  const reader = blob.stream().getReader();
  return { read: () => reader.read() };
}

async function read_within(reader, view, stall_ms) {
  let timer = null;
  const stalled = new Promise((resolve) => {
    timer = setTimeout(() => resolve(null), stall_ms);
  });
  try {
    return await Promise.race([reader.read(view), stalled]);
  } finally {
    clearTimeout(timer);
  }
}

// Resolves each call to { done, value } as a stream's reader does; `stalls`
// counts the reads given up.
function file_reader(file, stall_ms) {
  const stream = file.stream().getReader({ mode: 'byob' });
  const buffers = [new ArrayBuffer(buffer_size), new ArrayBuffer(buffer_size)];
  const state = { at: 0, reads: 0, stalls: 0, fallback: null, next: null };
  const read_one = async () => {
    if (state.fallback) {
      return state.fallback.read();
    }
    const turn = state.reads % 2;
    state.reads += 1;
    const result = await read_within(stream, new Uint8Array(buffers[turn]), stall_ms);
    if (result === null) {
      state.stalls += 1;
      stream.cancel().catch(() => {});
      state.fallback = plain_reader(file.slice(state.at));
      return state.fallback.read();
    }
    if (!result.done) {
      buffers[turn] = result.value.buffer;
    }
    return result;
  };
  return {
    state,
    async read() {
      const result = await (state.next ?? read_one());
      state.next = null;
      if (!result.done) {
        state.at += result.value.length;
        if (state.at < file.size) {
          state.next = read_one();
        }
      }
      return result;
    },
  };
}

// Copies `count` bytes into the output's chunks, taking them from `slice`
// (again from its start when it is shorter); a full chunk goes to the page.
function write(output, slice, count) {
  let left = count;
  while (left > 0) {
    if (output.chunk === null) {
      output.chunk = spare_chunks.pop() ?? new Uint8Array(chunk_size);
      output.used = 0;
    }
    const taken = Math.min(left, slice.length, output.chunk.length - output.used);
    output.chunk.set(slice.subarray(0, taken), output.used);
    output.used += taken;
    left -= taken;
    if (output.used === output.chunk.length) {
      postMessage({ chunk: output.chunk }, [output.chunk.buffer]);
      output.chunk = null;
    }
  }
}

async function read_and_store(file, output_size) {
  const reader = file_reader(file, 5000);
  const output = { chunk: null, used: 0, written: 0 };
  const filler = new Uint8Array(64 << 10);
  let read = 0;
  for (let result = await reader.read(); !result.done; result = await reader.read()) {
    read += result.value.length;
    // The output grows with the input, as the conversion's does.
    const due = Math.floor(output_size * Math.min(1, read / file.size));
    write(output, result.value, due - output.written);
    output.written = due;
    if (read >= file.size) {
      break;
    }
  }
  write(output, filler, output_size - output.written);
  const last = output.chunk === null ? null : output.chunk.subarray(0, output.used);
  postMessage({ done: true, last, stalls: reader.state.stalls }, last === null ? [] : [last.buffer]);
}

onmessage = ({ data }) => {
  if (data.spare) {
    spare_chunks.push(data.spare);
  } else {
    read_and_store(data.files[0], data.output_size);
  }
};
postMessage({ ready: true });
