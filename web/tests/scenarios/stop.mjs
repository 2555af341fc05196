// Stop, and converting again: the files completed before kept, the file
// stopped named with its unfinished cheat file, the rest converted into
// the same result.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { batches_ended, read_shown, wait_for_batch_end } from '../page_driver.mjs';
import { assert_counts_are_the_zips, assert_native } from '../page_checks.mjs';
import { settled_outcomes } from '../../ledger.js';
import { convert, offered_files, result_after } from '../page_probes.mjs';
import { both } from '../scenario_context.mjs';
import { same_files } from '../../fixtures/page_inputs.mjs';
import { no_break_spaces, plain_spaces } from '../../fixtures/plain_spaces.mjs';

export const stop_scenarios = [
  // Pressed inside the page once the third of six files is being read, in
  // its first section: the page is ready again, names the cheat file left
  // unfinished, and the files completed before keep their bytes; then the
  // stopped file again, whole, and those not converted go on into the same
  // result, which is the native program's run of them all.
  { name: 'Stop, then the stopped file again, whole, and the rest', openings: both,
    run: async ({ page, context }) => {
      const { stop_large } = context;
      const stop_inputs = [context.batch_inputs[0], context.batch_inputs[1], ...Array(4).fill(stop_large)];
      // In the page, with plain_spaces's spaces given as the source of their pattern.
      await page.run((no_break) => {
        const plain = (text) => text.replace(new RegExp(no_break, 'gu'), ' ');
        const label = document.getElementById('progress-label');
        const bar = document.getElementById('progress');
        let third_begun_at = null;
        new MutationObserver((_, observer) => {
          if (third_begun_at === null && /\(3 of 6\)/.test(plain(label.textContent))) {
            third_begun_at = bar.value;
          } else if (third_begun_at !== null && bar.value > third_begun_at) {
            observer.disconnect();
            document.getElementById('stop').click();
          }
        }).observe(document.getElementById('progress-area'), { attributes: true, childList: true, characterData: true,
          subtree: true });
      }, no_break_spaces.source);
      const ended = await batches_ended(page);
      await page.choose_files(stop_inputs);
      await wait_for_batch_end(page, ended, 'the batch to stop');
      const stopped = await page.run(read_shown);
      const stopped_zip = await offered_files(page, context);
      const stop_native = context.native_batch(stop_inputs);
      const before_stop = context.native_batch(stop_inputs.slice(0, 2));
      const status = plain_spaces(stopped.status);
      assert.match(status, /^Stopped while converting large\.xml \(file 3 of 6\)\./);
      // Every file chosen is listed: the stopped one first, those never
      // started each in a line of its own, with one control for them all.
      assert.deepEqual(stopped.files.map(({ name, status }) => [name, status]), [['large.xml', 'stopped'],
        ['one.xml', '0'], ['two.xml', '0'], ...Array(3).fill(['large.xml', 'not_converted'])]);
      assert.deepEqual(stopped.files.slice(3).map(({ heading }) => plain_spaces(heading)),
        Array(3).fill('Not converted: Stop came before its turn'));
      assert.equal(plain_spaces(stopped.convert_rest), 'Convert large.xml again, whole, and the 3 files not converted');
      assert.ok(status.includes(', 3 not converted. '), stopped.status);
      assert.equal(stopped.focused, 'summary', 'after Stop the result\'s first line has the keyboard');
      assert.deepEqual(Object.keys(stopped_zip).sort(), Object.keys(before_stop.files).sort(),
        'Cheats.zip holds the files completed before Stop');
      assert.ok(same_files(stopped_zip, before_stop.files), 'every file in it is intact');
      // The cheat files it counts are those the zip holds.
      const zipped = Object.keys(stopped_zip).length.toLocaleString('en-US');
      assert.match(status, new RegExp(`The ${zipped} cheat files completed before Stop are kept\\..* ${zipped} ` +
        'cheat files, '));
      assert_counts_are_the_zips(stopped.status, stopped.files, stopped_zip);
      assert.match(plain_spaces(stopped.files[0].counts), /^read [\d,]+ lines? before Stop: /);
      // The section open at Stop is named, with its line in the input, and
      // is not in the result.
      const unfinished = /Its cheat file (.+\.dat), of the section on line ([\d,]+), was not finished and is not in the result\./
        .exec(plain_spaces(stopped.files[0].cause));
      assert.ok(unfinished, `the stopped file names its unfinished cheat file: ${stopped.files[0].cause}`);
      const [, unfinished_name, unfinished_line] = unfinished;
      const input_lines = fs.readFileSync(stop_large, 'latin1').split('\n');
      assert.equal(input_lines[Number(unfinished_line.replaceAll(',', '')) - 1],
        `\t<cheat desc="-= ${unfinished_name.slice(0, -'.dat'.length)} =-"/>`, 'the line named is its section\'s');
      assert.ok(stop_native.files[`Cheats/${unfinished_name}`] && !stopped_zip[`Cheats/${unfinished_name}`],
        `${unfinished_name} is the native program's and not in the result`);

      const went_on = await result_after(page, () => page.press('convert-rest'), 'the rest to convert');
      assert.deepEqual(went_on.files.map(({ state }) => state), settled_outcomes((await context.node_state_of(stop_inputs
        .slice(0, 2))).result).map(({ state }) => state).concat(['nothing_kept', 'nothing_kept', 'nothing_kept', 'ready']));
      const whole = await offered_files(page, context);
      assert.ok(same_files(whole, stop_native.files), 'the files of every file, as the native program writes them');
      assert_counts_are_the_zips(went_on.status, went_on.files, whole);
      assert_native(await convert(page, context, [context.example]), context.native_batch([context.example]));
    } },
];
