// The page's zip writer (zip.js) under node: its CRC-32 against the plain
// byte-at-a-time one at every length around its eight-byte steps, its zips
// as fflate and `unzip -t` read them (names in UTF-8, an empty file, a file
// of several megabytes), where each file stands, and no zip past 65,535 files.
//
//   node zip_test.mjs ZIP_JS
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { unzipSync } from 'fflate';

const context = vm.createContext({ TextEncoder, Blob, DataView, ArrayBuffer, Int32Array, Uint8Array, Date });
vm.runInContext(`${fs.readFileSync(process.argv[2], 'utf8')}\nthis.crc32 = crc32; this.zip_of_cheats = zip_of_cheats;`,
  context);
const { crc32, zip_of_cheats } = context;
let failures = 0;
let checks = 0;

function check(holds, what) {
  checks += 1;
  if (!holds) {
    failures += 1;
    console.log(`FAILED ${what}`);
  }
}

function plain_crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit += 1) {
      crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    }
  }
  return (crc ^ 0xffffffff) >>> 0;
}

let seed = 7;
const random_bytes = (length) => Uint8Array.from({ length }, () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed >> 16;
});

check(crc32(new TextEncoder().encode('123456789')) === 0xcbf43926, 'CRC-32 of "123456789" is CBF43926');
for (let length = 0; length <= 40; length += 1) {
  const bytes = random_bytes(length);
  check(crc32(bytes) === plain_crc32(bytes), `CRC-32 of ${length} bytes is the plain one's`);
}
const all_ones = new Uint8Array(1000).fill(255);
check(crc32(all_ones) === plain_crc32(all_ones), 'CRC-32 of bytes with the high bit set is the plain one\'s');

const files = [['Empty.dat', new Uint8Array(0)], ['Game One.dat', random_bytes(3 << 20)],
  ['Pokémon Ω.dat', new TextEncoder().encode('[0]\r\nName=Money\r\n')]];
const { bytes: zip_bytes, fits, files: offered } = zip_of_cheats(files);
check(fits, 'three files fit a plain zip');
const read_back = unzipSync(zip_bytes);
check(JSON.stringify(Object.keys(read_back)) === JSON.stringify(files.map(([name]) => `Cheats/${name}`)),
  `fflate reads the entries in order: ${Object.keys(read_back).join(', ')}`);
for (const [index, [name, bytes]] of files.entries()) {
  check(Buffer.compare(Buffer.from(read_back[`Cheats/${name}`] ?? []), Buffer.from(bytes)) === 0,
    `fflate reads ${name}'s bytes`);
  const { start, size } = offered[index];
  check(offered[index].name === name && size === bytes.length &&
    Buffer.compare(Buffer.from(zip_bytes.subarray(start, start + size)), Buffer.from(bytes)) === 0,
    `${name} stands in the zip where it is offered alone`);
}

const unzip = spawnSync('unzip', ['-v'], { encoding: 'utf8' });
if (unzip.status === 0) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zip-test-'));
  fs.writeFileSync(path.join(folder, 'Cheats.zip'), zip_bytes);
  const tested = spawnSync('unzip', ['-t', 'Cheats.zip'], { cwd: folder, encoding: 'utf8' });
  check(tested.status === 0 && tested.stdout.includes('No errors detected'), `unzip -t accepts it:\n${tested.stdout}`);
  const listed = spawnSync('unzip', ['-Z1', 'Cheats.zip'], { cwd: folder, encoding: 'utf8' });
  check(listed.stdout.includes('Cheats/Pokémon Ω.dat'), `unzip reads the UTF-8 name:\n${listed.stdout}`);
  fs.rmSync(folder, { recursive: true, force: true });
} else {
  console.log('unzip is not installed: the zip is read by fflate only');
}

const many = Array.from({ length: 65536 }, (_, index) => [`${index}.dat`, new Uint8Array([index & 255])]);
const too_many = zip_of_cheats(many);
check(!too_many.fits && too_many.files.length === 65536 &&
  too_many.bytes[too_many.files[65535].start] === 255, '65,536 files are no plain zip, and each can still be offered alone');
check(zip_of_cheats(many.slice(0, 65535)).fits, '65,535 files are');
check(unzipSync(zip_of_cheats(many.slice(0, 65535)).bytes)['Cheats/65534.dat'][0] === 65534 % 256,
  'fflate reads the last of 65,535 files');

console.log(`${checks - failures} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
