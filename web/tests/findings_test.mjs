// The page's words for an account (findings.js) and its summary line
// (summary.js), as plain functions under node, on the account table of the
// core's tests converted by the page's module: every name the core gives a
// kind, a cause or an outcome has words, and every sentence said of a
// file is true of that file.
//
//   node findings_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { folder_note } from '../choosing.js';
import { convert_input, create_batch, create_web_converter } from '../conversion.js';
import { cause_words, describe_account, finding_words, names_text, outcome_words } from '../findings.js';
import { next_step_text, result_for_text, summary_text } from '../summary.js';

const [web_folder, cases_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const table = (...words) => JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program, ...words],
  { maxBuffer: 1 << 28 }));
const vocabulary = table('vocabulary');
const account_cases = table('accounts');
const converter = await create_web_converter(createConverter);

async function account_of(input) {
  const bytes = Buffer.from(input, 'hex');
  let given = false;
  const next = async () => {
    const slice = given ? null : bytes;
    given = true;
    return slice;
  };
  const batch = create_batch(() => {});
  return convert_input(converter, batch, { name: 'input.xml', size: bytes.length }, next);
}

test('every name of the core has words, and no words stand for a name it lacks', () => {
  assert.deepEqual(Object.keys(finding_words).sort(), [...vocabulary.findings].sort(), 'kinds of finding');
  assert.deepEqual(Object.keys(cause_words).sort(), [...vocabulary.causes].sort(), 'causes');
  assert.deepEqual(Object.keys(outcome_words).sort(), [...vocabulary.outcomes].sort(), 'outcomes');
  for (const [kind, words] of Object.entries(finding_words)) {
    assert.equal(typeof words.text, 'function', kind);
  }
});

