// Files given otherwise than by the file field: a folder chosen, files and
// folders dropped as the operating system drops them, a drop of text.
import assert from 'node:assert/strict';
import { capability, wait_for_text } from '../page_driver.mjs';
import { assert_native } from '../page_checks.mjs';
import { convert, result_after, status_of } from '../page_probes.mjs';
import { both } from '../scenario_context.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';

export const choosing_and_dropping_scenarios = [
  { name: 'a folder chosen: its .xml files in path order, what was skipped said', openings: both,
    needs: [capability.choose_folder],
    run: async ({ page, context }) => {
      const folder_native = context.native_batch(context.folder_inputs);
      const from_folder = await result_after(page, () => page.choose_folder(context.folder), 'the folder to convert');
      assert.deepEqual(from_folder.files.map(({ name }) => name), ['folder/sub/c.XML', 'folder/a.xml', 'folder/b.xml']);
      assert.deepEqual(from_folder.files.map(({ status }) => Number(status)), folder_native.runs.map((run) => run.status));
      assert.match(plain_spaces(from_folder.status), /1 file that is not \.xml was skipped: folder\/notes\.txt\./);
    } },

  // Walked when served; from disk Chromium cannot, and the page says what
  // to do instead.
  { name: 'folders dropped', openings: both, needs: [capability.drop_from_system],
    run: async ({ page, opening, context }) => {
      if (opening === 'served') {
        const dropped = await result_after(page, () => page.drop([context.folder]), 'the dropped folder to convert');
        assert.deepEqual(dropped.files.map(({ name }) => name), ['c.XML', 'a.xml', 'b.xml']);
        assert.match(plain_spaces(dropped.status), /1 file that is not \.xml was skipped: folder\/notes\.txt\./);
        await page.drop([context.folder_without_xml]);
        await wait_for_text(page, 'status', /^The folder holds no/, 'the page to say the folder holds no .xml file');
        assert.equal(plain_spaces(await status_of(page)),
          'The folder holds no .xml file (1 other file skipped: no-xml/notes.txt); nothing was converted.');
      } else {
        await page.drop([context.folder]);
        await wait_for_text(page, 'status', /can be chosen with "Choose a folder…" instead/,
          'the page to point to the folder field');
      }
    } },

  { name: 'files dropped: converted in their order, errors listed first', openings: both,
    needs: [capability.drop_from_system],
    run: async ({ page, context }) => {
      const dropped = await result_after(page, () => page.drop(context.batch_inputs), 'the dropped files to convert');
      assert.deepEqual(dropped.files.map(({ name }) => name), ['three.xml', 'one.xml', 'two.xml']);
    } },

  { name: 'a drop of text, not files: a clear line, and the page stays usable', openings: both,
    run: async ({ page, context }) => {
      await page.run(() => {
        const data = new DataTransfer();
        data.setData('text/plain', 'not a file');
        document.getElementById('choose').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true,
          cancelable: true }));
      });
      await wait_for_text(page, 'status', /^Nothing to convert/, 'the page to say there is nothing to convert');
      assert_native(await convert(page, context, [context.example]), context.native_batch([context.example]));
    } },
];
