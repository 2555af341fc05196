// The page's words for an account (findings.js) and its summary line
// (summary.js), as plain functions under node, on the account table of the
// core's tests converted by the page's module: every name the core gives a
// kind, a cause or an outcome has words, and every sentence said of a
// file is true of that file.
//
//   node findings_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { folder_note } from '../choosing.js';
import { convert_input, create_batch, create_web_converter } from '../platform_feed.js';
import { cheat_file_words, state_counts, state_heading } from '../file_words.js';
import { settled_outcomes, state_names, windows_taken } from '../ledger.js';
import { cause_text, describe_account, outcome_text }
  from '../findings.js';
import { languages, names_text, said, say, say_said, sentences, use_language } from '../language.js';
import { shown_bytes } from '../shown_bytes.js';
import { next_step_text, result_for_text, summary_text } from '../summary.js';
import { state_of_case } from '../fixtures/account_states.mjs';
import { load_page_languages } from '../fixtures/languages.mjs';
import { run_batch } from '../fixtures/page_run.mjs';
import { plain_spaces } from '../fixtures/plain_spaces.mjs';

const [web_folder, cases_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const table = (...words) => JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program, ...words],
  { maxBuffer: 1 << 28 }));
const account_cases = table('accounts');
const converter = await create_web_converter(createConverter);
load_page_languages('en');

// What the rules do to every file, and names only Windows refuses: notes,
// which need no look.
const notes = ['action_outside_run_script', 'section_name_not_on_windows', 'section_name_case_twin'];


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

// The core's names, as its module gives them to the page.
const { findings: finding_kinds, causes, outcomes: outcome_names, action_forms, windows_refusals } = converter.vocabulary;

test('every name of the core has words, and no words stand for a name it lacks', () => {
  // The cause 'none' is said by nothing.
  const cause_names = causes.filter((cause) => cause !== 'none');
  const messages = [...finding_kinds.map((kind) => `finding-${kind}`), ...cause_names.map((cause) => `cause-${cause}`),
    ...outcome_names.map((outcome) => `outcome-${outcome}`), ...state_names.map((state) => `state-counted-${state}`),
    ...windows_refusals.filter((refusal) => refusal !== windows_taken).map((refusal) => `windows-refused-${refusal}`)];
  for (const id of messages) {
    assert.notEqual(say(id, { count: 2 }), id, `English has no message ${id}`);
  }
  const catalogue = fs.readFileSync(new URL('../locales/en.ftl', import.meta.url), 'utf8');
  assert.ok(windows_refusals.includes(windows_taken));
  const named = { finding: finding_kinds, cause: cause_names, outcome: outcome_names,
    'windows-refused': windows_refusals.filter((refusal) => refusal !== windows_taken) };
  for (const [, group, name] of catalogue.matchAll(/^(finding|cause|outcome|windows-refused)-([a-z_]+)(?:-[a-z-]+)? =/gm)) {
    assert.ok(named[group].includes(name) || (group === 'finding' && name === 'names_unchecked') ||
      (group === 'cause' && ['on', 'name', 'input_not_read', 'input_not_opened'].includes(name)),
    `${group}-${name} stands for no name of the core`);
  }
});

