// The page's state under node, driven as the page drives it (fixtures/
// page_run.mjs): the worker's loop on real files, each message through
// `update`, Stop and "convert the rest" as the person gives them. For a
// table of batches whose files meet, every number the page says (the top
// line, each file's counts) is held against Cheats.zip as a reader that
// checks every CRC reads it, and the zip against the native program's run
// of the same files in one folder.
//
//   node state_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM
// Debian 12's node (18) has File only in node:buffer.
import buffer from 'node:buffer';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { create_web_converter } from '../platform_feed.js';
import { said_of_outcome, state_counts, state_heading } from '../file_words.js';
import { kept_files, listed_outcomes, settled_outcomes, windows_troubles } from '../ledger.js';
import { say } from '../language.js';
import { folder_note } from '../choosing.js';
import { effect, entries_a_page, from_effects, from_person, update } from '../page_state.js';
import { to_page } from '../protocol.js';
import { status_text } from '../summary.js';
import { load_page_languages } from '../fixtures/languages.mjs';
import { kept_in_zip, kept_sentences, read_zip_checked, run_native_batch, same_files }
  from '../fixtures/page_inputs.mjs';
import { cheat, meeting_batches, section, shared } from '../fixtures/meeting_batches.mjs';
import { create_page_run, run_batch } from '../fixtures/page_run.mjs';
import { plain_spaces } from '../fixtures/plain_spaces.mjs';

