// What the page's browser tests ask of a browser, whichever drives it
// (page_driver_puppeteer.mjs: Chromium and Firefox; page_driver_webdriver.mjs:
// WebKit). A browser is
//   { name, schemes (the colour schemes it can be put in), can(capability),
//     open(t, url, options) → page, close() }
// and `open` resolves once the page is ready (options.before_page, a
// function run in the page before its own scripts, with the arguments
// options.before_page_args, needs `script_before_page`; options.ready false
// takes the page as it comes; options.phone opens it at a phone's size). A
// page is
//   { url, run(fn, ...args) → what fn returns in the page (fn stands alone:
//     it is sent as its source), choose_files(paths), choose_folder(path)
//     (each resolves once the page has taken what was chosen),
//     drop(paths), press(id) (a click on the element, once the page shows
//     it drawn and enabled), key('Tab' | 'Enter'),
//     select(id, value) (the option of that value chosen in the select, as
//     a person chooses it), reopen() (the page loaded anew in its tab, and
//     ready, its before_page run again),
//     download(action) → the bytes of the file the page offers while
//     `action` runs, inject(source), set_scheme(scheme), screenshot(file),
//     requests (the URLs it asked for, with `request_log`) }
// and is closed when the test `t` ends.
import { no_break_spaces } from '../fixtures/plain_spaces.mjs';

// What a browser can do beyond the plain interface, by name: the scenarios
// that need one say so, and run only where it is.
export const capability = {
  // The folder field given a folder (DevTools protocol only).
  choose_folder: 'choose_folder',
  // Files and folders dropped as the operating system drops them.
  drop_from_system: 'drop_from_system',
  // The page offers "Save into a folder…": the browser has a folder picker.
  folder_picker: 'folder_picker',
  // Every request the page makes, seen from outside it.
  request_log: 'request_log',
  // A script run in the page before the page's own.
  script_before_page: 'script_before_page',
  // A phone's screen, touch and all, emulated.
  device_emulation: 'device_emulation',
};

// A wait's limit only ends a test that hung: past it, the wait throws and
// says what it waited for.
export async function wait_until(page, predicate, what, limit_ms = 60000, ...args) {
  const start = Date.now();
  for (;;) {
    if (await page.run(predicate, ...args)) {
      return;
    }
    if (Date.now() - start > limit_ms) {
      throw new Error(`waited ${limit_ms / 1000} s for ${what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Run in the page: whether the text of the element `id` matches the
// pattern of `source` and `flags` once each no-break space in it (the
// pattern of `spaces`) is made plain, as plain_spaces makes the page's
// text where a test's English meets it.
export function text_matches(id, source, flags, spaces) {
  return new RegExp(source, flags).test(document.getElementById(id).textContent.replace(new RegExp(spaces, 'gu'), ' '));
}

// Waits until the element `id` shows a text that `pattern`, written with
// plain spaces, matches.
export const wait_for_text = (page, id, pattern, what, limit_ms = 60000) =>
  wait_until(page, text_matches, what, limit_ms, id, pattern.source, pattern.flags, no_break_spaces.source);

// Chooses in the field `css` by `choose()`, and resolves once the page has
// taken the files: its change event has fired, after the page's own
// handler. WebKitWebDriver answers before that, and WebKit reads a file's
// size from the disk when the page takes it: a file deleted in between
// became an empty one.
export async function choose_in_field(page, css, choose) {
  await page.run((field) => {
    window.test_chosen = false;
    document.querySelector(field).addEventListener('change', () => {
      window.test_chosen = true;
    }, { once: true });
  }, css);
  await choose();
  await wait_until(page, () => window.test_chosen, `the page to take the files chosen in ${css}`);
}

// Run in the page: what it shows of the control `id`, as a person sees it:
// drawn (it has a box: nothing hidden holds it, no fold is closed on it) and
// enabled, or why not.
export function control_state(id) {
  const control = document.getElementById(id);
  const box = control?.getBoundingClientRect();
  return {
    drawn: Boolean(control) && control.getClientRects().length > 0,
    enabled: Boolean(control) && !control.disabled,
    hidden_in: control?.closest('[hidden]')?.id ?? control?.closest('details:not([open])')?.id ?? null,
    box: box ? [Math.round(box.top), Math.round(box.bottom)] : null,
    viewport: [Math.round(window.scrollY), document.documentElement.clientHeight],
    page_state: document.body.dataset.state,
  };
}

// Presses the control `id` by `press()` once the page shows it drawn and
// enabled; a press that fails says what the page showed of it then.
export async function press_control(page, id, press) {
  await wait_until(page, (which) => {
    const control = document.getElementById(which);
    return Boolean(control) && control.getClientRects().length > 0 && !control.disabled;
  }, `the page to show #${id} drawn and enabled`, 60000, id);
  try {
    await press();
  } catch (error) {
    error.message += ` (the page showed #${id} as ${JSON.stringify(await page.run(control_state, id))})`;
    throw error;
  }
}

// Run in the page once it is ready: counts the batches that have ended
// (the state left "converting"), so that a test waits for the end of the
// batch it began, however soon it ends.
export function count_batches_ended() {
  window.test_batches_ended = 0;
  let last = document.body.dataset.state;
  new MutationObserver(() => {
    const now = document.body.dataset.state;
    if (last === 'converting' && now !== 'converting') {
      window.test_batches_ended += 1;
    }
    last = now;
  }).observe(document.body, { attributes: true, attributeFilter: ['data-state'] });
}

// Resolves once a batch more than `ended_before` has ended.
export async function wait_for_batch_end(page, ended_before, what, limit_ms = 300000) {
  await wait_until(page, (before) => window.test_batches_ended > before, `${what} to end`, limit_ms, ended_before);
}

export const batches_ended = (page) => page.run(() => window.test_batches_ended);

// The page as it shows itself, as data: its state and lines, each file's
// heading and findings, the cheat files listed and where the keyboard is.
export function read_shown() {
  const text = (id) => document.getElementById(id).textContent;
  const shown = (id) => !document.getElementById(id).hidden;
  return {
    state: document.body.dataset.state,
    status: text('status'),
    summary: text('summary'),
    focused: document.activeElement?.id || document.activeElement?.textContent || '',
    zip_offered: shown('zip'),
    save_offered: shown('save'),
    convert_rest: shown('convert-rest') ? text('convert-rest') : null,
    batch_summary: text('batch-summary'),
    files_summary: text('files-summary'),
    files: [...document.querySelectorAll('#batch > li')].map((item) => ({
      name: item.querySelector('strong').textContent,
      status: item.dataset.status,
      state: item.dataset.state,
      heading: item.querySelector('.state').textContent,
      counts: item.querySelector('.counts')?.textContent ?? '',
      files_kept: Number(item.dataset.filesKept),
      cheats_kept: Number(item.dataset.cheatsKept),
      whole_heading: item.querySelector('.heading').textContent,
      open: item.querySelector('details')?.open ?? false,
      cause: [...item.querySelectorAll('.cause')].map((cause) => cause.textContent).join(' '),
      messages: item.querySelector('pre')?.textContent ?? '',
      // A list: WebDriver need not keep an object's keys in order.
      findings: [...item.querySelectorAll('li[data-kind]')].map((finding) => ({ kind: finding.dataset.kind,
        text: finding.textContent, codes: [...finding.querySelectorAll('code')].map((code) => code.textContent) })),
    })),
    cheat_files: [...document.querySelectorAll('#files button.view')].map((button) => button.textContent),
  };
}