// What the program printed and a cheat file's lines are shown by the rule
// the core shows a line by: a line with each character, or bytes that are
// none, as the account shows it.
test('bytes the page shows are escaped as the account shows a line', async () => {
  const characters = ['\u0000', '\t', '\r', '\u001b', '\u007f', '\u0085', '\u009b', '\u00a0', '\u00e4', '\u2027', '\u2028',
    '\u2029', '\u202a', '\u202e', '\u202f', '\u2065', '\u2066', '\u2069', '\u206a', '\ufdcf', '\ufdd0', '\ufdef', '\ufdf0',
    '\ufefe', '\ufeff', '\ufffd', '\ufffe', '\uffff', '\u{1f3ae}', '\u{1fffd}', '\u{1fffe}', '\u{10fffd}', '\u{10ffff}'];
  const not_utf8 = [[0xff], [0x80], [0xc3], [0xc0, 0xaf], [0xe2, 0x80], [0xed, 0xa0, 0x80], [0xf4, 0x90, 0x80, 0x80], [0xe9, 0x41]];
  for (const middle of [...characters.map((character) => Buffer.from(character)), ...not_utf8.map((bytes) => Buffer.from(bytes))]) {
    const line = Buffer.concat([Buffer.from('<cheat desc="a'), middle, Buffer.from('b">')]);
    const { account } = await account_of(Buffer.concat([Buffer.from('<cheat desc="-= S =-"/>\n'), line, Buffer.from('\n')])
      .toString('hex'));
    assert.equal(shown_bytes(line), account.findings.cheat_without_pair.first[0].shown, middle.toString('hex'));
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
          assert.match(plain_spaces(finding.examples[0].where), new RegExp(`^line ${expected.line}\\b`), finding.kind);
        }
        assert.ok(!/undefined|NaN|\[object/.test(finding.text), `${finding.kind}: ${finding.text}`);
        // A sentence that begins with a count gives the file's: of lines, or
        // of the cheats among the lines before the first section.
        const counted = finding.kind === 'cheat_line_before_section' && account.cheats_before_section > 0
          ? account.cheats_before_section : expected.count;
        if (/^\d/.test(finding.text)) {
          assert.ok(plain_spaces(finding.text).startsWith(`${counted.toLocaleString('en-US')} `),
            `${finding.kind}: ${finding.text}`);
        }
      }
      // The core's facts say which kinds need a look.
      const looked = Object.keys(account_case.findings).some((kind) => account.findings[kind].needs_look);
      assert.equal(described.needs_look, looked, 'needs a look exactly when a finding asks for one');
      assert.equal(looked, expected_kinds.some((kind) => !notes.includes(kind)));
      assert.deepEqual(Object.keys(account.findings), finding_kinds, 'every kind, in the core\'s order');
      for (const kind of finding_kinds) {
        const { severity, needs_look, first } = account.findings[kind];
        assert.deepEqual([severity === 'note', needs_look], [notes.includes(kind), !notes.includes(kind)], kind);
        // Every form of action the core names is one the page knows.
        for (const { action_form } of first) {
          assert.ok(action_forms.includes(action_form), `${kind}: ${action_form}`);
        }
      }
      const not_created = account_case.findings.section_file_not_created;
      assert.equal(described.cause !== '', Boolean(not_created), 'a cause exactly when a section\'s file was not made');
      if (not_created) {
        assert.ok(described.cause.includes(cause_text(not_created.cause)), described.cause);
        assert.ok(plain_spaces(described.cause).includes('No folder will help'), described.cause);
      }
      assert.equal(described.outcome, outcome_text(exit_status === 0 ? 'converted' : 'section_not_created'));
      assert.equal(described.program_note !== '', Boolean(not_created), 'the program\'s advice is qualified where ' +
        'no folder will help');

      // One plain state, said alike in the heading and the top line, of the
      // file converted as the page converts it.
      const { state: page } = await run_batch(converter, [['input.xml', Buffer.from(account_case.inputs[0], 'hex')]]);
      const [outcome] = settled_outcomes(page.result);
      const { state, kept } = outcome;
      assert.equal(state, state_of_case[account_case.name]);
      const heading = state_heading(outcome);
      const plain_heading = plain_spaces(heading);
      assert.match(plain_heading, { ready: /^Ready$/, ended_early: /^Ended early: a section's cheat file could not be made$/,
        nothing_made: /^Nothing made: /, cheats_do_nothing: /^Made, but /, part_kept: /^Part kept: / }[state]);
      const idle = account_case.findings.cheat_without_pair?.count ?? 0;
      if (state === 'cheats_do_nothing') {
        assert.ok(account_case.cheats === 0 ? plain_heading.endsWith('no cheat is in it') : plain_heading.includes(idle ===
          account_case.cheats ? `its ${account_case.cheats === 1 ? 'cheat does' : `${idle} cheats do`} nothing in Pelagon`
          : `${idle} of ${account_case.cheats} cheats`), heading);
      }
      // What is kept is what the account read, less what went nowhere.
      if (state === 'ready' || state === 'cheats_do_nothing') {
        assert.deepEqual([kept.files_kept, kept.cheats_kept], [account_case.files, account_case.cheats]);
      }
      assert.equal(plain_spaces(state_counts(outcome)), state === 'ended_early' ? `${account_case.lines} line${account_case.lines === 1 ?
        ' was' : 's were'} read before it ended early; ${account_case.files} cheat file${account_case.files === 1 ? '' : 's'} kept`
        : state === 'nothing_made' ? `${account_case.lines} line${account_case.lines === 1 ? '' : 's'}`
          : `${kept.files_kept} cheat file${kept.files_kept === 1 ? '' : 's'}, ${kept.cheats_kept} ` +
            `cheat${kept.cheats_kept === 1 ? '' : 's'}${state === 'part_kept' ? ' kept' : ''}`);
      const top = summary_text(page.result);
      // A file that made nothing, or kept a part, is said by its heading
      // first, as the heading stands; what follows is the ending's.
      const heading_first = ['nothing_made', 'part_kept'].includes(state) ? heading : '';
      assert.ok(top.startsWith(heading_first), `${heading_first}: ${top}`);
      const ending = {
        ended_early: /^The conversion of input\.xml ended early, at line \d+: the section name /,
        nothing_made: /^\. /,
        part_kept: /^\. Ready: /,
        cheats_do_nothing: new RegExp(`^Made ${account_case.files} cheat files?, but `),
        ready: new RegExp(`^Ready: ${account_case.files} cheat files?, ${account_case.cheats} cheats?\\. `),
      }[state];
      assert.match(plain_spaces(top.slice(heading_first.length)), ending);
      assert.ok(plain_spaces(top).endsWith(outcome.needs_look ? ' See below what needs a look.' : ' Nothing needs a look.'),
        top);
      assert.equal(outcome.needs_look, described.needs_look || exit_status !== 0 || state !== 'ready');
      assert.ok(!/exit status|command-line|converted|undefined|NaN/.test(plain_spaces(top)), top);
    });
  }
});

