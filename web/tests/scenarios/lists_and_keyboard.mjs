// The result's lists and the viewer by the keyboard alone, and lists
// longer than a page, turned page by page.
import assert from 'node:assert/strict';
import path from 'node:path';
import { wait_until } from '../page_driver.mjs';
import { axe_violations, convert, focused_of } from '../page_probes.mjs';
import { both, disk } from '../scenario_context.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';

export const lists_and_keyboard_scenarios = [
  // Tab reaches the file field and the zip button, Enter downloads; then
  // the folded list of files opens with Enter and Tab reaches each file.
  { name: 'the keyboard alone', openings: both,
    run: async ({ page, context }) => {
      const { cheat_files: listed, focused: focused_when_done } = await convert(page, context, [context.many_sections]);
      assert.ok(listed.length > 12, 'enough files to fold the list');
      assert.equal(focused_when_done, 'summary', 'the result\'s first line has the keyboard once converted');
      await page.run(() => document.getElementById('choose-files').focus());
      const reached = new Set([await focused_of(page)]);
      for (let press = 0; press < 10 && !reached.has('zip'); press += 1) {
        await page.key('Tab');
        reached.add(await focused_of(page));
      }
      assert.ok(reached.has('choose-files') && reached.has('zip'), 'Tab reaches the choice of files and then the zip button');
      const zip_by_keyboard = context.read_zip(await page.download(() => page.key('Enter')));
      assert.equal(Object.keys(zip_by_keyboard).length, listed.length, 'Enter on the zip button downloads Cheats.zip');
      const folded = await page.run(() => [document.getElementById('files-area').open,
        document.getElementById('files-summary').textContent]);
      assert.deepEqual([folded[0], plain_spaces(folded[1])],
        [false, `Cheat files made (${listed.length}): choose one to see it`], 'the long list is folded, its count in view');
      for (let press = 0; press < 100 && await focused_of(page) !== 'files-summary'; press += 1) {
        await page.key('Tab');
      }
      await page.key('Enter');
      // A file opened and closed by the keyboard: it opens under its name and
      // the keyboard comes back to that name, not to the top of the page.
      await page.key('Tab');
      const opened_name = await focused_of(page);
      reached.add(opened_name);
      assert.equal(opened_name, listed[0]);
      await page.key('Enter');
      await wait_until(page, () => document.activeElement?.id === 'viewer-text', 'Enter to open the file');
      assert.equal(await page.run(() => document.getElementById('viewer').closest('li')?.querySelector('button.view')
        .textContent), opened_name, 'the file opens under its own name');
      await page.key('Tab');
      assert.equal(await focused_of(page), 'viewer-close');
      await page.key('Enter');
      assert.equal(await focused_of(page), opened_name, 'closed, the keyboard is back on the file\'s name');
      // Each file's name, which shows it, and its download.
      for (let press = 0; press < 2 * listed.length + 5; press += 1) {
        await page.key('Tab');
        reached.add(await focused_of(page));
      }
      assert.deepEqual(listed.filter((name) => !reached.has(name)), [], 'Enter opens the list and Tab reaches each file');
    } },

  // Each entry on one page, in the list's order and numbered as in the
  // whole list; a file shown from a later page is that file; a new result
  // starts at its first page. "Next page" pressed by the keyboard onto the
  // last page leaves the keyboard on the list's other page control.
  { name: 'a batch longer than a page of its lists', openings: disk,
    run: async ({ page, browser, context }) => {
      const on_page = await convert(page, context, context.paged_inputs);
      const zipped = Object.keys(on_page.zip).map((name) => name.slice('Cheats/'.length)).sort();
      assert.equal(zipped.length, context.paged_inputs.length);
      assert.deepEqual([on_page.batch_summary, on_page.files_summary].map(plain_spaces), ['What each file held (1,001 ' +
        'files, 1 stopped before the end, listed first)', 'Cheat files made (1,001): choose one to see it']);
      const pages = [];
      const keyboard_at = [];
      for (let turned = 0; turned < 5; turned += 1) {
        pages.push(await page.run(() => ({
          start: document.getElementById('batch').start,
          names: [...document.querySelectorAll('#batch strong')].map((name) => name.textContent),
          statuses: [...document.querySelectorAll('#batch > li')].map((item) => Number(item.dataset.status)),
          files: [...document.querySelectorAll('#files button.view')].map((button) => button.textContent),
          shown: [document.getElementById('batch-shown').textContent, document.getElementById('files-shown').textContent],
          disabled: ['batch-previous', 'batch-next', 'files-previous', 'files-next']
            .map((id) => document.getElementById(id).disabled),
        })));
        if (pages.at(-1).disabled[1]) {
          break;
        }
        // The list of files by a click, the list of what each file held by
        // Enter on its focused "Next page".
        await page.run(() => document.getElementById('files-next').click());
        await page.run(() => document.getElementById('batch-next').focus());
        const start = pages.at(-1).start;
        await page.key('Enter');
        await wait_until(page, (before) => document.getElementById('batch').start !== before,
          'Enter on "Next page" to turn the page', 60000, start);
        keyboard_at.push(await page.run(() => document.activeElement?.id || document.activeElement?.tagName));
      }
      assert.deepEqual(pages.map(({ start, shown, disabled }) => ({ start, shown: shown.map(plain_spaces), disabled })), [
        { start: 1, shown: ['Files 1\u2013500 of 1,001', 'Files 1\u2013500 of 1,001'], disabled: [true, false, true, false] },
        { start: 501, shown: ['Files 501\u20131,000 of 1,001', 'Files 501\u20131,000 of 1,001'],
          disabled: [false, false, false, false] },
        { start: 1001, shown: ['File 1,001 of 1,001', 'File 1,001 of 1,001'],
          disabled: [false, true, false, true] },
      ]);
      assert.deepEqual(keyboard_at, ['batch-next', 'batch-previous'], 'the keyboard stays on the list\'s page controls: ' +
        'on "Next page", then, at the last page, on "Previous page"');
      assert.deepEqual(pages.flatMap((shown) => shown.names), ['three.xml', ...context.paged_inputs.slice(0, -1)
        .map((input) => path.basename(input))]);
      assert.deepEqual(pages.flatMap((shown) => shown.statuses), [1, ...Array(context.paged_inputs.length - 1).fill(0)]);
      assert.deepEqual(pages.flatMap((shown) => shown.files), zipped);
      const last_file = pages[2].files[0];
      await page.run(() => document.querySelector('#files button.view').click());
      await wait_until(page, () => !document.getElementById('viewer').hidden, 'the file to be shown');
      assert.equal(await page.run(() => document.getElementById('viewer-title').textContent), last_file);
      await page.run(() => document.getElementById('batch-previous').click());
      assert.equal(await page.run(() => document.querySelector('#batch strong').textContent), pages[1].names[0]);
      assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation in a list shown in pages');
      await convert(page, context, context.batch_inputs);
      assert.deepEqual(await page.run(() => [document.getElementById('batch').start,
        document.querySelectorAll('#batch > li').length, document.getElementById('batch-pages').hidden,
        document.getElementById('files-pages').hidden]), [1, 3, true, true], 'a new result shows its first page');
    } },
];
