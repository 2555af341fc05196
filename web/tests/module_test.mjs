// The page's WebAssembly module under node, driven by the worker's own
// platform layer and feeding loop (web/platform_feed.js), on the conversion
// table of the end-to-end tests (printed by conversion_cases_json from the
// same C++ table): each case's input, with LF and with CR LF line ends, and
// handed over in slices of 1, 7 and 1 MiB bytes, must leave exactly the
// expected Cheats folder, with status 0 and no message. One module serves
// every case, as one serves a batch on the page. Then: a batch in which a
// later file replaces an earlier one's section and sees the folder made
// before it, a read error, and every CRC against one computed a byte at a time.
// The account table (conversion_cases_json accounts) checks each account the
// module gives against the one the core's own tests expect, and against the
// one the native program writes with --report=json: one document, which the
// page reads whichever home wrote it.
//
//   node module_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM NATIVE_PROGRAM
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { convert_input, core_functions, core_test_functions, create_batch, create_web_converter, take_back_chunk }
  from '../platform_feed.js';
import { plain_crc32, slices_of } from '../fixtures/page_inputs.mjs';

const [web_folder, cases_program, native_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const table = (...words) => JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program, ...words],
  { maxBuffer: 1 << 28 }));
const cases = table();
const account_cases = table('accounts');
const converter = await create_web_converter(createConverter);
const { vocabulary } = converter;

const joined = (chunks) => Buffer.concat(chunks.map((chunk) => Buffer.from(chunk.buffer, chunk.byteOffset, chunk.length)));
const text_of = (bytes) => Buffer.from(bytes).toString('latin1');

// A batch whose closed files are kept by name, a later one replacing an
// earlier one, as the page keeps them.
function new_batch() {
  const files = new Map();
  const batch = create_batch((file) => files.set(file.name, file));
  return { batch, files };
}