const [web_folder, native_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const converter = await create_web_converter(createConverter);
load_page_languages('en');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'state-test-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

const latin1 = (text) => Buffer.from(text, 'latin1');

async function zip_of(page_run) {
  const bytes = Buffer.from(await new Blob(page_run.zip_parts()).arrayBuffer());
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

// Every number of the result said as the zip holds it: the top line's
// cheat files, cheats and those that do nothing, in a sentence made from
// the zip's counts; the files listed; and what each file keeps, which adds
// up to the same.
function assert_numbers_are_the_zips(state, zip) {
  const zip_counts = kept_in_zip(zip);
  const { result } = state;
  const status = status_text(state);
  assert.ok(kept_sentences(say, zip_counts).some((sentence) => status.includes(sentence)),
    `the top line says the zip's ${JSON.stringify(zip_counts)}: ${status}`);
  assert.deepEqual(kept_files(result.files).map(({ name }) => `${result.output_folder}/${name}`), Object.keys(zip).sort());
  const kept = settled_outcomes(result).reduce((sum, { kept: of }) => ({ files: sum.files + of.files_kept,
    cheats: sum.cheats + of.cheats_kept, idle: sum.idle + of.idle_kept }), { files: 0, cheats: 0, idle: 0 });
  assert.deepEqual(kept, zip_counts, 'each file\'s kept cheat files and cheats add up to the zip\'s');
}

// A finding in words, its first lines with their text, as the page draws it.
const finding_words = ({ text, advice, examples }) =>
  `${text} ${examples.map(({ where, text: line }) => (line ? `${where}: ${line}` : where)).join('; ')}. ${advice}`;

test('every number the page says is the zip\'s, for batches whose files meet', async (t) => {
  for (const batch of meeting_batches) {
    await t.test(batch.name, async () => {
      const page_run = await run_batch(converter, batch.inputs);
      const { state } = page_run;
      assert.equal(state.phase, 'done');
      const zip = await zip_of(page_run);
      assert.ok(same_files(zip, native_of(batch.inputs).files), 'the zip is the native program\'s run');
      assert.deepEqual((batch.zip_names ?? []).filter((name) => zip[name] === undefined), [], 'the zip holds its names');
      assert_numbers_are_the_zips(state, zip);
      assert.equal(plain_spaces(status_text(state)), batch.top);
      const outcomes = settled_outcomes(state.result);
      const names = outcomes.map(({ name }) => name);
      assert.deepEqual(outcomes.map((outcome) => [outcome.name, outcome.state, plain_spaces(state_heading(outcome)),
        plain_spaces(state_counts(outcome))]), batch.files);
      const made = ({ name, line, input }) => ({ name, line, input: names[input] });
      assert.deepEqual(windows_troubles(state.result.files).map(({ record, refusal, part, twin_of }) =>
        (twin_of ? { ...made(record), twin_of: made(twin_of) } : { ...made(record), refusal, part })),
      batch.windows ?? []);
      for (const [name, pattern] of Object.entries(batch.said ?? {})) {
        const outcome = outcomes.find((of) => of.name === name);
        const said = said_of_outcome(outcome, names).findings.map(finding_words);
        assert.ok(said.some((words) => pattern.test(plain_spaces(words))), `${name}: ${said.join('\n')}`);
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
    state.batch.files.filter(({ input }) => input === 1).length === 51;
  const page_run = create_page_run(converter, stop_at_section);
  page_run.act(to_page.ready(converter.vocabulary.output_folder));
  page_run.act(from_person.convert(inputs.map(([name, bytes]) => new buffer.File([bytes], name))));
  await page_run.settled();
  let { state } = page_run;
  assert.equal(state.result.stopped_at, 1);
  const stopped_zip = await zip_of(page_run);
  assert_numbers_are_the_zips(state, stopped_zip);
  assert.equal(Object.keys(stopped_zip).length, 2 + 50);
  assert.equal(plain_spaces(status_text(state)), 'Stopped while converting many.xml (file 2 of 3). The 52 cheat files completed before ' +
    'Stop are kept. 3 files: 1 stopped, 1 with cheats left out, 1 not converted. 52 cheat files, 152 cheats (50 of ' +
    'them will do nothing in Pelagon). 2 files need a look: many.xml, a.xml.');
  const stopped = settled_outcomes(state.result)[1];
  assert.deepEqual([stopped.state, stopped.unfinished], ['stopped', { name: 'Game 51.dat', line: 7 + 50 * 13 }]);
  assert.deepEqual([stopped.kept.files_kept, stopped.kept.cheats_kept], [51, 151]);
  const native = native_of(inputs).files;
  assert.deepEqual(Object.keys(stopped_zip).filter((name) => Buffer.compare(stopped_zip[name], native[name]) !== 0), [],
    'each file completed before Stop is whole');

  page_run.act(from_person.convert_rest());
  assert.equal(plain_spaces(status_text(page_run.state)), 'Converting the 2 files from many.xml on…');
  await page_run.settled();
  ({ state } = page_run);
  const whole = await zip_of(page_run);
  assert.ok(same_files(whole, native), 'the result is the native program\'s run of every file');
  assert_numbers_are_the_zips(state, whole);
  const outcomes = settled_outcomes(state.result);
  assert.deepEqual(outcomes.map(({ state: of }) => of), ['part_kept', 'cheats_do_nothing', 'ready']);
  assert.equal(state.result.stopped_at, null);
  // Which file replaced which is said as when the batch ran whole.
  const said = (outcome) => said_of_outcome({ ...outcome, account: null }, outcomes.map(({ name }) => name)).findings
    .map(({ kind, examples }) => [kind, examples.map(({ where }) => plain_spaces(where))]);
  assert.deepEqual(outcomes.map(said), [
    [['replaced_by_later', ['Shared Game.dat of line 1, replaced by many.xml, line 1']]],
    [['replaced_earlier', ['line 1 (Shared Game.dat) replaced the file of a.xml, line 1']]], []]);
});

// A state frozen through and through: `update` must leave the one it is given as it was.
function frozen(value) {
  if (value !== null && typeof value === 'object' && !Object.isFrozen(value) && !ArrayBuffer.isView(value) &&
      !(value instanceof buffer.File)) {
    Object.freeze(value);
    Object.values(value).forEach(frozen);
  }
  return value;
}

// Each message through `update` on a frozen state: { state, effects }.
const step = (state, message) => update(frozen(state), message);

// The buttons of a list's pages: the one pressed goes disabled on the last
// (or first) page, and the keyboard is moved to the other, never dropped.
test('turning a list to its last page keeps the keyboard on its buttons', async () => {
  const inputs = Array.from({ length: entries_a_page + 1 }, (_, index) => [`${index}.xml`, latin1(`${index}\n`)]);
  const { state: done } = await run_batch(converter, inputs);
  assert.equal(listed_outcomes(done.result).length, entries_a_page + 1);
  const focused = ({ effects }) => effects.filter(({ kind }) => kind === 'focus').map(({ id }) => id);
  const last = step(done, from_person.turn_page('batch', 1));
  assert.deepEqual(focused(last), ['batch-previous']);
  assert.deepEqual(last.state, { ...done, shown: { batch: entries_a_page, files: 0 } });
  assert.deepEqual(step(last.state, from_person.turn_page('batch', 1)), { state: last.state, effects: [] },
    'no page after the last');
  const first = step(last.state, from_person.turn_page('batch', -1));
  assert.deepEqual(focused(first), ['batch-next']);
  assert.deepEqual(first.state, done);
});

// What a later choice says of itself stands on the status line while the
// last result stays below; the next result's summary takes its place.
test('a choice that holds nothing, after a result, says so; the result stays', async () => {
  const page_run = await run_batch(converter, shared);
  const done = page_run.state;
  const summary = status_text(done);
  for (const [note, said] of [[folder_note(0, ['Ordner/Notizen \u00e4\u6f22.txt'], true),
    'The folder holds no .xml file (1 other file skipped: Ordner/Notizen \u00e4\u6f22.txt); nothing was converted.'],
  [null, 'Nothing to convert: choose or drop cheat files (.xml), or a folder that holds them.']]) {
    const { state, effects } = step(done, from_person.nothing_chosen(note));
    assert.equal(plain_spaces(status_text(state)), said);
    assert.deepEqual({ ...state, status: null }, done, 'nothing else changes: the result is still there');
    assert.deepEqual(effects, []);
  }
  page_run.act(from_person.nothing_chosen());
  page_run.act(from_person.convert(shared.map(([name, bytes]) => new buffer.File([bytes], name))));
  await page_run.settled();
  assert.equal(status_text(page_run.state), summary);
});

// A language chosen changes what is said, never what was made.
test('choosing a language keeps the result and asks the page to keep the choice', async () => {
  const { state: done } = await run_batch(converter, meeting_batches[0].inputs);
  const chosen = step(done, from_person.choose_language('de'));
  assert.deepEqual(chosen, { state: { ...done, language: 'de' }, effects: [{ kind: 'keep_language', language: 'de' }] });
  assert.deepEqual(step(chosen.state, from_person.choose_language('de')), { state: chosen.state, effects: [] },
    'the language in use is not kept again');
});

// The person's actions on a result, each a state compared whole: the
// viewer, the folds, the downloads, dragging and the save's question.
test('the person\'s actions on a result change the state as they say, and nothing else', async () => {
  const { state: done } = await run_batch(converter, meeting_batches[0].inputs);
  const files = kept_files(done.result.files);
  assert.deepEqual(files.map(({ name }) => name), ['Only A.dat', 'Shared Game.dat']);

  // The viewer: asked, the bytes are read on the effects' side; shown only
  // for a file of the result in view; closed, the keyboard goes back.
  assert.deepEqual(step(done, from_person.view_file(1)), { state: done, effects: [effect.view_file(files[1])] });
  assert.deepEqual(step(done, from_person.view_file(2)), { state: done, effects: [] }, 'no file 2');
  const view = { title: 'Shared Game.dat', size: files[1].size, shown: files[1].size, text: '[0]' };
  const shown = step(done, from_effects.file_viewed(files[1].id, view));
  assert.deepEqual(shown, { state: { ...done, viewer: { id: files[1].id, index: 1, ...view } },
    effects: [effect.show_viewer()] });
  assert.deepEqual(step(done, from_effects.file_viewed('0.0', view)), { state: done, effects: [] },
    'a file of an earlier result is not shown');
  assert.deepEqual(step(shown.state, from_person.close_viewer()), { state: done, effects: [effect.focus_opener(1)] });
  assert.deepEqual(step(shown.state, from_person.turn_page('files', 1)), { state: shown.state, effects: [] },
    'one page of files: nothing to turn, the viewer stays');

  // Folds: the lists' and an entry's, as the person leaves them.
  const folded = step(done, from_person.fold('batch', false)).state;
  assert.deepEqual(folded, { ...done, folds: { ...done.folds, batch: false } });
  assert.deepEqual(step(folded, from_person.fold(1, false)).state.folds, { ...done.folds, batch: false, entries: { 1: false } });

  // Downloads: of the records kept, the zip with the result's folder.
  assert.deepEqual(step(done, from_person.download_file(0)), { state: done, effects: [effect.download_file(files[0])] });
  assert.deepEqual(step(done, from_person.download_zip()), { state: done,
    effects: [effect.download_zip(files, converter.vocabulary.output_folder)] });

  // Dragging over the box shows; a drop while converting is refused.
  assert.deepEqual(step(done, from_person.dragging(true)), { state: { ...done, dragging: true }, effects: [] });

  // A save: its question stands in the state, its answer goes to the save
  // of the same run; a new batch answers it no.
  const saving = step(done, from_person.save());
  assert.deepEqual(saving, { state: { ...done, saving_run: done.saving_run + 1 },
    effects: [effect.save_files(done.saving_run + 1, files, converter.vocabulary.output_folder)] });
  const run = saving.state.saving_run;
  const question = { status: { id: 'saving-would-replace', variables: { count: 1, where: 'Cheats' } },
    replaced: ['Only A.dat'], asking: true, writing: false, failures: [] };
  const asking = step(saving.state, from_effects.saving_shown(run, question)).state;
  assert.deepEqual(asking.saving, question);
  assert.deepEqual(step(asking, from_effects.saving_shown(run - 1, { ...question, asking: false })).state, asking,
    'an earlier save shows nothing');
  assert.deepEqual(step(asking, from_person.answer_save(true)), { state: { ...asking,
    saving: { ...question, asking: false } }, effects: [effect.answer_save(run, true)] });
  assert.deepEqual(step(asking, from_person.save()).effects.slice(0, 1), [effect.answer_save(run, false)],
    'a new save answers the question of the one before');
  const again = step(asking, from_person.convert([new buffer.File([shared[0][1]], 'a.xml')]));
  assert.deepEqual(again.effects.slice(0, 2), [effect.keep_inputs([new buffer.File([shared[0][1]], 'a.xml')]),
    effect.answer_save(run, false)]);
  assert.equal(again.state.saving, null);
});

// A worker ended by Stop may still have messages on their way: once the
// batch has ended, none of them changes the state.
test('a late message of an ended batch changes nothing', async () => {
  const { state: done } = await run_batch(converter, shared);
  for (const message of [to_page.sizes(10), to_page.input_start(0, 10), to_page.progress(0, 1, {}),
    to_page.cheat_file_opened(0, 'Late.dat', 1), to_page.cheat_file_chunk(0, new Uint8Array(1)),
    to_page.cheat_file_closed({ id: 0, name: 'Late.dat', chunks: [], size: 0, crc: 0, read: {}, cheats: 0,
      idle_cheats: 0 }), to_page.input_done(0, 0, new Uint8Array(0), null), to_page.read(0, 0, 0, 1),
    to_page.bundle([to_page.input_done(0, 0, new Uint8Array(0), null)]), to_page.done()]) {
    assert.deepEqual(step(done, message), { state: done, effects: [] }, message.kind);
  }
  assert.throws(() => step(done, { kind: 'no_such_kind' }), /no handler/);
});
