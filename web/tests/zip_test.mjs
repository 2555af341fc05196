// The page's zip writer (zip.js) under node: its zips as `unzip -t` and
// Python's zipfile read them, both checking every CRC (names in UTF-8, an
// empty file, bytes above 0x7F, a file of several megabytes in many
// chunks), and no zip past 65,535 files.
//
//   node zip_test.mjs ZIP_JS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { plain_crc32 } from './page_inputs.mjs';

const context = vm.createContext({ TextEncoder, DataView, ArrayBuffer, Uint8Array, Date });
vm.runInContext(`${fs.readFileSync(process.argv[2], 'utf8')}\nthis.zip_of_cheats = zip_of_cheats;`, context);
const { zip_of_cheats } = context;
let failures = 0;
let checks = 0;

function check(holds, what) {
  checks += 1;
  if (!holds) {
    failures += 1;
    console.log(`FAILED ${what}`);
  }
}

let seed = 7;
const random_bytes = (length) => Uint8Array.from({ length }, () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed >> 16;
});

const every_byte = Uint8Array.from({ length: 1024 }, (_, index) => index % 256);

// A file cut into chunks of odd sizes, as the worker hands them over.
function file_of(name, bytes, chunk_size = 1 << 20) {
  const chunks = [];
  for (let at = 0; at < bytes.length; at += chunk_size) {
    chunks.push(bytes.slice(at, at + chunk_size));
  }
  return { name, chunks, size: bytes.length, crc: plain_crc32(bytes) };
}
const contents = [['Empty.dat', new Uint8Array(0)], ['Game One.dat', random_bytes(3 << 20)],
  ['Pokémon Ω.dat', new TextEncoder().encode('[0]\r\nName=Money \u00e9\u00ff\r\n')], ['Bytes.dat', every_byte]];
const files = contents.map(([name, bytes], index) => file_of(name, bytes, [1, 65537, 3, 7][index]));
const zip = zip_of_cheats(files);
const zip_bytes = new Uint8Array(await new Blob(zip.parts).arrayBuffer());
check(zip.fits, 'four files fit a plain zip');

// Both readers check every entry's CRC; Python also gives back each entry's
// bytes, in hex, by its name.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zip-test-'));
const zip_file = path.join(folder, 'Cheats.zip');
fs.writeFileSync(zip_file, zip_bytes);
const tested = spawnSync('unzip', ['-t', zip_file], { encoding: 'utf8', maxBuffer: 1 << 26 });
check(tested.status === 0 && tested.stdout.includes('No errors detected'), `unzip -t accepts it:\n${tested.stdout}${tested.error ?? ''}`);
const python = spawnSync('python3', ['-c', 'import json, sys, zipfile\n' +
  'with zipfile.ZipFile(sys.argv[1]) as z:\n' +
  '  assert z.testzip() is None\n' +
  '  print(json.dumps({i.filename: z.read(i).hex() for i in z.infolist()}))', zip_file], { encoding: 'utf8', maxBuffer: 1 << 26 });
const read_back = python.status === 0 ? JSON.parse(python.stdout) : {};
check(python.status === 0, `Python's zipfile reads it: ${python.stderr}${python.error ?? ''}`);
for (const [name, bytes] of contents) {
  check(read_back[`Cheats/${name}`] === Buffer.from(bytes).toString('hex'), `Python reads ${name}'s bytes under its UTF-8 name`);
}
fs.rmSync(folder, { recursive: true, force: true });

const many = Array.from({ length: 65536 }, (_, index) => file_of(`${index}.dat`, new Uint8Array([index & 255])));
check(!zip_of_cheats(many).fits, '65,536 files are no plain zip');
check(zip_of_cheats(many.slice(0, 65535)).fits, '65,535 files are');

console.log(`${checks - failures} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