test('each plain state, of every outcome a batch has, and a cheat file\'s cheats', async () => {
  const clean = (await account_of(account_cases.find((c) => c.name === 'NothingToLookAt').inputs[0])).account;
  const empty = (await account_of(account_cases.find((c) => c.name === 'EmptyFile').inputs[0])).account;
  const web_page = (await account_of(Buffer.from('<html>\n<body>cheats</body>\n').toString('hex'))).account;
  // Records of the ledger: input 0's file, and a later input's of the same name.
  const made = (cheats, idle_cheats = 0) => ({ id: '1.0', name: 'A.dat', input: 0, line: 1, cheats, idle_cheats,
    size: 10, crc: 0 });
  const later = { ...made(1), id: '1.1', input: 1, line: 5 };
  const outcomes = [
    [{ status: 'not_converted' }, [], 'not_converted', 'Not converted: Stop came before its turn', ''],
    [{ status: 'stopped', read: { lines: 4447008, sections: 3, cheats: 1 } }, [], 'stopped',
      'Stopped: Stop was pressed while it was being converted', 'read 4,447,008 lines before Stop: 3 sections, 1 cheat'],
    [{ status: 'stopped', read: null }, [], 'stopped', 'Stopped: Stop was pressed while it was being converted', ''],
    [{ status: 1, account: { ...empty, outcome: 'input_not_read', lines: 1 } }, [], 'ended_early',
      'Ended early: the file could not be read to its end', '1 line was read before it ended early; 0 cheat files kept'],
    [{ status: 1, account: { ...empty, outcome: 'input_not_opened' } }, [], 'ended_early',
      'Ended early: the file could not be opened', ''],
    [{ status: 1, account: null }, [], 'ended_early', 'Ended early: the conversion failed', ''],
    [{ status: 0, account: web_page }, [], 'nothing_made', 'Nothing made: it is a web page, not a cheat file', '2 lines'],
    [{ status: 0, account: empty }, [], 'nothing_made', 'Nothing made: the file is empty', '0 lines'],
    [{ status: 0, account: clean }, [made(1)], 'ready', 'Ready', '1 cheat file, 1 cheat'],
    [{ status: 0, account: clean }, [made(1, 1)], 'cheats_do_nothing', 'Made, but its cheat does nothing in Pelagon',
      '1 cheat file, 1 cheat'],
    [{ status: 0, account: clean }, [made(1), later], 'nothing_kept', 'Nothing kept: a later file replaced its cheat file',
      '0 cheat files, 0 cheats kept'],
    [{ status: 0, account: { ...clean, cheats: 3, cheats_before_section: 1200 } }, [made(3)], 'part_kept',
      'Part kept: 1,200 of its 1,203 cheats are not in the result', '1 cheat file, 3 cheats kept'],
  ];
  const other = { name: 'b.xml', status: 0, messages: '', account: clean, read: null, unfinished: null };
  for (const [outcome, files, state, heading, counts] of outcomes) {
    assert.ok(state_names.includes(state));
    const [settled] = settled_outcomes({ outcomes: [{ name: 'a.xml', messages: '', account: null, read: null,
      unfinished: null, ...outcome }, other], files });
    assert.deepEqual([settled.state, plain_spaces(state_heading(settled)), plain_spaces(state_counts(settled))],
      [state, heading, counts], JSON.stringify(outcome).slice(0, 80));
  }
  assert.deepEqual([...state_names].sort(), [...new Set(outcomes.map(([, , state]) => state))].sort(),
    'every state is named once');
  const files = [
    [{ cheats: 12, idle_cheats: 0 }, { cheats: '12 cheats', idle: '' }],
    [{ cheats: 1, idle_cheats: 1 }, { cheats: '1 cheat', idle: 'its cheat does nothing in Pelagon' }],
    [{ cheats: 3, idle_cheats: 3 }, { cheats: '3 cheats', idle: 'its 3 cheats do nothing in Pelagon' }],
    [{ cheats: 1200, idle_cheats: 1 }, { cheats: '1,200 cheats', idle: '1 of 1,200 cheats does nothing in Pelagon' }],
    [{ cheats: 0, idle_cheats: 0 }, { cheats: '0 cheats', idle: 'no cheat is in it' }],
  ];
  for (const [file, words] of files) {
    const said_of_file = Object.entries(cheat_file_words(file)).map(([part, text]) => [part, plain_spaces(text)]);
    assert.deepEqual(Object.fromEntries(said_of_file), words);
  }
});

