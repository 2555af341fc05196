// What the page's tests share: their inputs, written into a scratch folder,
// the native program's run on them, a zip read back through its CRCs, the
// CRC-32 as it is defined, a bit at a time, and an input handed over in slices.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

export function plain_crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) {
      crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// An input handed to the converter `size` bytes at a time, as the worker's
// reader gives it: each call resolves to the next slice, then to null.
export function slices_of(bytes, size) {
  let at = 0;
  return async () => {
    if (at >= bytes.length) {
      return null;
    }
    const slice = bytes.subarray(at, at + size);
    at += size;
    return slice;
  };
}

// The files that stopped with an error first, each part in the batch's
// order, as the page lists them.
const errors_first = (runs) => [...runs.filter((run) => run.status !== 0), ...runs.filter((run) => run.status === 0)];

// The native program run on `inputs` in turn in one fresh working folder:
// each run's status and messages (errors first), and the Cheats folder at
// the end, its names as a browser keeps them (a byte that is not UTF-8
// becomes U+FFFD).
export function run_native_batch(native_program, scratch, inputs) {
  const work = fs.mkdtempSync(path.join(scratch, 'native-'));
  const runs = inputs.map((input) => {
    const run = spawnSync(native_program, [input], { cwd: work });
    return { name: path.basename(input), status: run.status, messages: run.stdout.toString() };
  });
  const files = {};
  const cheats = path.join(work, 'Cheats');
  for (const name of fs.existsSync(cheats) ? fs.readdirSync(cheats, { encoding: 'buffer' }) : []) {
    files[`Cheats/${new TextDecoder().decode(name)}`] = fs.readFileSync(Buffer.concat([Buffer.from(`${cheats}/`), name]));
  }
  return { runs: errors_first(runs), files };
}

// A zip as a reader that checks every CRC reads it (Python's zipfile), each
// entry by its name; a damaged zip reads as one entry that says so.
export function read_zip_checked(scratch, zip) {
  const file = path.join(scratch, `read-${Date.now()}.zip`);
  fs.writeFileSync(file, zip);
  const python = spawnSync('python3', ['-c', 'import json, sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1]) as z:\n' +
    '  print(json.dumps({i.filename: z.read(i).hex() for i in z.infolist()}))', file], { encoding: 'utf8', maxBuffer: 1 << 30 });
  fs.rmSync(file);
  if (python.status !== 0) {
    return { [`damaged zip: ${python.stderr.trim().split('\n').at(-1)}`]: new Uint8Array() };
  }
  return Object.fromEntries(Object.entries(JSON.parse(python.stdout)).map(([name, hex]) => [name, Buffer.from(hex, 'hex')]));
}

export const same_files = (a, b) => Object.keys(a).length === Object.keys(b).length &&
  Object.keys(a).every((name) => b[name] !== undefined && Buffer.compare(Buffer.from(a[name]), Buffer.from(b[name])) === 0);

// The inputs, written into `scratch`: a batch of three (the second replaces
// a section of the first, the third ends in "Cannot create"), two of every
// byte value, and three that are no cheat files.
export function write_inputs(scratch) {
  const cheat = (description, actions) => `  <cheat desc="${description}">\n    <script state="run">\n` +
    actions.map((action) => `      <action>XXXXXXXX${action}</action>\n`).join('') + '    </script>\n  </cheat>\n';
  const batch_inputs = [
    ['one.xml', '<cheat desc="-= Shared =-"/>\n' + cheat('Lives', ['1F0123=05']) +
      '<cheat desc="-= First =-"/>\n' + cheat('Time', ['2A00=63'])],
    ['two.xml', '<cheat desc="-= Shared =-"/>\n' + cheat('Lives (replaced)', ['1F0123=09', '1F0124=01']) +
      '<cheat desc="-= Pokémon =-"/>\n' + cheat('Money', ['C0DE=FF'])],
    ['three.xml', '<cheat desc="-= Third =-"/>\n' + cheat('Power', ['00FF=10']) +
      '<cheat desc="-= a/b =-"/>\n' + cheat('Never written', ['0001=01'])],
  ].map(([name, text]) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, text);
    return file;
  });
  // What real cheat files hold: descriptions with every byte value (LF, CR
  // and 0x1A only as line ends and the end), section names in UTF-8 and not,
  // CR LF, a lone CR, lines over 1,023 bytes, and 0x1A with text behind it.
  const every_byte = Buffer.from([...Array(256).keys()].filter((byte) => ![0x0a, 0x0d, 0x1a, 0x22].includes(byte)));
  const bytes_inputs = [
    ['bytes.xml', Buffer.concat([Buffer.from('<cheat desc="-= Pok\u00e9mon \u65e5\u672c =-"/>\r\n', 'utf8'),
      Buffer.from('<cheat desc="'), every_byte, Buffer.from('">\r\n<script state="run">\r\n<action>XXXXXXXX1F=05</action>\r\n'),
      Buffer.from('</script>\r\n</cheat>\r\n<cheat desc="-= Caf\xe9 \xff =-"/>\n', 'latin1'),
      Buffer.from(`<cheat desc="lone\rCR ${'x'.repeat(1500)}">\n<cheat desc="\xe9\xe8">\n`, 'latin1'),
      Buffer.from('\x1a<cheat desc="-= Never =-"/>\n', 'latin1')])],
    ['bytes-2.xml', Buffer.concat([Buffer.from('<cheat desc="-= \u00c9t\u00e9 =-"/>\n<cheat desc="', 'utf8'), every_byte,
      Buffer.from('">\n')])],
  ].map(([name, bytes]) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, bytes);
    return file;
  });
  // Not cheat files at all: empty, not XML, and 0x1A before a separator.
  const odd_inputs = [['empty.xml', ''], ['not-xml.xml', 'Just some text.\n'],
    ['end-of-text.xml', '\x1a<cheat desc="-= Hidden =-"/>\n']].map(([name, text]) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, text);
    return file;
  });
  return { batch_inputs, bytes_inputs, odd_inputs };
}

// An expression to evaluate in the page: presses "Download Cheats.zip" and
// resolves to the zip it offers, in base64, taken from the Blob the page
// hands to URL.createObjectURL; no download is started.
export const offered_zip_script = `(async () => {
  const make_url = URL.createObjectURL;
  const click = HTMLAnchorElement.prototype.click;
  let offered = null;
  URL.createObjectURL = (blob) => {
    if (blob.type === 'application/zip') {
      offered = blob;
    }
    return make_url.call(URL, blob);
  };
  HTMLAnchorElement.prototype.click = () => {};
  try {
    document.getElementById('zip').click();
  } finally {
    URL.createObjectURL = make_url;
    HTMLAnchorElement.prototype.click = click;
  }
  const bytes = new Uint8Array(await offered.arrayBuffer());
  let text = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(text);
})()`;
