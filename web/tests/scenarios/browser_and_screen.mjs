// What the browser lacks or the screen allows: no WebAssembly, a phone's
// width.
import assert from 'node:assert/strict';
import path from 'node:path';
import { capability, wait_until } from '../page_driver.mjs';
import { axe_violations, convert, status_of } from '../page_probes.mjs';
import { disk } from '../scenario_context.mjs';
import { plain_spaces } from '../../fixtures/plain_spaces.mjs';

export const browser_and_screen_scenarios = [
  { name: 'without WebAssembly: a sentence instead of a dead page', openings: disk,
    needs: [capability.script_before_page],
    open: { ready: false, before_page: () => {
      delete globalThis.WebAssembly;
    } },
    run: async ({ page }) => {
      await wait_until(page, () => document.body.dataset.state === 'unsupported', 'the page to say it is unsupported');
      assert.match(plain_spaces(await status_of(page)), /^This page needs a browser with WebAssembly/);
    } },

  { name: 'at a phone\'s width: nothing wider than the screen, ready and done', openings: disk, open: { phone: true },
    run: async ({ page, browser, context }) => {
      const overflow = () => page.run(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(await overflow() <= 0, 'ready');
      const { focused } = await convert(page, context, context.batch_inputs);
      assert.ok(await overflow() <= 0, 'done');
      // Scrolled to the result, its first line in view with the keyboard.
      assert.equal(focused, 'summary');
      assert.ok(await page.run(() => {
        const box = document.getElementById('summary').getBoundingClientRect();
        return box.top >= 0 && box.top < innerHeight / 2;
      }), 'the result\'s first line is in view');
      assert.deepEqual(await axe_violations(page, browser, context), []);
      if (browser.can(capability.device_emulation)) {
        await page.screenshot(path.join(context.web_folder, 'screenshot-phone.png'));
      }
    } },
];
