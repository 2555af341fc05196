// The page's zip writer (zip.js) under node: its zips as `unzip -t` and
// Python's zipfile read them, both checking every CRC (names in UTF-8, an
// empty file, bytes above 0x7F, a file of several megabytes in many
// chunks), and no zip past 65,535 files.
//
//   node zip_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { zip_fits, zip_of_cheats } from '../zip.js';
import { plain_crc32 } from '../fixtures/page_inputs.mjs';

let seed = 7;
const random_bytes = (length) => Uint8Array.from({ length }, () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed >> 16;
});

// A file cut into chunks of odd sizes, as the worker hands them over.
function file_of(name, bytes, chunk_size = 1 << 20) {
  const chunks = [];
  for (let at = 0; at < bytes.length; at += chunk_size) {
    chunks.push(bytes.slice(at, at + chunk_size));
  }
  return { name, chunks, size: bytes.length, crc: plain_crc32(bytes) };
}

test('unzip -t and Python read every entry through its CRC, under its UTF-8 name', async (t) => {
  const contents = [['Empty.dat', new Uint8Array(0)], ['Game One.dat', random_bytes(3 << 20)],
    ['Pokémon Ω.dat', new TextEncoder().encode('[0]\r\nName=Money \u00e9\u00ff\r\n')],
    ['Bytes.dat', Uint8Array.from({ length: 1024 }, (_, index) => index % 256)]];
  const files = contents.map(([name, bytes], index) => file_of(name, bytes, [1, 65537, 3, 7][index]));
  assert.ok(zip_fits(files, 'Cheats'), 'four files fit a plain zip');
  const parts = zip_of_cheats(files, 'Cheats', new Date(2026, 11, 15, 14, 30, 10));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zip-test-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const zip_file = path.join(folder, 'Cheats.zip');
  fs.writeFileSync(zip_file, new Uint8Array(await new Blob(parts).arrayBuffer()));

  const tested = spawnSync('unzip', ['-t', zip_file], { encoding: 'utf8', maxBuffer: 1 << 26 });
  assert.equal(tested.status, 0, `unzip -t: ${tested.stdout}${tested.error ?? ''}`);
  assert.match(tested.stdout, /No errors detected/);
  const python = spawnSync('python3', ['-c', 'import json, sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1]) as z:\n' +
    '  assert z.testzip() is None\n' +
    '  print(json.dumps({i.filename: [z.read(i).hex(), list(i.date_time)] for i in z.infolist()}))', zip_file], { encoding: 'utf8', maxBuffer: 1 << 26 });
  assert.equal(python.status, 0, `Python's zipfile: ${python.stderr}${python.error ?? ''}`);
  assert.deepEqual(JSON.parse(python.stdout),
    Object.fromEntries(contents.map(([name, bytes]) => [`Cheats/${name}`,
      [Buffer.from(bytes).toString('hex'), [2026, 12, 15, 14, 30, 10]]])), 'each entry, dated as the time given');
});

test('a plain zip holds at most 65,535 files', () => {
  const many = Array.from({ length: 65536 }, (_, index) => file_of(`${index}.dat`, new Uint8Array([index & 255])));
  assert.equal(zip_fits(many, 'Cheats'), false, '65,536 files are no plain zip');
  assert.equal(zip_fits(many.slice(0, 65535), 'Cheats'), true, '65,535 files are');
  // Headers and names count too: a file that fits alone no longer does with them.
  const headers = 30 + 46 + 2 * 'Cheats/big.dat'.length + 22;
  assert.equal(zip_fits([{ name: 'big.dat', size: 2 ** 32 - 1 - headers }], 'Cheats'), true);
  assert.equal(zip_fits([{ name: 'big.dat', size: 2 ** 32 - headers }], 'Cheats'), false);
});
