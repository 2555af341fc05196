// The page's WebAssembly module under node, driven by the worker's own
// platform layer and feeding loop (web/conversion.js), on the conversion
// table of the end-to-end tests (printed by conversion_cases_json from the
// same C++ table): each case's input, with LF and with CR LF line ends, and
// handed over in slices of 1, 7 and 1 MiB bytes, must leave exactly the
// expected Cheats folder, with status 0 and no message. One module serves
// every case, as one serves a batch on the page. Then: a batch in which a
// later file replaces an earlier one's section and sees the folder made
// before it, a read error, and every CRC against one computed a byte at a time.
//
//   node module_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM CONVERSION_JS
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { plain_crc32 } from './page_inputs.mjs';

const [web_folder, cases_program, conversion_js] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const { create_web_converter, convert_input } = new Function(
  `${fs.readFileSync(conversion_js, 'utf8')}\nreturn { create_web_converter, convert_input };`)();
const cases = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program], { maxBuffer: 1 << 28 }));

let failures = 0;
function check(holds, what) {
  if (!holds) {
    failures += 1;
    console.log(`FAILED ${what}`);
  }
}

const new_batch = () => ({ folder_made: false, files: new Map(), messages: [], on_closed(file) { this.files.set(file.name, file); } });
const joined = (chunks) => Buffer.concat(chunks.map((chunk) => Buffer.from(chunk.buffer, chunk.byteOffset, chunk.length)));

function slices_of(bytes, size) {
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

// The folder as the native tests write it: "Cheats/" once made, each file
// by its path; paths and contents in hex.
function tree_of(batch) {
  const tree = {};
  if (batch.folder_made) {
    tree[Buffer.from('Cheats/').toString('hex')] = '';
  }
  for (const [name, file] of batch.files) {
    const content = joined(file.chunks);
    check(content.length === file.size && plain_crc32(content) === file.crc, `the size and CRC of ${name}`);
    tree[Buffer.from(`Cheats/${name}`).toString('hex')] = content.toString('hex');
  }
  return tree;
}

const sorted = (tree) => JSON.stringify(Object.keys(tree).sort().map((key) => [key, tree[key]]));
const converter = await create_web_converter(createConverter);

let runs = 0;
for (const conversion_case of cases) {
  for (const [variant, input] of conversion_case.inputs.entries()) {
    for (const slice_size of [1, 7, 1 << 20]) {
      const batch = new_batch();
      const status = await convert_input(converter, batch, 'input.xml', slices_of(Buffer.from(input, 'hex'), slice_size));
      const found = tree_of(batch);
      runs += 1;
      const where = `${conversion_case.name} (${variant === 0 ? 'LF' : 'CR LF'}, slices of ${slice_size})`;
      check(status === 0 && batch.messages.length === 0,
        `${where}: status ${status}, output ${JSON.stringify(joined(batch.messages).toString())}`);
      check(sorted(found) === sorted(conversion_case.tree),
        `${where}:\n  expected ${sorted(conversion_case.tree)}\n  found    ${sorted(found)}`);
    }
  }
}

// A batch: the second file sees the folder the first made, replaces its
// section "A" and adds two whose names are not UTF-8 and become one name
// here (the later replaces the earlier); the third cannot create "a/b" and
// keeps what it completed.
{
  const batch = new_batch();
  const encode = (text) => Buffer.from(text, 'latin1');
  const statuses = [];
  for (const input of ['<cheat desc="-= A =-"/>\n<cheat desc="first">\n',
    '<cheat desc="-= A =-"/>\n<cheat desc="second \xe9\xff">\n<cheat desc="-= B\xe9 =-"/>\n<cheat desc="one">\n' +
      '<cheat desc="-= B\xff =-"/>\n<cheat desc="two">\n',
    '<cheat desc="-= C =-"/>\n<cheat desc="-= a/b =-"/>\n<cheat desc="-= D =-"/>\n']) {
    statuses.push(await convert_input(converter, batch, 'x.xml', slices_of(encode(input), 5)));
  }
  check(JSON.stringify(statuses) === '[0,0,1]', `the batch's statuses: ${JSON.stringify(statuses)}`);
  check(JSON.stringify([...batch.files.keys()].sort()) === JSON.stringify(['A.dat', 'B\ufffd.dat', 'C.dat']),
    `the batch's files: ${JSON.stringify([...batch.files.keys()])}`);
  check(joined(batch.files.get('A.dat').chunks).equals(encode('[0]\r\nName=second \xe9\xff\r\n0=Off\r\n')),
    'the later section replaces the earlier, its bytes kept');
  check(joined(batch.files.get('B\ufffd.dat').chunks).toString() === '[0]\r\nName=two\r\n0=Off\r\n',
    'of two names that become one, the later section is kept');
  check(joined(batch.messages).toString() === 'Cannot create output cheat files.\nManually create a "Cheats" folder and try again\n',
    `the third file's message: ${JSON.stringify(joined(batch.messages).toString())}`);
}

// A read error after the first slice: the message names the input, status 1,
// and the section begun is closed with what it had.
{
  const batch = new_batch();
  let served = 0;
  const failing = async () => {
    served += 1;
    if (served > 1) {
      throw new Error('NotReadableError');
    }
    return Buffer.from('<cheat desc="-= R =-"/>\n<cheat desc="x">\n');
  };
  const status = await convert_input(converter, batch, 'Dossier/ünreadable.xml', failing);
  check(status === 1 && joined(batch.messages).toString() === 'Error reading input XML file Dossier/ünreadable.xml\n',
    `a read error: status ${status}, ${JSON.stringify(joined(batch.messages).toString())}`);
  check(joined(batch.files.get('R.dat')?.chunks ?? []).toString() === '[0]\r\nName=x\r\n0=Off\r\n',
    'the section begun before the read error is closed with what it had');
}

// Every byte value in a description, in 256 KiB slices: the CRC that the
// platform layer took as the bytes arrived must be the file's.
{
  const batch = new_batch();
  let text = '<cheat desc="-= Bytes =-"/>\n';
  let description = '';
  for (let byte = 0; byte < 256; byte += 1) {
    if (![0x0a, 0x0d, 0x1a, 0x22].includes(byte)) {
      description += String.fromCharCode(byte);
    }
  }
  for (let round = 0; round < 2000; round += 1) {
    text += `<cheat desc="${description}">\n`;
  }
  const status = await convert_input(converter, batch, 'bytes.xml', slices_of(Buffer.from(text, 'latin1'), 256 << 10));
  check(status === 0 && batch.files.get('Bytes.dat')?.size > 500000, 'every byte value converts');
  tree_of(batch);
}

console.log(`${runs} conversions of the table; ${failures === 0 ? 'all gave exactly the expected files' : `${failures} checks failed`}`);
process.exit(failures === 0 && runs > 0 ? 0 : 1);
