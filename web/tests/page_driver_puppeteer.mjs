// The page's browser (page_driver.mjs) as puppeteer-core drives it: Chromium
// through the DevTools protocol, Firefox through WebDriver BiDi.
import fs from 'node:fs';
import path from 'node:path';
import { require_driver } from './drivers.mjs';
import { capability, choose_in_field, count_batches_ended, press_control, wait_until } from './page_driver.mjs';
import { chromium_flags } from '../fixtures/measure.mjs';

const puppeteer = require_driver('puppeteer-core');

// `name` is puppeteer's: chrome or firefox. Downloads land in `scratch`.
export async function launch_puppeteer_browser(name, program, scratch) {
  const chrome = name === 'chrome';
  const downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  const browser = await puppeteer.launch({
    browser: name,
    executablePath: program,
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    // The browser's language is English whatever the machine's: the page
    // starts in it, and the scenarios that want another choose it.
    args: chrome ? [...chromium_flags, '--lang=en-US', '--accept-lang=en-US'] : [],
    downloadBehavior: chrome ? { policy: 'allow', downloadPath: downloads } : undefined,
    extraPrefsFirefox: {
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.helperApps.neverAsk.saveToDisk': 'application/zip,application/octet-stream',
      // The downloads panel, opening, would take the keyboard from the page.
      'browser.download.alwaysOpenPanel': false,
      // Firefox cannot switch schemes under WebDriver BiDi: its whole run is
      // in the dark one, Chromium's in both.
      'layout.css.prefers-color-scheme.content-override': 0,
      'intl.accept_languages': 'en-US',
      'intl.locale.requested': 'en-US',
    },
  });
  const capabilities = new Set(chrome ? Object.values(capability) : [capability.request_log, capability.script_before_page]);

  // The one file in the downloads folder once no download is pending.
  async function wait_for_download() {
    for (const start = Date.now(); Date.now() - start < 60000;) {
      const entries = fs.readdirSync(downloads);
      const pending = entries.some((entry) => entry.endsWith('.part') || entry.endsWith('.crdownload'));
      if (entries.length === 1 && !pending) {
        return fs.readFileSync(path.join(downloads, entries[0]));
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`waited 60 s for a download (the downloads folder holds ${fs.readdirSync(downloads).join(', ')})`);
  }

  function page_of(page) {
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const run = (fn, ...args) => page.evaluate(fn, ...args);
    const choose = (css, paths) => choose_in_field({ run }, css, async () => (await page.$(css)).uploadFile(...paths));
    return {
      requests,
      run,
      choose_files: (paths) => choose('#file', paths),
      choose_folder: (folder) => choose('#folder', [folder]),
      // Only the DevTools protocol can drop as the operating system does.
      drop: async (paths) => {
        const session = await page.createCDPSession();
        // A result scrolls the page down to it: the box is brought back in view.
        await page.evaluate(() => document.getElementById('choose').scrollIntoView());
        const box = await (await page.$('#choose')).boundingBox();
        const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        const data = { items: [], files: paths, dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) {
          await session.send('Input.dispatchDragEvent', { type, ...at, data });
        }
        await session.detach();
      },
      press: (id) => press_control({ run }, id, () => page.click(`#${id}`)),
      select: (id, value) => page.select(`#${id}`, value),
      key: (key) => page.keyboard.press(key),
      download: async (action) => {
        for (const entry of fs.readdirSync(downloads)) {
          fs.rmSync(path.join(downloads, entry), { force: true });
        }
        await action();
        return wait_for_download();
      },
      inject: (source) => page.evaluate(source),
      // Firefox is held in its one scheme by its preferences.
      set_scheme: async (scheme) => chrome && page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]),
      screenshot: (file) => page.screenshot({ path: file, fullPage: true }),
    };
  }

  return {
    name,
    schemes: chrome ? ['light', 'dark'] : ['dark'],
    can: (what) => capabilities.has(what),
    async open(t, url, { before_page = null, before_page_args = [], ready = true, phone = false } = {}) {
      const page = await browser.newPage();
      t.after(() => page.close());
      // Chromium's device emulation; in Firefox a narrow window.
      await page.setViewport(phone ? { width: 390, height: 844, isMobile: chrome, hasTouch: chrome }
        : { width: 900, height: 1000 });
      if (before_page) {
        await page.evaluateOnNewDocument(before_page, ...before_page_args);
      }
      const opened = { url, ...page_of(page) };
      const until_ready = async () => {
        await wait_until(opened, () => document.body.dataset.state === 'ready', `the page at ${url} to be ready`);
        await opened.run(count_batches_ended);
      };
      opened.reopen = async () => {
        await page.reload();
        await until_ready();
      };
      await page.goto(url);
      if (ready) {
        await until_ready();
      }
      return opened;
    },
    close: () => browser.close(),
  };
}