// A read that failed is not judged by what was read: not called empty, and
// the person is told to choose the file again. A file of which not a byte
// could be read is one that could not be opened, said so.
test('a file that could not be read is said not to have been read, and never empty', async () => {
  for (const failing_read of [2, 1]) {
    let reads = 0;
    const failing = async () => {
      reads += 1;
      if (reads === failing_read) {
        throw new Error('NotReadableError');
      }
      return Buffer.from('\n');
    };
    const { exit_status, account } = await convert_input(converter, create_batch(() => {}),
      { name: 'gone.xml', size: 100 }, failing);
    assert.equal(exit_status, 1);
    assert.equal(account.outcome, failing_read === 1 ? 'input_not_opened' : 'input_not_read');
    assert.equal(account.findings.input_empty.count, 0);
    const described = describe_account(account);
    assert.deepEqual(described.findings, []);
    if (failing_read === 1) {
      assert.equal(plain_spaces(described.outcome), 'the file could not be opened');
      assert.match(plain_spaces(described.cause), /^The file could not be opened: it may have been moved, renamed or deleted since it was chosen\. Choose it again\.$/);
      assert.equal(account.lines, 0);
      assert.equal(account.stopped_at, null);
    } else {
      assert.match(plain_spaces(described.cause), /moved, renamed or changed since it was chosen\. Choose it again\.$/);
    }
    assert.ok(!/empty/i.test(JSON.stringify(described)), JSON.stringify(described));
  }
});

test('a file whose sections were too many to check says so', async () => {
  const { account } = await account_of(account_cases[0].inputs[0]);
  const described = describe_account({ ...account, names_unchecked: true });
  assert.ok(described.findings.some((finding) => finding.kind === 'names_unchecked'));
  assert.equal(described.needs_look, true);
});

// An account as the core's JSON gives one, made by hand: each kind
// counted 0 but those given ({ count, first }), and the limits the page
// words them by.
function hand_made_account(findings) {
  const record = (kind) => ({ severity: notes.includes(kind) ? 'note' : 'warning', needs_look: !notes.includes(kind),
    scope: 'line', count: 0, first: [], ...findings[kind] });
  return { outcome: 'converted', lines: 40, sections: 1, files: 1, cheats: 3, cheats_before_section: 0,
    run_script_actions: 12, pairs: 4, end_mark_offset: null, bytes_after_end_mark: 0, names_unchecked: false,
    stopped_at: null, limits: { line_piece: 65536, action_skipped: 8, action_window: 9 },
    findings: Object.fromEntries(finding_kinds.map((kind) => [kind, record(kind)])) };
}
const hand_made_occurrence = (line, fields) => ({ line, column: 1, earlier_line: 0, cheat_line: 0, cause: 'none',
  hidden_form: 'none', action_form: 'none', taken_to_line_end: false, text: '', text_cut: false,
  shown: '<action>0</action>', ...fields });

