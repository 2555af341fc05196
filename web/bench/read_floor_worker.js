// The benchmark's read floor of one file, in a worker made from a blob: the
// fastest plain read of the file by one way a worker can read it (a stream,
// the same read into a buffer of its own, arrayBuffer() slices,
// FileReaderSync). A reader with a buffer of its own ("byob") allocates
// nothing per read; in Chromium such a read has been seen never to settle,
// so each read has 5 s, and one that does not settle is told as stalled.
onmessage = async ({ data: { file, way } }) => {
  const start = performance.now();
  let total = 0;
  if (way === 'stream') {
    const reader = file.stream().getReader();
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      total += part.value.length;
    }
  } else if (way === 'byob') {
    const reader = file.stream().getReader({ mode: 'byob' });
    let buffer = new ArrayBuffer(4 << 20);
    while (total < file.size) {
      let timer = null;
      const stalled = new Promise((resolve) => {
        timer = setTimeout(() => resolve(null), 5000);
      });
      const part = await Promise.race([reader.read(new Uint8Array(buffer)), stalled]);
      clearTimeout(timer);
      if (part === null || part.done) {
        postMessage({ stalled_at: total });
        return;
      }
      total += part.value.length;
      buffer = part.value.buffer;
    }
    reader.cancel();
  } else if (way === 'slices') {
    for (let at = 0; at < file.size; at += 16 << 20) {
      total += (await file.slice(at, at + (16 << 20)).arrayBuffer()).byteLength;
    }
  } else {
    const reader = new FileReaderSync();
    for (let at = 0; at < file.size; at += 16 << 20) {
      total += reader.readAsArrayBuffer(file.slice(at, at + (16 << 20))).byteLength;
    }
  }
  postMessage({ seconds: (performance.now() - start) / 1000, total });
};
