// The benchmark's read floor of a folder's files, in a worker made from a
// blob: each file read whole (arrayBuffer()), `in_flight` at a time, as the
// page reads ahead; it says 'read' when all are.
onmessage = async ({ data: { files, in_flight } }) => {
  let next = 0;
  const read_on = async () => {
    while (next < files.length) {
      const file = files[next];
      next += 1;
      await file.arrayBuffer();
    }
  };
  await Promise.all(Array.from({ length: in_flight }, read_on));
  postMessage('read');
};
