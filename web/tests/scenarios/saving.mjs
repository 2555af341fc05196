// Saving into a folder: offered only where the browser has a folder picker;
// the files there already listed, replaced when agreed to, and a question
// left open settled by whatever comes next.
import assert from 'node:assert/strict';
import { capability, wait_for_text, wait_until } from '../page_driver.mjs';
import { escaped } from '../page_checks.mjs';
import { axe_violations, convert } from '../page_probes.mjs';
import { both } from '../scenario_context.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';

// The origin-private file system stands in for the folder the user picks:
// a file there already is listed and replaced when agreed to, a folder in a
// file's place fails alone, and what is saved is the native program's.
async function save_into_opfs(page, browser, context) {
  const native = context.native_batch(context.batch_inputs);
  const names = Object.keys(native.files).map((name) => name.slice('Cheats/'.length)).sort();
  assert.ok(names.length >= 3, `the batch writes files: ${names}`);
  const [kept_old, blocked] = names;
  await page.run(async (old_name, folder_name) => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry('Cheats', { recursive: true }).catch(() => {});
    const cheats = await root.getDirectoryHandle('Cheats', { create: true });
    const writable = await (await cheats.getFileHandle(old_name, { create: true })).createWritable();
    await writable.write('old');
    await writable.close();
    await cheats.getDirectoryHandle(folder_name, { create: true });
    window.showDirectoryPicker = async () => root;
  }, kept_old, blocked);
  await convert(page, context, context.batch_inputs);
  const saving_state = () => page.run(() => ({
    status: document.getElementById('save-status').textContent,
    replaced: [...document.querySelectorAll('#save-replaced li')].map((item) => item.textContent),
    asking: !document.getElementById('save-confirm').hidden,
    failures: [...document.querySelectorAll('#save-failures li')].map((item) => item.textContent),
  }));
  const read_back = () => page.run(async () => {
    const cheats = await (await navigator.storage.getDirectory()).getDirectoryHandle('Cheats');
    const files = {};
    for await (const [name, handle] of cheats.entries()) {
      files[name] = handle.kind === 'file' ? Array.from(new Uint8Array(await (await handle.getFile()).arrayBuffer())) : 'folder';
    }
    return files;
  });
  const asking = () => wait_until(page, () => !document.getElementById('save-confirm').hidden, 'the question about replacing');
  const saved = () => wait_for_text(page, 'save-status', /^Saved /, 'the files to be saved');

  // Cancelled: nothing written, the old file as it was.
  await page.press('save');
  await asking();
  const asked = await saving_state();
  assert.deepEqual(asked.replaced, [kept_old, blocked].sort(), 'the files there already are listed');
  assert.match(plain_spaces(asked.status), /^2 files are already in Cheats and would be replaced:$/);
  await page.press('save-cancel');
  await wait_for_text(page, 'save-status', /^Nothing was saved/, 'nothing to be saved');
  assert.deepEqual(Object.keys(await read_back()).sort(), [kept_old, blocked].sort());
  assert.deepEqual((await read_back())[kept_old], [...Buffer.from('old')]);

  // Agreed: every file written but the one a folder stands in the way of.
  await page.press('save');
  await asking();
  await page.press('save-replace');
  await saved();
  const result = await saving_state();
  assert.equal(plain_spaces(result.status),
    `Saved ${names.length - 1} of ${names.length} files into Cheats; 1 file was not saved:`);
  assert.equal(result.failures.length, 1);
  assert.match(plain_spaces(result.failures[0]), new RegExp(`^${escaped(blocked)}: not saved \\(TypeMismatchError`));
  const back = await read_back();
  assert.equal(back[blocked], 'folder');
  for (const name of names.filter((name) => name !== blocked)) {
    assert.deepEqual(Buffer.from(back[name]), native.files[`Cheats/${name}`], `${name} as the native program writes it`);
  }
  assert.equal(await page.run(() => document.getElementById('zip').hidden), false, 'Cheats.zip is still offered');
  assert.deepEqual(await axe_violations(page, browser, context), [], 'axe finds no violation after saving');

  // The picker closed without a folder.
  await page.run(() => {
    window.showDirectoryPicker = async () => {
      throw new DOMException('The user aborted a request.', 'AbortError');
    };
  });
  await page.press('save');
  await wait_for_text(page, 'save-status', /^No folder was chosen; nothing was saved\.$/,
    'the page to say no folder was chosen');
}

export const saving_scenarios = [
  // Offered where the browser has a folder picker; served, the
  // origin-private file system stands in for the folder picked.
  { name: 'saving into a folder: offered only with a folder picker', openings: both,
    run: async ({ page, browser, opening, context }) => {
      await convert(page, context, [context.example]);
      const offered = await page.run(() => !document.getElementById('save').hidden);
      assert.equal(offered, browser.can(capability.folder_picker));
      if (offered && opening === 'served') {
        await save_into_opfs(page, browser, context);
      }
    } },

  // A question left open when new files are chosen is settled by them: the
  // next save asks the picker again and saves.
  { name: 'a question about replacing, left open while new files convert, sticks to nothing', openings: ['served'],
    needs: [capability.folder_picker],
    run: async ({ page, context }) => {
      await page.run(async () => {
        const root = await navigator.storage.getDirectory();
        await root.removeEntry('Cheats', { recursive: true }).catch(() => {});
        window.picked = 0;
        window.showDirectoryPicker = async () => {
          window.picked += 1;
          return root;
        };
      });
      // Save number `picked` has asked the picker, and then says it saved.
      const saved_after = async (picked) => {
        await wait_until(page, (count) => window.picked === count, `save ${picked} to ask the picker`, 60000, picked);
        await wait_for_text(page, 'save-status', /^Saved /, `save ${picked} to end`);
      };
      const asked_after = (picked) => wait_until(page, (count) => window.picked === count &&
        !document.getElementById('save-confirm').hidden, `save ${picked} to ask about replacing`, 60000, picked);
      await convert(page, context, [context.example]);
      await page.press('save');
      await saved_after(1);
      await convert(page, context, [context.example]);
      await page.press('save');
      await asked_after(2);
      await convert(page, context, [context.batch_inputs[0]]);
      assert.equal(await page.run(() => document.getElementById('save-area').hidden), true,
        'the question went with the result it asked about');
      await page.press('save');
      await saved_after(3);
      // Another save while asking settles the question and asks anew.
      await convert(page, context, [context.example]);
      await page.press('save');
      await asked_after(4);
      await page.press('save');
      await asked_after(5);
      await page.press('save-replace');
      await saved_after(5);
    } },
];
