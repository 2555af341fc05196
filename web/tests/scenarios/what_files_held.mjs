// What the page says of each file: its state, heading, counts and findings,
// as the state under node and the core's tables say them, the zip holding
// what they count; batches whose files meet.
import assert from 'node:assert/strict';
import path from 'node:path';
import { read_shown, wait_until } from '../page_driver.mjs';
import { assert_counts_are_the_zips, assert_native } from '../page_checks.mjs';
import { axe_violations, convert, focused_of, open_every_fold } from '../page_probes.mjs';
import { both, disk, write_batch } from '../scenario_context.mjs';
import { meeting_batches } from '../../fixtures/meeting_batches.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';
import { said_of_outcome, state_counts, state_heading, windows_trouble_words } from '../../file_words.js';
import { listed_outcomes, settled_outcomes, state_names, windows_troubles } from '../../ledger.js';
import { say } from '../../language.js';
import { status_text } from '../../summary.js';

export const what_files_held_scenarios = [
  // A file of each state a batch ends in: each heading, the top line's
  // counts and the cheat files' list say the same state; what made nothing
  // is never called converted, and the web page is said to be one. A file
  // opened from its name by the keyboard opens under it, and closing it
  // gives the keyboard back to that name.
  { name: 'one plain state for each file: ready, cheats that do nothing, a web page, an empty file', openings: disk,
    run: async ({ page, browser, context }) => {
      const on_page = await convert(page, context, context.state_inputs);
      assert_native(on_page, context.native_batch(context.state_inputs));
      const shown = await page.run(() => ({
        web_page: document.querySelector('#batch li[data-kind="input_is_web_page"]')?.textContent ?? '',
        dats: [...document.querySelectorAll('#files > li')].map((item) => [item.querySelector('button.view').textContent,
          item.querySelector('.idle')?.textContent ?? '']),
        next_step: document.getElementById('next-step').textContent,
        summary_in_view: (() => {
          const box = document.getElementById('summary').getBoundingClientRect();
          return box.top >= 0 && box.bottom <= innerHeight;
        })(),
      }));
      assert.deepEqual(on_page.files.map(({ name, state, heading, counts }) => [name, state, plain_spaces(heading),
        plain_spaces(counts)]), [
        ['good.xml', 'ready', 'Ready', '1 cheat file, 1 cheat'],
        ['dialect.xml', 'cheats_do_nothing', 'Made, but its cheat does nothing in Pelagon', '1 cheat file, 1 cheat'],
        ['cheats.xml', 'nothing_made', 'Nothing made: it is a web page, not a cheat file', '3 lines'],
        ['empty.xml', 'nothing_made', 'Nothing made: the file is empty', '0 lines'],
      ]);
      assert.equal(plain_spaces(on_page.status), '4 files: 2 with nothing made, 1 with cheats that do nothing, 1 ' +
        'ready. 2 cheat files, 2 cheats (1 of them will do nothing in Pelagon). 3 files need a look: dialect.xml, ' +
        'cheats.xml, empty.xml.');
      assert_counts_are_the_zips(on_page.status, on_page.files, on_page.zip);
      assert.doesNotMatch(JSON.stringify(on_page.files.map(({ heading, counts }) => [heading, counts])) + on_page.status,
        /convert/i);
      assert.match(plain_spaces(shown.web_page), /^This file is a web page .* save that\.$/);
      assert.deepEqual(shown.dats.map(([name, idle]) => [name, plain_spaces(idle)]),
        [['G\u00e4me.dat', 'its cheat does nothing in Pelagon'], ['Space Raiders.dat', '']]);
      const next_step = plain_spaces(shown.next_step);
      assert.match(next_step, /for example, \u2026\/Pelagon\/Cheats\/Space Raiders\.dat\./);
      assert.match(next_step, /Not inside Cheats itself: that makes Cheats\/Cheats/);
      assert.deepEqual([on_page.focused, shown.summary_in_view], ['summary', true], 'the result\'s first line is in ' +
        'view, with the keyboard');
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation showing each state');

      await page.run(() => document.querySelector('#files button.view').focus());
      await page.key('Enter');
      await wait_until(page, () => document.activeElement?.id === 'viewer-text', 'Enter to open the file, the ' +
        'keyboard on its text');
      assert.equal(await page.run(() => document.getElementById('viewer').closest('li')?.querySelector('button.view')
        .textContent), 'G\u00e4me.dat', 'the file opens under its own name');
      await page.key('Tab');
      assert.equal(await focused_of(page), 'viewer-close');
      await page.key('Enter');
      await wait_until(page, () => document.getElementById('viewer').hidden, 'the viewer to close');
      assert.equal(await focused_of(page), 'G\u00e4me.dat', 'closed, the keyboard is back on the name');
    } },

  // None is called a success: each is said for what it is and counted
  // among the files that need a look.
  { name: 'files that are no cheat files, said plainly', openings: both,
    run: async ({ page, context }) => {
      const on_page = await convert(page, context, context.odd_inputs);
      assert_native(on_page, context.native_batch(context.odd_inputs));
      assert.equal(plain_spaces(on_page.status), '3 files: 3 with nothing made. 0 cheat files, 0 cheats. 3 files need ' +
        'a look: empty.xml, not-xml.xml, end-of-text.xml.');
      const said = Object.fromEntries(on_page.files.map(({ name, findings }) =>
        [name, plain_spaces(findings.map(({ text }) => text).join(' '))]));
      assert.match(said['empty.xml'], /The file is empty/);
      assert.match(said['not-xml.xml'], /The file holds no cheats/);
      assert.match(said['end-of-text.xml'],
        /The file begins with a byte 0x1A \(Ctrl-Z, an end-of-file mark\), which ends it for the converter: nothing after it was read/);
    } },

  { name: 'what each file held: the account table, findings in words, a file shown', openings: both,
    run: async ({ page, browser, opening, context }) => {
      const inputs = [...context.account_inputs, context.markup_input];
      const on_page = await convert(page, context, inputs);
      assert_native(on_page, context.native_batch(inputs));
      // A folded file's findings are drawn when it is opened.
      const opened = await page.run(() => {
        const folded = [...document.querySelectorAll('#batch > li > details')].filter((details) => !details.open);
        for (const details of folded) {
          details.open = true;
        }
        return folded.map((details) => details.querySelector('strong').textContent);
      });
      await wait_until(page, () => [...document.querySelectorAll('#batch > li > details')]
        .every((details) => details.children.length > 1), 'each file opened to draw what it held');
      const shown = await page.run(read_shown);
      const files = Object.fromEntries(shown.files.map((file) => [file.name, { ...file, open: !opened.includes(file.name),
        findings: Object.fromEntries(file.findings.map((finding) => [finding.kind, finding])) }]));
      // The cases share section names: later files replace earlier ones'
      // cheat files, and each file's state says what is kept of it.
      const node_outcomes = Object.fromEntries(settled_outcomes((await context.node_state_of(inputs)).result)
        .map((outcome) => [outcome.name, outcome]));
      for (const account_case of context.account_cases) {
        const file = files[`${account_case.name}.xml`];
        const expected_file = node_outcomes[`${account_case.name}.xml`];
        assert.deepEqual([file.state, file.counts], [expected_file.state, state_counts(expected_file)], account_case.name);
        assert.ok(!/converted/i.test(file.heading), `${account_case.name}: ${file.heading}`);
        const kinds = Object.keys(file.findings).filter((kind) => !['replaced_earlier', 'replaced_by_later'].includes(kind));
        assert.deepEqual(kinds.sort(), Object.keys(account_case.findings).sort(), account_case.name);
        for (const [kind, expected] of Object.entries(account_case.findings)) {
          // What concerns the whole file (line 0) has no example.
          assert.match(plain_spaces(file.findings[kind].text), expected.line === 0 ? /^(?!.*For example)/s
            : new RegExp(`For example, line ${expected.line}\\b`), `${account_case.name}, ${kind}`);
        }
        assert.equal(file.open, expected_file.needs_look, `${account_case.name} is open exactly when it needs a look`);
      }
      assert.match(plain_spaces(files['ActionsOfAnotherForm.xml'].findings.action_without_pair.text),
        /^4 of 5 actions that run while a cheat is on gave no address and value and were left out\. For example, line 4: <action>maincpu\.pb@1F0123=05<\/action>; line 6: .* Such actions give their address in the form maincpu\.pb@ADDRESS=VALUE, which Pelagon's cheat files cannot hold: an action converts when its address and value stand after the first 8 characters, as in <action>XXXXXXXX1F0123=05<\/action>\.$/);
      assert.match(plain_spaces(files['SectionNameWithASlash.xml'].cause),
        /^The cause: on line 2, the section name holds a "\/"/);
      // Shown by the core's rule, as the command line shows it.
      assert.equal(files['markup.xml'].findings.action_without_pair.codes[0],
        '<action>maincpu.pb@<img src=x onerror=alert(1)>\\xFF\\x00</action>');
      assert.equal(await page.run(() => document.querySelectorAll('#batch img, #batch b').length), 0,
        'a line\'s text is shown as text, never as markup');
      assert.equal(shown.summary, shown.status, 'the result shows the status line\'s summary');
      // The top line counts each state as the files' headings show it, and
      // names the files that stopped first.
      const states = shown.files.map((file) => file.state);
      const counted = state_names.map((state) => [state, states.filter((of) => of === state).length])
        .filter(([, count]) => count > 0).map(([state, count]) => say(`state-counted-${state}`, { count })).join(', ');
      // The states as the state's words say them, exactly; the sentence
      // around them as written here.
      assert.ok(shown.status.includes(counted), `${counted}: ${shown.status}`);
      const status = plain_spaces(shown.status);
      assert.ok(status.includes(`. ${inputs.length} files: ${plain_spaces(counted)}. `), `${counted}: ${shown.status}`);
      assert.match(status, / \d+ files need a look: SectionNameWithASlash\.xml, SectionNameWithABackslash\.xml, SectionNameWithANul\.xml and \d+ more\.$/);
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation showing findings');
      if (opening === 'disk') {
        await page.screenshot(path.join(context.web_folder, `findings-${browser.name}.png`));
      }

      // A file shown as Pelagon reads it: its lines, each CR LF a line end.
      await page.run(() => [...document.querySelectorAll('#files button.view')]
        .find((button) => button.textContent === 'M\ufffdrkup.dat').click());
      await wait_until(page, () => !document.getElementById('viewer').hidden, 'the file to be shown');
      const viewed = await page.run(() => ({ hidden: document.getElementById('viewer').hidden,
        title: document.getElementById('viewer-title').textContent, text: document.getElementById('viewer-text').textContent,
        focused: document.activeElement.id,
        // It opens under the file's own entry, not below the list.
        under: document.getElementById('viewer').closest('#files > li')?.querySelector('button.view').textContent }));
      assert.deepEqual(viewed, { hidden: false, title: 'M\ufffdrkup.dat', text: '[0]\nName=x\n0=Off\n\n\n', focused: 'viewer-text',
        under: 'M\ufffdrkup.dat' });
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation with a file shown');
      await page.press('viewer-close');
      assert.deepEqual(await page.run(() => [document.getElementById('viewer').hidden, document.activeElement.textContent]),
        [true, 'M\ufffdrkup.dat'], 'closed, the keyboard is back on the file\'s name');
    } },

  // Batches whose files meet, each a scenario of its own: the page says
  // what its state says under node of the same files, its numbers are the
  // zip's, the zip is the native program's, and each file's findings say
  // what the table says. A file that needs a look says so in a sentence of
  // its own after its heading.
  ...meeting_batches.map((batch) => ({ name: `files that meet: ${batch.name}`, openings: disk,
    run: async ({ page, context }) => {
      const inputs = write_batch(context, batch.inputs);
      const on_page = await convert(page, context, inputs);
      assert_native(on_page, context.native_batch(inputs));
      assert.deepEqual((batch.zip_names ?? []).filter((name) => on_page.zip[name] === undefined), [],
        `the zip holds ${batch.zip_names}`);
      const node = await context.node_state_of(inputs);
      assert.equal(on_page.status, status_text(node), 'the top line is the state\'s');
      assert.equal(plain_spaces(on_page.status), batch.top);
      assert_counts_are_the_zips(on_page.status, on_page.files, on_page.zip);
      assert.deepEqual(on_page.files.map(({ name, state, heading, counts, open }) => [name, state, heading, counts, open]),
        listed_outcomes(node.result).map((outcome) => [outcome.name, outcome.state, state_heading(outcome), state_counts(outcome),
          outcome.needs_look]), 'each file\'s heading is the state\'s');
      // What each file held, every file opened, those that need no look too.
      await open_every_fold(page);
      const opened = await page.run(read_shown);
      assert.deepEqual(opened.files.map(({ findings }) => findings.map(({ kind }) => kind)),
        listed_outcomes(node.result).map((outcome) => said_of_outcome(outcome, node.result.outcomes.map(({ name }) => name)).findings
          .map(({ kind }) => kind)), 'each file\'s findings are the state\'s');
      // Each cheat file Windows will not take is said, as the state says it.
      assert.deepEqual(await page.run(() => [...document.querySelectorAll('#windows > li')].map((item) => item.textContent)),
        windows_troubles(node.result.files).map((trouble) => windows_trouble_words(trouble,
          node.result.outcomes.map(({ name }) => name))), 'what Windows will not take');
      assert.equal((batch.windows ?? []).length, windows_troubles(node.result.files).length);
      for (const [name, pattern] of Object.entries(batch.said ?? {})) {
        const { findings: said, open } = on_page.files.find((file) => file.name === name);
        assert.equal(open, true, `${name} needs a look, and is open`);
        assert.ok(said.some(({ text }) => pattern.test(plain_spaces(text))),
          `${name} says ${pattern}: ${said.map(({ text }) => text).join('\n')}`);
      }
      for (const file of on_page.files.filter(({ open }) => open)) {
        const heading = plain_spaces(file.whole_heading);
        assert.ok(heading.endsWith('. Needs a look.'), `${file.name}'s heading: ${file.whole_heading}`);
        assert.doesNotMatch(heading, /[^.] Needs a look|needs a look/, `${file.name}'s heading`);
      }
    } })),
];
