// Cheats.zip, written here: the files stored as they are (they stay on the
// user's machine, and compressing 100 MB took longer than converting it),
// names in UTF-8, each file's bytes once in the zip and offered alone as a
// slice of it. A plain zip holds at most 65,535 files and 4 GiB; past that
// none is made and the files are offered alone.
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
// Returns the zip (null when a plain zip cannot hold them) and each file as
// a Blob of its own.
function zip_of_cheats(files, when = new Date()) {
  const dos_time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
  const dos_date = ((when.getFullYear() - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
  const encoder = new TextEncoder();
  const parts = [];
  const central = [];
  const places = [];
  let offset = 0;
  for (const [name, bytes] of files) {
    const path = encoder.encode(`Cheats/${name}`);
    const header = new DataView(new ArrayBuffer(46));
    // The fields a local header and a central one share, from "version needed" on.
    const shared = (view, at) => {
      view.setUint16(at, 10, true);  // version needed: 1.0, stored
      view.setUint16(at + 2, 0x0800, true);  // the name is UTF-8
      view.setUint16(at + 4, 0, true);  // stored
      view.setUint16(at + 6, dos_time, true);
      view.setUint16(at + 8, dos_date, true);
      view.setUint32(at + 10, crc32(bytes), true);
      view.setUint32(at + 14, bytes.length, true);
      view.setUint32(at + 18, bytes.length, true);
      view.setUint16(at + 22, path.length, true);
    };
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    shared(local, 4);
    header.setUint32(0, 0x02014b50, true);
    header.setUint16(4, 0x031e, true);  // made by: Unix, 3.0 (the mode below is a Unix mode)
    shared(header, 6);
    header.setUint32(38, 0o100644 << 16, true);  // a regular file, rw-r--r--
    header.setUint32(42, offset, true);
    central.push(header, path);
    parts.push(local, path, bytes);
    places.push({ name, start: offset + 30 + path.length, size: bytes.length });
    offset += 30 + path.length + bytes.length;
  }
  const central_size = central.reduce((sum, part) => sum + part.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, central_size, true);
  end.setUint32(16, offset, true);
  const fits = files.length <= 0xffff && offset + central_size <= 0xffffffff;
  if (!fits) {
    return { zip: null, files: files.map(([name, bytes]) => ({ name, blob: new Blob([bytes]), size: bytes.length })) };
  }
  const zip = new Blob([...parts, ...central, end], { type: 'application/zip' });
  return { zip, files: places.map(({ name, start, size }) => ({ name, blob: zip.slice(start, start + size), size })) };
}
