// The page's state under node, driven as the page drives it (fixtures/
// page_run.mjs): the worker's loop on real files, each message through
// `update`, Stop and "convert the rest" as the person gives them. For a
// table of batches whose files meet, every number the page says (the top
// line, each file's counts) is held against Cheats.zip as a reader that
// checks every CRC reads it, and the zip against the native program's run
// of the same files in one folder.
//
//   node state_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { create_web_converter } from '../conversion.js';
import { state_counts, state_heading } from '../file_state.js';
import { entries_a_page, from_person } from '../page_state.js';
import { read_zip_checked, run_native_batch, same_files } from '../fixtures/page_inputs.mjs';
import { create_page_run, run_batch } from '../fixtures/page_run.mjs';

const [web_folder, native_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const converter = await create_web_converter(createConverter);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'state-test-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

const latin1 = (text) => Buffer.from(text, 'latin1');
const pair = '<script state="run">\n<action>XXXXXXXX1F0123=05</action>\n</script>\n';
const cheat = (description, writes = true) => `<cheat desc="${description}">\n${writes ? pair : ''}</cheat>\n`;
const section = (name) => `<cheat desc="-= ${name} =-"/>\n`;

// A .dat file's cheats, and those that write nothing, read from its bytes.
function cheats_in_dat(bytes) {
  const blocks = latin1('').toString.call(Buffer.from(bytes), 'latin1').split(/\[\d+\]\r\nName=/).slice(1);
  return { cheats: blocks.length, idle: blocks.filter((block) => !block.includes('\r\n1=On,')).length };
}

async function zip_of(state) {
  const bytes = Buffer.from(await new Blob(state.result.zip_parts).arrayBuffer());
  return read_zip_checked(scratch, bytes);
}

function native_of(inputs) {
  const folder = fs.mkdtempSync(path.join(scratch, 'inputs-'));
  const paths = inputs.map(([name, bytes]) => {
    const file = path.join(folder, name);
    fs.writeFileSync(file, bytes);
    return file;
  });
  return run_native_batch(native_program, scratch, paths);
}

const number = (text) => Number(text.replaceAll(',', ''));

// Every number of the result said as the zip holds it: the top line's
// cheat files, cheats and those that do nothing, the files listed, and
// each file's own counts, which add up to the same.
function assert_numbers_are_the_zips(state, zip) {
  const in_zip = Object.values(zip).map(cheats_in_dat);
  const zip_counts = { files: in_zip.length, cheats: in_zip.reduce((sum, { cheats }) => sum + cheats, 0),
    idle: in_zip.reduce((sum, { idle }) => sum + idle, 0) };
  const { status, result } = state;
  const said = /(?:^|\. |Ready: )([\d,]+) cheat files?, ([\d,]+) cheats?(?: \(([\d,]+) of them will do nothing in Pelagon\))?\./
    .exec(status);
  const one_file = /^Made ([\d,]+) cheat files?, but /.exec(status);
  const completed = /The ([\d,]+) cheat files? completed before/.exec(status);
  assert.ok(said || one_file || completed, `the top line counts the cheat files: ${status}`);
  if (said) {
    assert.deepEqual({ files: number(said[1]), cheats: number(said[2]), idle: number(said[3] ?? '0') }, zip_counts,
      `the top line: ${status}`);
  } else if (one_file) {
    assert.equal(number(one_file[1]), zip_counts.files, status);
  }
  if (completed) {
    assert.equal(number(completed[1]), zip_counts.files, status);
  }
  assert.deepEqual(result.cheat_files.map(({ name }) => `Cheats/${name}`), Object.keys(zip).sort());
  const kept = result.outcomes.reduce((sum, { kept: of }) => ({ files: sum.files + of.files_kept,
    cheats: sum.cheats + of.cheats_kept, idle: sum.idle + of.idle_kept }), { files: 0, cheats: 0, idle: 0 });
  assert.deepEqual(kept, zip_counts, 'each file\'s kept cheat files and cheats add up to the zip\'s');
  for (const outcome of result.outcomes) {
    const counts = state_counts(outcome);
    const files_said = /^([\d,]+) cheat files?, ([\d,]+) cheats?/.exec(counts);
    if (files_said) {
      assert.deepEqual([number(files_said[1]), number(files_said[2])], [outcome.kept.files_kept, outcome.kept.cheats_kept],
        `${outcome.name}: ${counts}`);
    }
  }
}

const shared = [
  ['a.xml', latin1(section('Shared Game') + cheat('Lives') + cheat('Time') + section('Only A') + cheat('Ammo'))],
  ['b.xml', latin1(section('Shared Game') + cheat('Lives \xe9\xff'))],
];
const twice = [['Twice.xml', latin1(section('Twice') + cheat('First') + section('Twice') + cheat('Second'))]];
const before_section = [['early.xml', latin1(cheat('Infinite lives') + cheat('Invincible', false) + section('Game') +
  cheat('Ammo'))]];
const refused = [['refused.xml', latin1(section('C') + cheat('One') + section('a/b') + cheat('Two') + section('D') +
  cheat('Three'))]];
const dots = [['dots.xml', latin1(section('..') + cheat('Lives \xff\x00') + section('.hidden \xe9') + cheat('Time'))]];

// What each batch says: its top line, and each file's state and heading.
const batches = [
  { name: 'two files with a section of one name', inputs: shared,
    top: '2 files: 1 with cheats left out, 1 ready. 2 cheat files, 2 cheats. 2 files need a look: a.xml, b.xml.',
    files: [['a.xml', 'part_kept', 'Part kept: 2 of its 3 cheats are not in the result', '1 cheat file, 1 cheat kept'],
      ['b.xml', 'ready', 'Ready', '1 cheat file, 1 cheat']],
    said: { 'a.xml': /Shared Game\.dat of line 1, replaced by b\.xml, line 1\. Rename one of the two sections/,
      'b.xml': /line 1 \(Shared Game\.dat\) replaced the file of a\.xml, line 1\./ } },
  { name: 'one file naming a section twice', inputs: twice,
    top: 'Part kept: 1 of its 2 cheats is not in the result. Ready: 1 cheat file, 1 cheat. See below what needs a look.',
    files: [['Twice.xml', 'part_kept', 'Part kept: 1 of its 2 cheats is not in the result', '1 cheat file, 1 cheat kept']] },
  { name: 'cheats before the first section', inputs: before_section,
    top: 'Part kept: 2 of its 3 cheats are not in the result. Ready: 1 cheat file, 1 cheat. See below what needs a look.',
    files: [['early.xml', 'part_kept', 'Part kept: 2 of its 3 cheats are not in the result', '1 cheat file, 1 cheat kept']],
    said: { 'early.xml': /2 cheats come before the first section and were not written: no cheat file is open for them yet \(the first: "Infinite lives"(, "Invincible")?\)\. line 1; .* Add a line such as <cheat desc="-= Game name =-"\/> above the first cheat/ } },
  { name: 'a section name refused', inputs: refused,
    top: 'Stopped before the end of the file: a section\'s cheat file could not be made. The 1 cheat file completed ' +
      'before it is ready. See below what needs a look.',
    files: [['refused.xml', 'stopped', 'Stopped: a section\'s cheat file could not be made',
      '7 lines were read before it stopped; 1 cheat file kept']],
    said: { 'refused.xml': /1 section comes after the line where the conversion stopped: it was never reached, and no cheat file was made for it\. line 13\. Mend what stopped the conversion/ } },
  { name: 'section names that make hidden files', inputs: dots,
    top: 'Ready: 2 cheat files, 2 cheats. See below what needs a look.',
    files: [['dots.xml', 'ready', 'Ready', '2 cheat files, 2 cheats']],
    said: { 'dots.xml': /2 section names begin with "\.", and so do their cheat files' names \(a section named "\.\." makes "\.\.\.dat"\): Linux and macOS hide such files from plain listings\. line 1; line 7\./ } },
  { name: 'all three together, then the two that meet again', inputs: [...shared, ...twice, ...shared],
    top: '5 files: 2 with nothing kept, 2 with cheats left out, 1 ready. 3 cheat files, 3 cheats. 5 files need a ' +
      'look: a.xml, b.xml, Twice.xml and 2 more.',
    files: [['a.xml', 'nothing_kept', 'Nothing kept: later files replaced its 2 cheat files', '0 cheat files, 0 cheats kept'],
      ['b.xml', 'nothing_kept', 'Nothing kept: a later file replaced its cheat file', '0 cheat files, 0 cheats kept'],
      ['Twice.xml', 'part_kept', 'Part kept: 1 of its 2 cheats is not in the result', '1 cheat file, 1 cheat kept'],
      ['a.xml', 'part_kept', 'Part kept: 2 of its 3 cheats are not in the result', '1 cheat file, 1 cheat kept'],
      ['b.xml', 'ready', 'Ready', '1 cheat file, 1 cheat']] },
];

test('every number the page says is the zip\'s, for batches whose files meet', async (t) => {
  for (const batch of batches) {
    await t.test(batch.name, async () => {
      const { state } = await run_batch(converter, batch.inputs);
      assert.equal(state.phase, 'done');
      const zip = await zip_of(state);
      assert.ok(same_files(zip, native_of(batch.inputs).files), 'the zip is the native program\'s run');
      assert_numbers_are_the_zips(state, zip);
      assert.equal(state.status, batch.top);
      assert.deepEqual(state.result.outcomes.map((outcome) => [outcome.name, outcome.state, state_heading(outcome),
        state_counts(outcome)]), batch.files);
      for (const [name, pattern] of Object.entries(batch.said ?? {})) {
        const outcome = state.result.outcomes.find((of) => of.name === name);
        const words = [...outcome.batch_findings, ...outcome.described.findings].map(({ text, advice, examples }) =>
          `${text} ${examples.map(({ where }) => where).join('; ')}. ${advice}`).join(' ');
        assert.match(words, pattern, name);
        assert.equal(outcome.needs_look, true, `${name} needs a look`);
      }
    });
  }
});

// Stop while a section of a large file is open: its unfinished file is
// named and not counted; then that file again, whole, and the rest, into
// the same result, which is the native program's run of them all.
test('Stop in a file of many sections, then the rest into the same result', async () => {
  // Its first section replaces a.xml's "Shared Game", before Stop and again after.
  const many = section('Shared Game') + cheat('Shared') + Array.from({ length: 120 }, (_, index) =>
    section(`Game ${index + 1}`) + cheat('Lives') + cheat('Idle', false) + cheat('Time')).join('');
  const inputs = [shared[0], ['many.xml', latin1(many)], ['after.xml', latin1(section('After') + cheat('One'))]];
  const stop_at_section = (message, state) => message.kind === 'cheat_file_opened' && state.batch.current === 1 &&
    state.batch.made.length === 51;
  const page_run = create_page_run(converter, stop_at_section);
  page_run.act({ kind: 'ready' });
  page_run.act(from_person.convert(inputs.map(([name, bytes]) => new File([bytes], name))));
  await page_run.settled();
  const { state } = page_run;
  assert.equal(state.result.stopped_at, 1);
  const stopped_zip = await zip_of(state);
  assert_numbers_are_the_zips(state, stopped_zip);
  assert.equal(Object.keys(stopped_zip).length, 2 + 50);
  assert.equal(state.status, 'Stopped while converting many.xml (file 2 of 3). The 52 cheat files completed before ' +
    'Stop are kept. 3 files: 1 stopped, 1 with cheats left out, 1 not converted. 52 cheat files, 152 cheats (50 of ' +
    'them will do nothing in Pelagon). 2 files need a look: many.xml, a.xml.');
  const stopped = state.result.outcomes[1];
  assert.deepEqual([stopped.state, stopped.unfinished], ['stopped', { name: 'Game 51.dat', line: 7 + 50 * 13 }]);
  assert.deepEqual([stopped.kept.files_kept, stopped.kept.cheats_kept], [51, 151]);
  const native = native_of(inputs).files;
  assert.deepEqual(Object.keys(stopped_zip).filter((name) => Buffer.compare(stopped_zip[name], native[name]) !== 0), [],
    'each file completed before Stop is whole');

  page_run.act(from_person.convert_rest());
  assert.equal(state.status, 'Converting the 2 files from many.xml on…');
  await page_run.settled();
  const whole = await zip_of(state);
  assert.ok(same_files(whole, native), 'the result is the native program\'s run of every file');
  assert_numbers_are_the_zips(state, whole);
  assert.deepEqual(state.result.outcomes.map(({ state: of }) => of), ['part_kept', 'cheats_do_nothing', 'ready']);
  assert.equal(state.result.stopped_at, null);
  // Which file replaced which is said as when the batch ran whole.
  const said = (outcome) => outcome.batch_findings.map(({ kind, examples }) => [kind, examples.map(({ where }) => where)]);
  assert.deepEqual(state.result.outcomes.map(said), [
    [['replaced_by_later', ['Shared Game.dat of line 1, replaced by many.xml, line 1']]],
    [['replaced_earlier', ['line 1 (Shared Game.dat) replaced the file of a.xml, line 1']]], []]);
});

// The buttons of a list's pages: the one pressed goes disabled on the last
// (or first) page, and the keyboard is moved to the other, never dropped.
test('turning a list to its last page keeps the keyboard on its buttons', async () => {
  const inputs = Array.from({ length: entries_a_page + 1 }, (_, index) => [`${index}.xml`, latin1(`${index}\n`)]);
  const { state, act } = await run_batch(converter, inputs);
  assert.equal(state.result.listed.length, entries_a_page + 1);
  const focused = (effects) => effects.filter(({ kind }) => kind === 'focus').map(({ id }) => id);
  assert.deepEqual(focused(act(from_person.turn_page('batch', 1))), ['batch-previous']);
  assert.equal(state.shown.batch, entries_a_page);
  assert.deepEqual(act(from_person.turn_page('batch', 1)), [], 'no page after the last');
  assert.deepEqual(focused(act(from_person.turn_page('batch', -1))), ['batch-next']);
  assert.equal(state.shown.batch, 0);
});
