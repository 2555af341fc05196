// Cheats.zip, made on the page as the list of its parts: the zip's headers
// and, between them, the files' own chunks (byte arrays, or the Blobs the
// page stored a large file's bytes in while it was written), so that no
// file's bytes are copied on the way (each one's CRC-32 was taken as the
// converter wrote it). The browser joins the parts into a Blob when the zip
// is downloaded. The files are stored as they are (they stay on
// the user's machine, and compressing 100 MB took longer than converting
// it), names in UTF-8. A plain zip holds at most 65,535 files and 4 GiB;
// past that only the files are offered.

// A plain zip's limits, as the page says them.
export const zip_limits = { files: 0xffff, gibibytes: 4 };

const local_header_size = 30;
const central_header_size = 46;
const end_record_size = 22;
const encoder = new TextEncoder();
const path_in = (folder, name) => encoder.encode(`${folder}/${name}`);

// Whether `files` ({ name, size }) fit a plain zip, each below `folder`.
export function zip_fits(files, folder) {
  if (files.length > zip_limits.files) {
    return false;
  }
  const zip_size = files.reduce((sum, { name, size }) =>
    sum + local_header_size + central_header_size + 2 * path_in(folder, name).length + size, end_record_size);
  return zip_size <= 0xffffffff;
}

// `files`: { name, chunks, size, crc } in the order they go into the zip,
// below `folder`; `when` the time its entries are given. Returns the zip's
// parts, which make a valid zip where the files fit one (zip_fits).
export function zip_of_cheats(files, folder, when) {
  const dos_time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
  const dos_date = ((when.getFullYear() - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
  const entries = files.map((file) => ({ ...file, path: path_in(folder, file.name) }));
  const local_size = entries.reduce((sum, entry) => sum + local_header_size + entry.path.length, 0);
  const central_size = entries.reduce((sum, entry) => sum + central_header_size + entry.path.length, 0);
  // Every header in one array, each file's chunks between two of its views.
  const headers = new Uint8Array(local_size + central_size + end_record_size);
  const view = new DataView(headers.buffer);
  // The fields a local header and a central one share, from "version needed" on.
  const shared = (at, entry) => {
    view.setUint16(at, 10, true);  // version needed: 1.0, stored
    view.setUint16(at + 2, 0x0800, true);  // the name is UTF-8
    view.setUint16(at + 4, 0, true);  // stored
    view.setUint16(at + 6, dos_time, true);
    view.setUint16(at + 8, dos_date, true);
    view.setUint32(at + 10, entry.crc, true);
    view.setUint32(at + 14, entry.size, true);
    view.setUint32(at + 18, entry.size, true);
    view.setUint16(at + 22, entry.path.length, true);
  };
  const parts = [];
  let header_at = 0;  // in `headers`
  let zip_at = 0;  // in the zip
  for (const entry of entries) {
    entry.header_at = zip_at;
    view.setUint32(header_at, 0x04034b50, true);
    shared(header_at + 4, entry);
    headers.set(entry.path, header_at + local_header_size);
    const header_size = local_header_size + entry.path.length;
    parts.push(headers.subarray(header_at, header_at + header_size), ...entry.chunks);
    header_at += header_size;
    zip_at += header_size + entry.size;
  }
  const central_start = zip_at;
  const central_at = header_at;
  for (const entry of entries) {
    view.setUint32(header_at, 0x02014b50, true);
    view.setUint16(header_at + 4, 0x031e, true);  // made by: Unix, 3.0 (the mode below is a Unix mode)
    shared(header_at + 6, entry);
    view.setUint32(header_at + 38, 0o100644 << 16, true);  // a regular file, rw-r--r--
    view.setUint32(header_at + 42, entry.header_at, true);
    headers.set(entry.path, header_at + central_header_size);
    header_at += central_header_size + entry.path.length;
  }
  view.setUint32(header_at, 0x06054b50, true);
  view.setUint16(header_at + 8, entries.length, true);
  view.setUint16(header_at + 10, entries.length, true);
  view.setUint32(header_at + 12, central_size, true);
  view.setUint32(header_at + 16, central_start, true);
  parts.push(headers.subarray(central_at));
  return parts;
}