test('the account table: each file\'s findings, examples, look and cause as it holds them', async (t) => {
  for (const account_case of account_cases) {
    await t.test(account_case.name, async () => {
      const { exit_status, account } = await account_of(account_case.inputs[0]);
      const described = describe_account(account);
      const expected_kinds = Object.keys(account_case.findings).sort();
      assert.deepEqual(described.findings.map((finding) => finding.kind).sort(), expected_kinds);
      for (const finding of described.findings) {
        const expected = account_case.findings[finding.kind];
        if (expected.line === 0) {
          assert.deepEqual(finding.examples, [], `${finding.kind}: a finding of the whole file names no line`);
        } else {
          assert.match(finding.examples[0].where, new RegExp(`^line ${expected.line}\\b`), finding.kind);
        }
        assert.ok(!/undefined|NaN|\[object/.test(finding.text), `${finding.kind}: ${finding.text}`);
        // A sentence that begins with a count gives the file's.
        const leading = /^[\d,]+/.exec(finding.text);
        if (leading) {
          assert.equal(leading[0], expected.count.toLocaleString('en-US'), `${finding.kind}: ${finding.text}`);
        }
      }
      // The core's facts say which kinds need a look.
      const looked = expected_kinds.some((kind) => account.findings[kind].needs_look);
      assert.equal(described.needs_look, looked, 'needs a look exactly when a finding asks for one');
      assert.equal(looked, expected_kinds.some((kind) => kind !== 'action_outside_run_script'));
      const not_created = account_case.findings.section_file_not_created;
      assert.equal(described.cause !== '', Boolean(not_created), 'a cause exactly when a section\'s file was not made');
      if (not_created) {
        assert.ok(described.cause.includes(cause_words[not_created.cause]), described.cause);
        assert.ok(described.cause.includes('No folder will help'), described.cause);
      }
      assert.equal(described.outcome, outcome_words[exit_status === 0 ? 'converted' : 'section_not_created']);
      assert.match(described.summary, new RegExp(`^${account_case.lines} lines?, ${account_case.sections} sections?, ` +
        `${account_case.cheats} cheats?, ${account_case.pairs} address`));

      // The top line of a batch of this file alone.
      const top = summary_text({ outcomes: [{ name: 'input.xml', status: exit_status, messages: '', account }],
        files_count: account_case.files, input_count: 1 });
      const ending = exit_status !== 0 ? /^The conversion stopped before the end of the file\. /
        : account_case.files === 0 ? /^No cheat file was made: the file holds no section separator/
          : new RegExp(`^Converted: ${account_case.files} cheat files? ready\\. `);
      assert.match(top, ending);
      assert.match(top, new RegExp(` 1 file, ${account_case.sections} sections?, ${account_case.cheats} cheats?; ` +
        `${described.needs_look || exit_status !== 0 ? '1 file needs' : 'nothing needs'} a look\\.`));
      const idle = account_case.findings.cheat_without_pair?.count ?? 0;
      assert.equal(top.includes(` ${idle} of ${account_case.cheats} cheat`) && top.endsWith(' will do nothing in ' +
        'Pelagon: see input.xml.'), idle > 0, top);
      assert.ok(!/exit status|command-line|undefined|NaN/.test(top), top);
    });
  }
});

// A read that failed is not judged by what was read: not called empty, and
// the person is told to choose the file again.
test('a file that could not be read is said not to have been read, and never empty', async () => {
  const batch = create_batch(() => {});
  const failing = async () => {
    throw new Error('NotReadableError');
  };
  const { exit_status, account } = await convert_input(converter, batch, { name: 'gone.xml', size: 100 }, failing);
  assert.equal(exit_status, 1);
  assert.equal(account.outcome, 'input_not_read');
  assert.equal(account.findings.input_empty.count, 0);
  const described = describe_account(account);
  assert.deepEqual(described.findings, []);
  assert.match(described.cause, /moved, renamed or changed since it was chosen\. Choose it again\.$/);
  assert.ok(!/empty/i.test(JSON.stringify(described)), JSON.stringify(described));
});

test('a file whose sections were too many to check says so', async () => {
  const { account } = await account_of(account_cases[0].inputs[0]);
  const described = describe_account({ ...account, names_unchecked: true });
  assert.ok(described.findings.some((finding) => finding.kind === 'names_unchecked'));
  assert.equal(described.needs_look, true);
});

test('the summary line, one sentence for each ending', async (t) => {
  const clean = (await account_of(account_cases.find((c) => c.name === 'NothingToLookAt').inputs[0])).account;
  const refused = (await account_of(account_cases.find((c) => c.name === 'SectionNameWithASlash').inputs[0])).account;
  const empty = (await account_of(account_cases.find((c) => c.name === 'EmptyFile').inputs[0])).account;
  const no_section = (await account_of(account_cases.find((c) => c.name === 'NoSectionSeparator').inputs[0])).account;
  const idle_case = account_cases.find((c) => c.findings.cheat_without_pair);
  const idle = (await account_of(idle_case.inputs[0])).account;
  const idle_count = idle_case.findings.cheat_without_pair.count;
  const outcome = (name, status, account) => ({ name, status, messages: '', account });
  const cases = [
    [{ outcomes: [outcome('a.xml', 0, clean)], files_count: 1, input_count: 1 },
      'Converted: 1 cheat file ready. 1 file, 1 section, 1 cheat; nothing needs a look.'],
    [{ outcomes: [outcome('a.xml', 0, clean), outcome('b.xml', 1, refused)], files_count: 2, input_count: 2 },
      '1 of 2 files converted, 1 stopped before its end; 2 cheat files ready. ' +
      '2 files, 3 sections, 1 cheat; 1 file needs a look.'],
    [{ outcomes: [outcome('b.xml', 1, refused), outcome('c.xml', 1, refused), outcome('a.xml', 0, clean)],
      files_count: 3, input_count: 3 },
    '1 of 3 files converted, 2 stopped before their end; 3 cheat files ready. ' +
      '3 files, 5 sections, 1 cheat; 2 files need a look.'],
    [{ outcomes: [outcome('b.xml', 1, refused)], files_count: 1, input_count: 1 },
      'The conversion stopped before the end of the file. The 1 cheat file completed before it is ready. ' +
      '1 file, 2 sections, 0 cheats; 1 file needs a look.'],
    // Stop's counts hold what was read of the stopped file before it.
    [{ outcomes: [outcome('a.xml', 0, clean), { ...outcome('big.xml', 'stopped', null),
      read: { lines: 40000, sections: 1918, cheats: 20000 } }], files_count: 1919, input_count: 3, stopped_name: 'big.xml' },
    'Stopped while converting big.xml (file 2 of 3). The 1,919 cheat files completed before it are kept. ' +
      '2 files, 1,919 sections, 20,001 cheats; 1 file needs a look.'],
    [{ outcomes: [outcome('big.xml', 'stopped', null)], files_count: 0, input_count: 1, stopped_name: 'big.xml' },
      'Stopped while converting big.xml. No file was completed before it. 1 file, 0 sections, 0 cheats; ' +
      '1 file needs a look.'],
    // Files that convert without a word and make nothing are no success.
    [{ outcomes: [outcome('page.xml', 0, no_section)], files_count: 0, input_count: 1 },
      'No cheat file was made: the file holds no section separator (a line that begins with <cheat desc="-= ). ' +
      '1 file, 0 sections, 0 cheats; 1 file needs a look.'],
    [{ outcomes: [outcome('empty.xml', 0, empty), outcome('page.xml', 0, no_section)], files_count: 0, input_count: 2 },
      'No cheat file was made: none of the files holds a section separator (a line that begins with <cheat desc="-= ). ' +
      '2 files, 0 sections, 0 cheats; 2 files need a look.'],
    [{ outcomes: [outcome('a.xml', 0, clean), outcome('empty.xml', 0, empty)], files_count: 1, input_count: 2 },
      'Converted 2 files: 1 cheat file ready. 2 files, 1 section, 1 cheat; 1 file needs a look.'],
    // Cheats that will do nothing are said on the top line, their files named.
    [{ outcomes: [outcome('a.xml', 0, clean), outcome('R\u00e9sum\u00e9.xml', 0, idle), outcome('c.xml', 0, idle)],
      files_count: 3, input_count: 3 },
    `Converted 3 files: 3 cheat files ready. 3 files, ${1 + 2 * idle.sections} sections, ` +
      `${1 + 2 * idle.cheats} cheats; 2 files need a look. ${2 * idle_count} of ${1 + 2 * idle.cheats} cheats will do ` +
      'nothing in Pelagon: see R\u00e9sum\u00e9.xml, c.xml.'],
    [{ outcomes: [outcome('a.xml', 0, clean)], files_count: 70000, input_count: 1, zip_fits: false, note: 'A note.' },
      'Converted: 70,000 cheat files ready. 1 file, 1 section, 1 cheat; nothing needs a look. Cheats.zip is not ' +
      'offered: a plain zip holds at most 65,535 files and 4 GiB. Download the files alone. A note.'],
  ];
  for (const [given, expected] of cases) {
    await t.test(expected.slice(0, 40), () => assert.equal(summary_text(given), expected));
  }
});

test('which files a result is for, and where its files go', () => {
  assert.equal(result_for_text(['classic-games.xml']), 'For classic-games.xml.');
  assert.equal(result_for_text(['a/x.xml', 'a/y.xml']), 'For 2 files: a/x.xml, a/y.xml.');
  assert.equal(result_for_text(Array.from({ length: 1003 }, (_, index) => `${index}.xml`)),
    'For 1,003 files: 0.xml, 1.xml, 2.xml and 1,000 more.');
  assert.equal(names_text([]), '');

  const both = next_step_text({ zip_offered: true, save_offered: true });
  assert.match(both, /^Pelagon reads its cheat files from a folder named Cheats\. Cheats\.zip holds such a folder: unzip /);
  assert.match(both, /"Save into a folder…" asks for that folder, or for Cheats itself, and puts the files into its Cheats\.$/);
  const zip_only = next_step_text({ zip_offered: true, save_offered: false });
  assert.ok(zip_only.includes('unzip it') && !zip_only.includes('Save into'), zip_only);
  const save_only = next_step_text({ zip_offered: false, save_offered: true });
  assert.ok(!save_only.includes('Cheats.zip') && save_only.endsWith('; or download the files one by one below.'), save_only);
  assert.equal(next_step_text({ zip_offered: false, save_offered: false }), '');
});

test('a folder\'s skipped files named, the first few and then a count', () => {
  const cases = [
    [[2, [], true], ''],
    [[2, ['notes.txt'], false], ''],
    [[2, ['cheats.xml.txt'], true], '1 file that is not .xml was skipped: cheats.xml.txt.'],
    [[1, ['a.txt', 'b/c.dat', 'd', 'e.zip', 'f.txt'], true],
      '5 files that are not .xml were skipped: a.txt, b/c.dat, d and 2 more.'],
    [[0, [], true], 'The folder holds no .xml file; nothing was converted.'],
    [[0, ['R\u00e9sum\u00e9.txt', 'x.dat'], true],
      'The folder holds no .xml file (2 other files skipped: R\u00e9sum\u00e9.txt, x.dat); nothing was converted.'],
  ];
  for (const [given, expected] of cases) {
    assert.equal(folder_note(...given), expected, JSON.stringify(given));
  }
});