// The advice for actions that gave no address and value is what would mend
// them: it is chosen by how their first actions' texts stand.
test('actions without a pair are advised by the forms of their first occurrences', (t) => {
  t.after(() => use_language('en'));
  const table = [
    // forms of the first occurrences, the other form's advice, the skipped characters' advice
    [['other_dialect'], true, false],
    [['address_in_skipped'], false, true],
    [['none'], false, false],
    [['none', 'none', 'none'], false, false],
    [['none', 'none', 'other_dialect'], true, false],
    [['address_in_skipped', 'none'], false, true],
    [['address_in_skipped', 'other_dialect', 'address_in_skipped'], true, true],
  ];
  const advice_of = (forms) => {
    const first = forms.map((action_form, index) => hand_made_occurrence(4 + 2 * index, { action_form }));
    const [finding] = describe_account(hand_made_account({ action_without_pair: { count: 7, first } })).findings;
    assert.equal(finding.kind, 'action_without_pair');
    return finding.advice;
  };
  for (const [forms, other_dialect, skipped] of table) {
    const advice = plain_spaces(advice_of(forms));
    assert.equal(/form maincpu\.pb@ADDRESS=VALUE/.test(advice), other_dialect, `${forms}: ${advice}`);
    assert.equal(/within the first 8 characters after <action>, which are passed over/.test(advice), skipped,
      `${forms}: ${advice}`);
    assert.equal(advice.endsWith('as in <action>XXXXXXXX1F0123=05</action>.'), other_dialect || skipped, advice);
  }
  // In every language, each form's advice is a sentence of its own, both
  // said one after the other, and a plain action is given none.
  for (const { code } of languages) {
    use_language(code);
    const [dialect, skipped] = [advice_of(['other_dialect']), advice_of(['address_in_skipped'])];
    assert.ok(dialect !== '' && skipped !== '' && dialect !== skipped, code);
    assert.equal(advice_of(['address_in_skipped', 'other_dialect']), sentences(dialect, skipped), code);
    assert.equal(advice_of(['none', 'none']), '', code);
  }
});

