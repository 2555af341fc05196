// Converting and the zip: the example, batches whose every file, message
// and status are the native program's, bytes of every value, a file
// deleted before its turn, 50 MB four times while the page stays usable.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { capability, wait_until } from '../page_driver.mjs';
import { assert_native, escaped, runs_of } from '../page_checks.mjs';
import { axe_violations, convert } from '../page_probes.mjs';
import { both } from '../scenario_context.mjs';
import { same_files } from '../../fixtures/page_inputs.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';

// Run in the page: what it posts to its worker is held, in order, until
// window.test_release() posts it.
function hold_messages_to_worker() {
  const post = Worker.prototype.postMessage;
  window.test_held = [];
  Worker.prototype.postMessage = function held(...message) {
    window.test_held.push([this, message]);
  };
  window.test_release = () => {
    Worker.prototype.postMessage = post;
    for (const [worker, message] of window.test_held) {
      post.apply(worker, message);
    }
  };
}

// Run in the page: the size of each file in the messages held, taken now.
function sizes_held() {
  return window.test_held.flatMap(([, [message]]) => Object.values(message).flat())
    .filter((value) => value instanceof File).map((file) => file.size);
}

export const converting_scenarios = [
  { name: 'axe finds no violation when ready; the example converts as the native program does', openings: both,
    run: async ({ page, browser, opening, context }) => {
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation when ready');
      const on_page = await convert(page, context, [context.example]);
      assert_native(on_page, context.native_batch([context.example]));
      assert.match(plain_spaces(on_page.status), /^Ready: \d+ cheat files, \d+ cheats\. Nothing needs a look\.$/);
      // What the result is for, where its files go, and what a new choice does.
      const shown_around = await page.run(() => Object.fromEntries(['choose-files', 'choose-folder', 'result-for',
        'next-step', 'replaces'].map((id) => [id, document.getElementById(id).hidden ? null
        : document.getElementById(id).textContent])));
      const around = Object.fromEntries(Object.entries(shown_around).map(([id, text]) => [id, text && plain_spaces(text)]));
      assert.deepEqual(around, { 'choose-files': 'Choose files…', 'choose-folder': 'Choose a folder…',
        'result-for': `For ${path.basename(context.example)}.`, 'next-step': around['next-step'],
        replaces: 'A new choice replaces the result below.' });
      assert.match(around['next-step'], new RegExp('^Pelagon reads its cheat files from a folder named Cheats in its own ' +
        `folder: for example, \u2026/Pelagon/Cheats/${escaped(on_page.cheat_files[0])}\\. Cheats\\.zip holds such a folder`));
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation when done');
      if (browser.can(capability.request_log)) {
        assert.deepEqual(page.requests.filter((request) => request !== page.url && !request.startsWith('blob:') &&
          !request.startsWith('data:')), [], 'no request beyond the page itself');
      }
      if (opening === 'served') {
        assert.deepEqual(context.served, ['/mess2pelagon.html'], 'the server saw one request, the page\'s');
      }
    } },

  { name: 'a batch of three, the last ending in an error', openings: both,
    run: async ({ page, browser, context }) => {
      const on_page = await convert(page, context, context.batch_inputs);
      assert_native(on_page, context.native_batch(context.batch_inputs));
      // two.xml's section "Shared" replaces one.xml's: one cheat is not kept.
      // What three.xml lost comes first, then the counts.
      const status = plain_spaces(on_page.status);
      assert.match(status, /^The conversion of three\.xml ended early, at line \d+: /);
      assert.ok(status.endsWith(`3 files: 1 ended early, 1 with cheats left out, 1 ready. ` +
        `${Object.keys(on_page.zip).length} cheat files, 4 cheats. 3 files need a look: three.xml, one.xml, two.xml.`),
      on_page.status);
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation showing an error');
    } },

  { name: 'every byte value, names beyond ASCII, CR LF, a lone CR, long lines, 0x1A', openings: both,
    run: async ({ page, context }) => {
      assert_native(await convert(page, context, context.bytes_inputs), context.native_batch(context.bytes_inputs));
    } },

  // The program's message for a file it cannot open, and the files around
  // it convert. It is larger than the files read ahead, so that it is read
  // at its turn. It is deleted while the batch the page hands its worker is
  // held: after the browser took each file's size (as the worker does when
  // the batch begins), before any file is read.
  { name: 'a file deleted after it was chosen, before its turn', openings: both,
    run: async ({ page, opening, context }) => {
      const gone = path.join(context.scratch, `gone-${opening}.xml`);
      fs.writeFileSync(gone, fs.readFileSync(context.batch_inputs[0], 'latin1').padEnd(2 << 20, ' '), 'latin1');
      await page.run(hold_messages_to_worker);
      const on_page = await convert(page, context, [context.large, gone, context.batch_inputs[1]], async () => {
        await wait_until(page, () => window.test_held.length > 0, 'the page to hand its batch to the worker');
        assert.deepEqual(await page.run(sizes_held), [context.large, gone, context.batch_inputs[1]]
          .map((input) => fs.statSync(input).size), 'each file\'s size, taken before the delete');
        fs.rmSync(gone);
        await page.run(() => window.test_release());
      });
      const around = context.native_batch([context.large, context.batch_inputs[1]]);
      const gone_shown = on_page.files.find(({ name }) => name === path.basename(gone));
      assert.ok(same_files(on_page.zip, around.files), 'the files around it are the native program\'s');
      assert.deepEqual(runs_of(on_page), [{ name: path.basename(gone), status: 1,
        messages: `Error opening input XML file ${path.basename(gone)}\n` }, ...around.runs],
      `the page says of it: ${gone_shown?.whole_heading} ${gone_shown?.findings.map(({ text }) => text).join(' ')}`);
      // Said not to have been opened, and why it may be; never called empty.
      const said = await page.run((name) => [...document.querySelectorAll('#batch > li')]
        .find((item) => item.querySelector('strong').textContent === name).textContent, path.basename(gone));
      assert.match(plain_spaces(said), /Ended early: the file could not be opened.*The file could not be opened: it may have been moved, renamed or deleted since it was chosen\. Choose it again\./);
      assert.doesNotMatch(said, /empty/i);
    } },

  { name: 'the README\'s picture: a file in another dialect and one that ends in an error', openings: both,
    run: async ({ page, browser, opening, context }) => {
      const picture_inputs = [context.dialect_input, context.batch_inputs[2]];
      assert_native(await convert(page, context, picture_inputs), context.native_batch(picture_inputs));
      if (opening === 'disk') {
        await page.screenshot(path.join(context.web_folder, `screenshot-${browser.name}.png`));
      }
    } },

  // 50 MB four times. The bar's values are taken inside the page, as each
  // is set, with the state they were set in; at the first, the page's own
  // handler for the drop box runs while the worker converts. No zip button
  // shows before the zip is made; axe runs once the bar has moved.
  { name: '50 MB four times: the bar moves, the page answers while converting', openings: both,
    run: async ({ page, browser, context }) => {
      await page.run(() => {
        const bar = document.getElementById('progress');
        const box = document.getElementById('choose');
        window.bar_values = [];
        window.answered_while_converting = false;
        new MutationObserver(() => {
          const converting = document.body.dataset.state === 'converting';
          window.bar_values.push({ value: bar.value, max: bar.max, converting,
            zip_shown: !document.getElementById('zip').hidden });
          if (converting && bar.value > 0 && !window.answered_while_converting) {
            box.dispatchEvent(new DragEvent('dragleave', { bubbles: true }));
            // A drop while converting is refused, with a sentence, and the
            // conversion goes on.
            const data = new DataTransfer();
            data.items.add(new File(['<cheat desc="-= Dropped =-"/>\n'], 'dropped.xml'));
            const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
            document.body.dispatchEvent(drop);
            window.answered_while_converting = drop.defaultPrevented &&
              !document.getElementById('drop-refused').hidden && document.body.dataset.state === 'converting';
          }
        }).observe(bar, { attributes: true, attributeFilter: ['value'] });
      });
      let converting_violations = null;
      const inputs = Array(4).fill(context.large);
      const on_page = await convert(page, context, inputs, async () => {
        await wait_until(page, () => document.body.dataset.state !== 'converting' ||
          window.bar_values.some(({ value, converting }) => converting && value > 0), 'the bar to move', 300000);
        if (await page.run(() => document.body.dataset.state) === 'converting') {
          converting_violations = await axe_violations(page, browser, context);
        }
      });
      const seen = await page.run(() => ({ bar_values: window.bar_values, answered: window.answered_while_converting }));
      assert_native(on_page, context.native_batch(inputs));
      assert.ok(seen.bar_values.some(({ value, max, converting }) => converting && value > 0 && value < max),
        `the progress bar moved while converting (${seen.bar_values.length} values set)`);
      assert.ok(seen.bar_values.every(({ zip_shown }) => !zip_shown), 'no zip button shows before the zip is made');
      assert.equal(seen.answered, true, 'the page refused a drop, with a sentence, while the worker converted');
      assert.equal(await page.run(() => document.getElementById('drop-refused').hidden), true,
        'the sentence goes with the conversion');
      if (converting_violations !== null) {
        assert.deepEqual(converting_violations, [], 'axe finds no violation while converting');
      }
    } },
];
