// The benchmark's floor of a folder's first run, in a worker made from a
// blob: each file read whole (arrayBuffer()), `in_flight` at a time, as the
// page reads ahead, and for each its share of `output_size` bytes (what the
// conversion writes for the folder, shared by the files' sizes) copied out
// at its size and handed over to the page, transferred, in bundles that
// leave within 30 ms of their first file, as the page's worker sends closed
// files. Nothing is done with the bytes: what a first run takes beyond this
// is the converter's own work and the page's.
const bundle_ms = 30;

function create_outbox() {
  const outbox = { files: [], timer: null };
  outbox.send = () => {
    clearTimeout(outbox.timer);
    outbox.timer = null;
    if (outbox.files.length > 0) {
      postMessage({ files: outbox.files }, outbox.files.map((file) => file.buffer));
      outbox.files = [];
    }
  };
  return outbox;
}

function hand_over(outbox, file) {
  outbox.files.push(file);
  outbox.timer ??= setTimeout(outbox.send, bundle_ms);
}

// The output's bytes due once `read` of the folder's `total` bytes are read.
const output_due = (output_size, read, total) => Math.floor(output_size * Math.min(1, read / total));

onmessage = async ({ data: { files, in_flight, output_size } }) => {
  const total = files.reduce((sum, file) => sum + file.size, 0);
  const outbox = create_outbox();
  let next = 0;
  let read = 0;
  let handed_over = 0;
  const read_on = async () => {
    while (next < files.length) {
      const file = files[next];
      next += 1;
      const bytes = new Uint8Array(await file.arrayBuffer());
      read += bytes.length;
      const due = output_due(output_size, read, total);
      const output = new Uint8Array(due - handed_over);
      for (let at = 0; at < output.length; at += bytes.length) {
        output.set(bytes.subarray(0, Math.min(bytes.length, output.length - at)), at);
      }
      handed_over = due;
      hand_over(outbox, output);
    }
  };
  await Promise.all(Array.from({ length: in_flight }, read_on));
  outbox.send();
  postMessage({ done: true });
};
postMessage({ ready: true });
