// Cheats.zip, written here into one array: the files stored as they are
// (they stay on the user's machine, and compressing 100 MB took longer than
// converting it), names in UTF-8. Each file is offered alone as a slice of
// the zip: one Blob for a batch, whatever its number of files (in Chromium a
// Blob or an object URL for each of 20,000 files took 20 s). A plain zip
// holds at most 65,535 files and 4 GiB; past that the array is no valid zip
// and only the slices are offered.
'use strict';

// CRC-32 eight bytes at a time: table k gives a byte's CRC followed by k
// zero bytes. Four times the speed of a byte at a time.
const crc_tables = (() => {
  const tables = [new Int32Array(256)];
  for (let byte = 0; byte < 256; byte += 1) {
    let crc = byte;
    for (let bit = 0; bit < 8; bit += 1) {
      crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    }
    tables[0][byte] = crc;
  }
  for (let k = 1; k < 8; k += 1) {
    tables.push(new Int32Array(256));
    for (let byte = 0; byte < 256; byte += 1) {
      const before = tables[k - 1][byte];
      tables[k][byte] = (before >>> 8) ^ tables[0][before & 255];
    }
  }
  return tables;
})();

function crc32(bytes) {
  const [t0, t1, t2, t3, t4, t5, t6, t7] = crc_tables;
  const whole = bytes.length - (bytes.length % 8);
  let crc = -1;
  let at = 0;
  for (; at < whole; at += 8) {
    const low = crc ^ (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24));
    crc = t7[low & 255] ^ t6[(low >>> 8) & 255] ^ t5[(low >>> 16) & 255] ^ t4[low >>> 24] ^
      t3[bytes[at + 4]] ^ t2[bytes[at + 5]] ^ t1[bytes[at + 6]] ^ t0[bytes[at + 7]];
  }
  for (; at < bytes.length; at += 1) {
    crc = t0[(crc ^ bytes[at]) & 255] ^ (crc >>> 8);
  }
  return (crc ^ -1) >>> 0;
}

// `files`: [name, bytes] in the order they go into the zip, below "Cheats/".
// Returns the zip's bytes, whether they are a valid zip, and where each
// file's bytes stand in them.
function zip_of_cheats(files, when = new Date()) {
  const dos_time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
  const dos_date = ((when.getFullYear() - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
  const encoder = new TextEncoder();
  const entries = files.map(([name, bytes]) => ({ name, bytes, path: encoder.encode(`Cheats/${name}`) }));
  const central_size = entries.reduce((sum, entry) => sum + 46 + entry.path.length, 0);
  const central_start = entries.reduce((sum, entry) => sum + 30 + entry.path.length + entry.bytes.length, 0);
  const zip = new Uint8Array(central_start + central_size + 22);
  const view = new DataView(zip.buffer);
  // The fields a local header and a central one share, from "version needed" on.
  const shared = (at, entry) => {
    view.setUint16(at, 10, true);  // version needed: 1.0, stored
    view.setUint16(at + 2, 0x0800, true);  // the name is UTF-8
    view.setUint16(at + 4, 0, true);  // stored
    view.setUint16(at + 6, dos_time, true);
    view.setUint16(at + 8, dos_date, true);
    view.setUint32(at + 10, entry.crc, true);
    view.setUint32(at + 14, entry.bytes.length, true);
    view.setUint32(at + 18, entry.bytes.length, true);
    view.setUint16(at + 22, entry.path.length, true);
  };
  let at = 0;
  for (const entry of entries) {
    entry.crc = crc32(entry.bytes);
    entry.header_at = at;
    view.setUint32(at, 0x04034b50, true);
    shared(at + 4, entry);
    zip.set(entry.path, at + 30);
    entry.start = at + 30 + entry.path.length;
    zip.set(entry.bytes, entry.start);
    at = entry.start + entry.bytes.length;
  }
  for (const entry of entries) {
    view.setUint32(at, 0x02014b50, true);
    view.setUint16(at + 4, 0x031e, true);  // made by: Unix, 3.0 (the mode below is a Unix mode)
    shared(at + 6, entry);
    view.setUint32(at + 38, 0o100644 << 16, true);  // a regular file, rw-r--r--
    view.setUint32(at + 42, entry.header_at, true);
    zip.set(entry.path, at + 46);
    at += 46 + entry.path.length;
  }
  view.setUint32(at, 0x06054b50, true);
  view.setUint16(at + 8, entries.length, true);
  view.setUint16(at + 10, entries.length, true);
  view.setUint32(at + 12, central_size, true);
  view.setUint32(at + 16, central_start, true);
  return {
    bytes: zip,
    fits: entries.length <= 0xffff && zip.length <= 0xffffffff,
    files: entries.map((entry) => ({ name: entry.name, start: entry.start, size: entry.bytes.length })),
  };
}