// The account the native program writes for `bytes` with --report=json, in
// a working folder of its own.
function native_account(bytes) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mess2pelagon-module-'));
  try {
    fs.writeFileSync(path.join(work, 'input.xml'), bytes);
    const run = spawnSync(native_program, ['--report=json', 'input.xml'], { cwd: work, encoding: 'utf8' });
    assert.equal(run.error, undefined, 'the native program ran');
    assert.ok(run.stderr.endsWith('}\n'), 'one JSON document and a line feed');
    return JSON.parse(run.stderr);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// The folder as the native tests write it: "Cheats/" once made, each file
// by its path; paths and contents in hex. Each file's size and CRC must be
// its bytes'.
function tree_of({ batch, files }) {
  const tree = {};
  if (batch.folder_made) {
    tree[Buffer.from('Cheats/').toString('hex')] = '';
  }
  for (const [name, file] of files) {
    const content = joined(file.chunks);
    assert.equal(content.length, file.size, `the size of ${name}`);
    assert.equal(file.crc, plain_crc32(content), `the CRC of ${name}`);
    tree[Buffer.from(`Cheats/${name}`).toString('hex')] = content.toString('hex');
  }
  return tree;
}

// Every function the module exports is named once, among those the page
// calls or those only its tests call, and each name there is exported.
test('the module exports exactly the functions the page and its tests name', () => {
  const exported = Object.keys(converter.module).filter((key) => key.startsWith('_web_') &&
    typeof converter.module[key] === 'function').map((key) => key.slice('_web_'.length)).sort();
  assert.deepEqual(exported, [...core_functions, ...core_test_functions].sort());
});

test('the conversion table, with LF and CR LF, in slices of 1, 7 and 1 MiB bytes', async (t) => {
  assert.ok(cases.length > 0, 'the table has cases');
  for (const conversion_case of cases) {
    await t.test(conversion_case.name, async () => {
      for (const [variant, input] of conversion_case.inputs.entries()) {
        for (const slice_size of [1, 7, 1 << 20]) {
          const kept = new_batch();
          const where = `${variant === 0 ? 'LF' : 'CR LF'}, slices of ${slice_size}`;
          // Slices of one byte convert without the account, as a driver may.
          const result = await convert_input(converter, kept.batch, { name: 'input.xml' }, slices_of(Buffer.from(input, 'hex'), slice_size),
            () => {}, slice_size !== 1);
          assert.equal(result.account === null, slice_size === 1, where);
          assert.deepEqual([result.exit_status, text_of(result.output)], [0, ''], where);
          assert.deepEqual(tree_of(kept), conversion_case.tree, where);
        }
      }
    });
  }
});

test('the account table, with LF and CR LF, in slices of 7 and 1 MiB bytes', async (t) => {
  assert.ok(account_cases.length > 0, 'the table has cases');
  for (const account_case of account_cases) {
    await t.test(account_case.name, async () => {
      for (const [variant, input] of account_case.inputs.entries()) {
        for (const slice_size of [7, 1 << 20]) {
          const where = `${variant === 0 ? 'LF' : 'CR LF'}, slices of ${slice_size}`;
          const bytes = Buffer.from(input, 'hex');
          const { exit_status, account } = await convert_input(converter, new_batch().batch,
            { name: 'input.xml', size: bytes.length }, slices_of(bytes, slice_size));
          assert.equal(exit_status, account_case.exit_status, where);
          const counts = ['lines', 'sections', 'files', 'cheats', 'cheats_before_section', 'run_script_actions', 'pairs'];
          assert.deepEqual(counts.map((count) => account[count]), counts.map((count) => account_case[count]), where);
          assert.deepEqual(Object.keys(account.findings), vocabulary.findings, `every kind, by the core's names, ${where}`);
          for (const kind of vocabulary.findings) {
            const found = account.findings[kind];
            const expected = account_case.findings[kind];
            if (!expected) {
              assert.equal(found.count, 0, `${kind}, ${where}`);
              continue;
            }
            const [first] = found.first;
            assert.deepEqual([found.count, first.line, Buffer.from(first.text, 'latin1').toString('hex'), first.earlier_line,
              first.cause, first.text_cut], [expected.count, expected.line, expected.text, expected.earlier_line,
              expected.cause, expected.text_cut], `${kind}, ${where}`);
            assert.equal(found.first.length, Math.min(found.count, 3), `${kind}, ${where}`);
          }
          if (account.findings.input_ended_at_end_mark.count > 0) {
            assert.equal(account.end_mark_offset, bytes.indexOf(0x1a), where);
            assert.equal(account.bytes_after_end_mark, bytes.length - bytes.indexOf(0x1a) - 1, where);
          }
          assert.equal(account.outcome, account_case.exit_status === 0 ? 'converted' : 'section_not_created', where);
          if (slice_size === 7) {
            // The page adds what only a batch and the input's size can say.
            const { bytes_after_end_mark, web_page } = account;
            assert.deepEqual({ ...native_account(bytes), bytes_after_end_mark, web_page }, account,
              `the native program's --report=json, ${where}`);
          }
        }
      }
    });
  }
});

// The second file sees the folder the first made, replaces its section "A"
// and adds two whose names are not UTF-8 and become one name here (the
// later replaces the earlier); the third cannot create "a/b" and keeps what
// it completed.
test('a batch: later sections replace earlier files, a name refused ends only its file', async () => {
  const kept = new_batch();
  const encode = (text) => Buffer.from(text, 'latin1');
  const results = [];
  const accounts = [];
  for (const [index, input] of ['<cheat desc="-= A =-"/>\n<cheat desc="first">\n',
    '<cheat desc="-= A =-"/>\n<cheat desc="second \xe9\xff">\n<cheat desc="-= B\xe9 =-"/>\n<cheat desc="one">\n' +
      '<cheat desc="-= B\xff =-"/>\n<cheat desc="two">\n',
    '<cheat desc="-= C =-"/>\n<cheat desc="-= a/b =-"/>\n<cheat desc="-= D =-"/>\n'].entries()) {
    const { exit_status, output, account } = await convert_input(converter, kept.batch, { name: `${index}.xml` },
      slices_of(encode(input), 5));
    results.push([exit_status, text_of(output)]);
    accounts.push(account);
  }
  // The converter, through the page's platform layer, finds what replaced
  // a file of its own input, names it writes alike among them; what
  // replaced an earlier input's is the page's to tell (page_state.js).
  assert.equal(accounts[1].findings.section_replaced.count, 1);
  assert.equal(accounts[1].findings.section_replaced.first[0].earlier_line, 3);
  assert.equal(accounts[1].findings.section_name_not_utf8.count, 2);
  assert.equal(accounts[2].findings.section_file_not_created.first[0].cause, 'name_holds_slash');
  assert.equal(accounts[2].outcome, 'section_not_created');
  assert.deepEqual([accounts[2].findings.section_not_reached.count, accounts[2].findings.section_not_reached.first[0].line],
    [1, 3], 'D, behind the refused name, is counted and not made');
  assert.deepEqual(results, [[0, ''], [0, ''],
    [1, 'Cannot create output cheat files.\nManually create a "Cheats" folder and try again\n']]);
  assert.deepEqual([...kept.files.keys()].sort(), ['A.dat', 'B\ufffd.dat', 'C.dat']);
  assert.deepEqual(joined(kept.files.get('A.dat').chunks), encode('[0]\r\nName=second \xe9\xff\r\n0=Off\r\n'),
    'the later section replaces the earlier, its bytes kept');
  assert.equal(joined(kept.files.get('B\ufffd.dat').chunks).toString(), '[0]\r\nName=two\r\n0=Off\r\n',
    'of two names that become one, the later section is kept');
  tree_of(kept);
});

// A cheat file's own cheats, and those of them that write nothing, read
// from its bytes: each cheat begins "[N]" and its name, and one that writes
// something holds "1=On," before the next begins (an On line left
// unended runs into the next cheat's "[N]").
function cheats_in_dat(bytes) {
  const blocks = text_of(bytes).split(/\[\d+\]\r\nName=/).slice(1);
  return { cheats: blocks.length, idle: blocks.filter((block) => !block.includes('\r\n1=On,')).length };
}

// Each file as closed says how many cheats it holds and how many do
// nothing: held against its own bytes, for every case of both tables and
// for sections whose last cheat lacks its end, the one the account judges
// only after the file is closed.
test('each cheat file\'s cheats, and those that do nothing, as its bytes hold them', async () => {
  const pair = '<script state="run">\n<action>XXXXXXXX1F0123=05</action>\n</script>\n';
  const mixed = ['<cheat desc="-= All idle =-"/>\n<cheat desc="a">\n</cheat>\n<cheat desc="b">\n',
    '<cheat desc="-= Some idle =-"/>\n', `<cheat desc="c">\n${pair}</cheat>\n<cheat desc="d">\n</cheat>\n`,
    `<cheat desc="e">\n${pair}`, '<cheat desc="-= Empty =-"/>\n', '<cheat desc="-= Last open \u00e9 =-"/>\n',
    `<cheat desc="f">\n${pair}<cheat desc="g">\n`].join('');
  const inputs = [...cases.map((conversion_case) => conversion_case.inputs[0]),
    ...account_cases.map((account_case) => account_case.inputs[0]), Buffer.from(mixed).toString('hex')];
  let files_seen = 0;
  for (const input of inputs) {
    const kept = new_batch();
    await convert_input(converter, kept.batch, { name: 'input.xml' }, slices_of(Buffer.from(input, 'hex'), 7));
    for (const [name, file] of kept.files) {
      const expected = cheats_in_dat(joined(file.chunks));
      assert.deepEqual({ cheats: file.cheats, idle: file.idle_cheats }, expected, `${name} of ${input.slice(0, 60)}`);
      files_seen += 1;
    }
  }
  assert.ok(files_seen > cases.length, `${files_seen} files checked`);
  const kept = new_batch();
  await convert_input(converter, kept.batch, { name: 'mixed.xml' }, slices_of(Buffer.from(mixed), 1 << 20));
  assert.deepEqual(Object.fromEntries([...kept.files].map(([name, file]) => [name, [file.cheats, file.idle_cheats]])), {
    'All idle.dat': [2, 2], 'Some idle.dat': [3, 1], 'Empty.dat': [0, 0], 'Last open \u00e9.dat': [2, 1] });
});

test('a web page is told by its first bytes, past a byte order mark and blanks, in any case', async () => {
  const cases_of_start = [
    ['<!DOCTYPE html>\n<html>', true], ['<!doctype HTML><title>x</title>', true], ['\ufeff \r\n\t<html lang="en">', true],
    ['<HTML>', true], ['<html', true], ['\n'.repeat(3000) + '<html>', true],
    ['<htmlx>', false], ['<?xml version="1.0"?>\n<mamecheat>', false], ['<cheat desc="-= <html> =-"/>', false],
    ['x<html>', false], ['', false], ['<!DOCTYPE htm', false], ['\u00a0<html>', false],
  ];
  for (const [start, expected] of cases_of_start) {
    const { account } = await convert_input(converter, new_batch().batch, { name: 'start.xml' },
      slices_of(Buffer.from(start), 1 << 20));
    assert.equal(account.web_page, expected, JSON.stringify(start));
    assert.equal(account.findings.input_is_web_page.count, expected ? 1 : 0, JSON.stringify(start));
  }
  // As the page hands a file over: its first bytes in slices of one.
  const { account } = await convert_input(converter, new_batch().batch, { name: 'page.xml' },
    slices_of(Buffer.from('\ufeff<!DOCTYPE html>\n<html><body>&lt;cheat desc=&quot;-= A =-&quot;/&gt;</body></html>\n'), 1));
  assert.equal(account.web_page, true);
  assert.equal(account.files, 0);
});

// What the native program prints and answers for `arguments`, in an empty
// working folder of its own.
function native_run(...arguments_given) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mess2pelagon-module-'));
  try {
    const run = spawnSync(native_program, arguments_given, { cwd: work });
    assert.equal(run.error, undefined, 'the native program ran');
    return { exit_status: run.status, output: run.stdout.toString('latin1') };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// A file of which not even the first slice can be read (deleted or moved
// since it was chosen) is one the program could not open: its words and
// exit status for a file that is not there, and an account that says so.
test('an input whose first read fails is one that could not be opened, said as the program says it', async () => {
  const name = 'Dossier/ünreadable.xml';
  for (const with_account of [true, false]) {
    const kept = new_batch();
    const failing = async () => {
      throw new Error('NotReadableError');
    };
    const { exit_status, output, account } = await convert_input(converter, kept.batch, { name }, failing, () => {},
      with_account);
    assert.deepEqual({ exit_status, output: text_of(output) }, native_run(name), `with_account: ${with_account}`);
    assert.equal(text_of(output), `Error opening input XML file ${Buffer.from(name).toString('latin1')}\n`);
    assert.equal(kept.files.size, 0);
    if (with_account) {
      assert.equal(account.outcome, 'input_not_opened');
      assert.deepEqual([account.lines, account.stopped_at, account.findings.input_empty.count], [0, null, 0]);
    }
  }
});

test('a read error after the first slice: its message names the input, the section begun is closed', async () => {
  const kept = new_batch();
  let served = 0;
  const failing = async () => {
    served += 1;
    if (served > 1) {
      throw new Error('NotReadableError');
    }
    return Buffer.from('<cheat desc="-= R =-"/>\n<cheat desc="x">\n');
  };
  const { exit_status, output } = await convert_input(converter, kept.batch, { name: 'Dossier/ünreadable.xml' }, failing);
  assert.deepEqual([exit_status, Buffer.from(output).toString()], [1, 'Error reading input XML file Dossier/ünreadable.xml\n']);
  assert.equal(joined(kept.files.get('R.dat')?.chunks ?? []).toString(), '[0]\r\nName=x\r\n0=Off\r\n');
});

// As the worker hands them to the page: each full chunk as it fills, its
// buffer transferred (so gone from the module's side), the rest at close.
// The page copies each chunk into a Blob and gives its buffer back, to be
// written again: a buffer given back too soon, or taken twice, would show
// as bytes of one chunk in another.
for (const gives_back of [false, true]) {
  test(`a large file handed over a chunk at a time, each transferred${gives_back ? ', copied and given back,' : ''} ` +
    'is whole and in order', async () => {
    const text = Buffer.from(`<cheat desc="-= Large =-"/>\n${'<cheat desc="x\u00e9">\n'.repeat(1000000)}`, 'utf8');
    const kept = new_batch();
    await convert_input(converter, kept.batch, { name: 'kept.xml' }, slices_of(text, 1 << 20));
    const handed = [];
    const given_back = new Set();
    let reused = 0;
    let closed = null;
    const streamed = create_batch((file) => {
      closed = file;
    }, (id, chunk) => {
      reused += given_back.has(chunk) ? 1 : 0;
      const received = structuredClone(chunk, { transfer: [chunk.buffer] });
      handed.push({ id, chunk: gives_back ? received.slice() : received });
      if (gives_back) {
        received.fill(0x55);
        given_back.add(received);
        take_back_chunk(converter, received);
      }
    });
    const { exit_status } = await convert_input(converter, streamed, { name: 'streamed.xml' }, slices_of(text, 1 << 20));
    assert.equal(exit_status, 0);
    assert.ok(handed.length >= 8 && handed.every(({ id, chunk }) => id === closed.id && chunk.length > 0),
      `${handed.length} chunks handed over, none empty`);
    assert.ok(gives_back ? reused >= 3 : reused === 0, `${reused} of ${handed.length} chunks written again`);
    const whole = joined([...handed.map(({ chunk }) => chunk), ...closed.chunks]);
    assert.equal(whole.length, closed.size);
    assert.ok(whole.equals(joined(kept.files.get('Large.dat').chunks)), 'the same bytes as kept whole');
    assert.equal(closed.crc, plain_crc32(whole));
  });
}

// The CRC that the platform layer took as the bytes arrived must be the file's.
test('every byte value in a description, in 256 KiB slices, keeps its CRC', async () => {
  const kept = new_batch();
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
  const { exit_status } = await convert_input(converter, kept.batch, { name: 'bytes.xml' }, slices_of(Buffer.from(text, 'latin1'), 256 << 10));
  assert.equal(exit_status, 0);
  assert.ok(kept.files.get('Bytes.dat')?.size > 500000, 'every byte value converts');
  tree_of(kept);
});