test('an example names its earlier line where the core gives one, and never a line 0', () => {
  const naming_earlier = ['section_replaced', 'cheat_start_before_cheat_end', 'cheat_start_in_run_script',
    'script_start_in_run_script', 'run_script_start_in_run_script', 'run_script_open_at_end', 'cheat_number_skipped',
    'run_script_outside_cheat', 'section_name_case_twin'];
  // Kinds whose example also names the record the pair went into (0: before the first record).
  const naming_cheat = ['run_script_outside_cheat'];
  for (const kind of finding_kinds) {
    for (const [earlier_line, cheat_line] of [[3, 9], [3, 0], [0, 9]]) {
      const first = [hand_made_occurrence(17, { earlier_line, cheat_line, cause: 'disk_full' })];
      const described = describe_account(hand_made_account({ [kind]: { count: 1, first } }));
      const said_of_kind = described.findings.find((finding) => finding.kind === kind);
      const [text, where] = [said_of_kind.text, said_of_kind.examples[0].where].map(plain_spaces);
      const named = earlier_line > 0 && naming_earlier.includes(kind);
      assert.match(where, /^line 17\b/, kind);
      assert.equal(/\bline 3\b/.test(where), named, `${kind}: ${where}`);
      assert.equal(/\bline 9\b/.test(where), named && cheat_line > 0 && naming_cheat.includes(kind), `${kind}: ${where}`);
      assert.equal(/before the first record/.test(where), named && cheat_line === 0 && naming_cheat.includes(kind),
        `${kind}: ${where}`);
      assert.doesNotMatch(`${text} ${where}`, /\bline 0\b|\{\$|undefined|NaN/, kind);
      assert.equal(described.needs_look, !notes.includes(kind), kind);
    }
  }
});

// Each batch converted as the page converts it, Stop pressed where asked:
// the top line counts what the result keeps.
test('the summary line, one sentence for each ending', async (t) => {
  const input_of = (name) => Buffer.from(account_cases.find((c) => c.name === name).inputs[0], 'hex');
  const idle_case = account_cases.find((c) => c.name === 'CheatsWithoutAPairAndActionsOutsideRunScripts');
  const inputs = { clean: input_of('NothingToLookAt'), refused: input_of('SectionNameWithASlash'),
    empty: input_of('EmptyFile'), page: input_of('WebPageSavedAsXml'), unreached: input_of('SectionsNotReachedAfterARefusedName'), idle: Buffer.from(idle_case.inputs[0], 'hex'),
    big: Buffer.from(Array.from({ length: 40 }, (_, index) => `<cheat desc="-= Big ${index} =-"/>\n<cheat desc="a">\n` +
      '</cheat>\n').join('')) };
  const batch = (...names) => names.map((name) => [`${name.replace(/\d$/, '')}${/\d$/.test(name) ? name.at(-1) : ''}.xml`,
    inputs[name.replace(/\d$/, '')]]);
  const refused_at_2 = 'The conversion of refused.xml ended early, at line 2: the section name holds a "/", which would reach outside ' +
    'the Cheats folder. Rename that section in the file, at line 2, and convert the file again. ';
  // Stop when the big file has closed ten cheat files.
  const at_ten = (message, state) => state.batch.inputs[state.batch.current].name.startsWith('big') &&
    state.batch.files.filter(({ input }) => input === state.batch.current).length === 10;
  const cases = [
    [batch('clean'), null, 'Ready: 1 cheat file, 1 cheat. Nothing needs a look.'],
    // Both have a section of one name: the later's file replaces the other's.
    [batch('clean', 'refused'), null, `${refused_at_2}2 files: 1 ended early, 1 with nothing kept. 1 cheat file, ` +
      '0 cheats. 2 files need a look: refused.xml, clean.xml.'],
    [batch('refused', 'clean'), null, `${refused_at_2}2 files: 1 ended early, 1 ready. 1 cheat file, 1 cheat. 2 files ` +
      'need a look: refused.xml, clean.xml.'],
    [batch('refused'), null, `${refused_at_2}The 1 cheat file completed before it is ready. See below what needs a look.`],
    // What was never reached is said, and where the file ended: the top
    // line says what was lost, not only what was made.
    [batch('unreached'), null, 'The conversion of unreached.xml ended early, at line 2: the section name holds a "/", which would reach ' +
      'outside the Cheats folder. The 4 sections after that line were never reached: no cheat file was made for them. ' +
      'Rename that section in the file, at line 2, and convert the file again. The 1 cheat file completed before it ' +
      'is ready. See below what needs a look.'],
    [batch('refused1', 'refused2', 'unreached', 'refused3', 'clean'), null, 'The conversion of refused1.xml ended early, at line 2: the ' +
      'section name holds a "/", which would reach outside the Cheats folder. Rename that section in the file, at ' +
      'line 2, and convert the file again. The conversion of refused2.xml ended early, at line 2: the section name holds a "/", which ' +
      'would reach outside the Cheats folder. Rename that section in the file, at line 2, and convert the file again. ' +
      'The conversion of unreached.xml ended early, at line 2: the section name holds a "/", which would reach outside the Cheats ' +
      'folder. The 4 sections after that line were never reached: no cheat file was made for them. Rename that ' +
      'section in the file, at line 2, and convert the file again. 1 more file ended early too: see below. 5 files: ' +
      '4 ended early, 1 ready. 1 cheat file, 1 cheat. 5 files need a look: refused1.xml, refused2.xml, ' +
      'unreached.xml and 2 more.'],
    [batch('clean', 'big', 'idle'), at_ten, 'Stopped while converting big.xml (file 2 of 3). The 11 cheat files ' +
      'completed before Stop are kept. 3 files: 1 stopped, 1 ready, 1 not converted. 11 cheat files, 11 cheats (10 of ' +
      'them will do nothing in Pelagon). 1 file needs a look: big.xml.'],
    [batch('big'), at_ten, 'Stopped while converting big.xml. The 10 cheat files completed before Stop are kept. 1 ' +
      'file: 1 stopped. 10 cheat files, 10 cheats (10 of them will do nothing in Pelagon). 1 file needs a look: big.xml.'],
    [batch('page'), null, 'Nothing made: it is a web page, not a cheat file. See below what needs a look.'],
    [batch('empty', 'page'), null, '2 files: 2 with nothing made. 0 cheat files, 0 cheats. 2 files need a look: ' +
      'empty.xml, page.xml.'],
    [batch('idle'), null, `Made 1 cheat file, but ${idle_case.findings.cheat_without_pair.count} of ${idle_case.cheats} ` +
      'cheats do nothing in Pelagon. See below what needs a look.'],
    [batch('empty1', 'refused', 'clean', 'empty2', 'empty3', 'empty4'), null, `${refused_at_2}6 files: 1 ended early, ` +
      '4 with nothing made, 1 ready. 1 cheat file, 1 cheat. 6 files need a look: refused.xml, empty1.xml, clean.xml and 3 more.'],
  ];
  for (const [given, stop_when, expected] of cases) {
    await t.test(expected.slice(0, 50), async () => {
      const { state } = await run_batch(converter, given, stop_when ?? undefined);
      assert.equal(state.status, null, 'a result\'s status line is its summary');
      assert.equal(plain_spaces(summary_text(state.result)), expected);
    });
  }
  // What only a large result says, and a note of what a choice left out.
  const { state } = await run_batch(converter, batch('clean'));
  const note = said('folder-skipped', { count: 1, names: ['n\u00f6tes.txt'] });
  // A file past what a plain zip holds.
  const files = state.result.files.map((file) => ({ ...file, size: 2 ** 32 }));
  assert.equal(plain_spaces(summary_text({ ...state.result, files, note })), 'Ready: 1 cheat file, 1 cheat. ' +
    'Nothing needs a look. Cheats.zip is not offered: a plain zip holds at most 65,535 files and 4 GiB. Download the ' +
    'files alone. 1 file that is not .xml was skipped: n\u00f6tes.txt.');
});

test('which files a result is for, and where its files go', () => {
  const result_for = (names) => plain_spaces(result_for_text(names));
  assert.equal(result_for(['classic-games.xml']), 'For classic-games.xml.');
  assert.equal(result_for(['a/x.xml', 'a/y.xml']), 'For 2 files: a/x.xml, a/y.xml.');
  assert.equal(result_for(Array.from({ length: 1003 }, (_, index) => `${index}.xml`)),
    'For 1,003 files: 0.xml, 1.xml, 2.xml and 1,000 more.');
  assert.equal(names_text([]), '');

  const folder = converter.vocabulary.output_folder;
  const next_step = (given) => plain_spaces(next_step_text(given));
  const both = next_step({ zip_offered: true, save_offered: true, folder, example_file: 'Space Raiders.dat',
    separator: '\\' });
  assert.equal(both, 'Pelagon reads its cheat files from a folder named Cheats in its own folder: for example, ' +
    '\u2026\\Pelagon\\Cheats\\Space Raiders.dat. Cheats.zip holds such a folder: unzip it into Pelagon\'s folder ' +
    '(the one that holds Cheats, or will), and its files join the others there. Not inside Cheats itself: that ' +
    'makes Cheats\\Cheats, which Pelagon does not read. "Save into a folder…" asks for Pelagon\'s folder, or for ' +
    'Cheats itself, and puts the files into its Cheats.');
  const zip_only = next_step({ zip_offered: true, save_offered: false, folder });
  assert.ok(zip_only.includes('unzip it') && !zip_only.includes('Save into') && !zip_only.includes('for example'),
    zip_only);
  const save_only = next_step({ zip_offered: false, save_offered: true, folder, example_file: 'A.dat',
    separator: '/' });
  assert.ok(!save_only.includes('Cheats.zip') && save_only.includes('\u2026/Pelagon/Cheats/A.dat.') &&
    save_only.endsWith('; or download the files one by one below.'), save_only);
  assert.equal(next_step({ zip_offered: false, save_offered: false, folder }), '');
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
    assert.equal(plain_spaces(say_said(folder_note(...given))), expected, JSON.stringify(given));
  }
});
