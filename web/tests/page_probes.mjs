// What reads the page for the scenarios: a batch chosen and its result,
// the zip offered, axe's violations, the language the page is drawn in and
// its words, what stands wider than the screen.
import { batches_ended, read_shown, wait_for_batch_end, wait_until } from './page_driver.mjs';
import { escaped } from './page_checks.mjs';
import { languages } from '../language.js';

// Chooses `inputs` on the page, waits for the batch to end, and returns
// what the page shows (read_shown) and the files of the zip it offers.
export async function convert(page, context, inputs, while_converting = async () => {}) {
  const ended = await batches_ended(page);
  await page.choose_files(inputs);
  await while_converting();
  await wait_for_batch_end(page, ended, `the batch of ${inputs.length} files`);
  return { ...await page.run(read_shown), zip: await offered_files(page, context) };
}

export async function offered_files(page, context) {
  return await page.run(() => !document.getElementById('zip').hidden)
    ? context.read_zip(await page.download(() => page.press('zip'))) : {};
}

// In each scheme the browser can be put in; the page's own background must
// be one that axe sees, not the browser's canvas.
export async function axe_violations(page, browser, context) {
  await page.inject(context.axe_source);
  const found = [];
  for (const scheme of browser.schemes) {
    await page.set_scheme(scheme);
    const { violations, background, dark } = await page.run(async () => {
      const results = await window.axe.run(document, { resultTypes: ['violations'] });
      return {
        violations: results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`),
        background: getComputedStyle(document.body).backgroundColor,
        dark: matchMedia('(prefers-color-scheme: dark)').matches,
      };
    });
    found.push(...violations.map((violation) => `${scheme}: ${violation}`));
    if (dark !== (scheme === 'dark')) {
      found.push(`${scheme}: the page is not in the ${scheme} scheme`);
    }
    if (background !== (scheme === 'dark' ? 'rgb(20, 18, 24)' : 'rgb(255, 255, 255)')) {
      found.push(`${scheme}: the page's background is ${background}`);
    }
  }
  await page.set_scheme(browser.schemes[0]);
  return found;
}

export const status_of = (page) => page.run(() => document.getElementById('status').textContent);
export const focused_of = (page) => page.run(() => document.activeElement?.id || document.activeElement?.textContent || '');

// A batch begun by a drop or the folder field: what the page shows once it ends.
export async function result_after(page, begin, what) {
  const ended = await batches_ended(page);
  await begin();
  await wait_for_batch_end(page, ended, what);
  return page.run(read_shown);
}

// The language the page is drawn in, as the page says it.
export const drawn_language = (page) => page.run(() => ({ lang: document.documentElement.lang, title: document.title,
  chosen: document.getElementById('language').value, label: document.querySelector('label[for="language"]').textContent }));

// Every fold of the result opened, and what each file held drawn in it.
export async function open_every_fold(page) {
  await page.run(() => {
    for (const details of document.querySelectorAll('details')) {
      details.open = true;
    }
  });
  await wait_until(page, () => [...document.querySelectorAll('#batch > li > details')]
    .every((details) => details.children.length > 1), 'each file opened to draw what it held');
}

// Run in the page: what stands wider than the screen, beyond what a box
// that scrolls or clips holds.
export function wider_than_screen() {
  const width = document.documentElement.clientWidth;
  const held = (element) => {
    for (let at = element.parentElement; at && at !== document.body; at = at.parentElement) {
      if (getComputedStyle(at).overflowX !== 'visible') {
        return true;
      }
    }
    return false;
  };
  const wider = [...document.body.querySelectorAll('*')].flatMap((element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && (box.left < -0.5 || box.right > width + 0.5) && !held(element)
      ? [`${element.tagName.toLowerCase()}#${element.id}.${element.className} from ${Math.round(box.left)} to ` +
        `${Math.round(box.right)}: ${element.textContent.slice(0, 60)}`] : [];
  });
  const scrolled = document.documentElement.scrollWidth - width;
  return [...(scrolled > 0 ? [`the page scrolls ${scrolled} px sideways at ${width} px`] : []), ...wider];
}

// Names that stand as they are in every language: products, formats and
// the folder's name.
const fixed_names = ['mess2pelagon', 'Cheats.zip', 'Pelagon', 'MESS', 'Cheats', 'WebAssembly', 'XML', '.dat', '.xml',
  'UTF-8', 'Linux', 'macOS', 'Windows'];

// The words of the page's visible text in `code`, less the names of files,
// sections and cheats, the lines of the inputs and the program's messages
// (shown as code), the languages' own names and the fixed names.
export async function visible_words(page, code, names) {
  await open_every_fold(page);
  const { text, shown_names } = await page.run(() => ({ text: document.body.innerText,
    shown_names: [...document.querySelectorAll('code, pre, #batch strong, #files button.view, #viewer-title')]
      .map((element) => element.innerText) }));
  // Whole names only: a section named "C" leaves "Cheat" as it is; shown
  // line by line: WebKit's text of the page breaks a <pre>'s lines as the
  // <pre>'s own text does not.
  const removed = [...shown_names.flatMap((shown) => shown.split('\n').map((line) => line.trim())), ...names,
    ...languages.map(({ name }) => name), ...fixed_names].filter(Boolean).sort((a, b) => b.length - a.length).map(escaped).join('|');
  const left = text.replace(new RegExp(`(?<![\\p{Script=Latin}\\p{N}])(?:${removed})(?![\\p{Script=Latin}\\p{N}])`, 'gu'),
    ' ');
  const words = [...new Intl.Segmenter(code, { granularity: 'word' }).segment(left)]
    .filter(({ segment, isWordLike }) => isWordLike && /\p{L}/u.test(segment)).map(({ segment }) => segment.toLowerCase());
  return { words, letters: [...left].filter((character) => /\p{L}/u.test(character)) };
}

// Run in the page: where its own text is set against the language's rules,
// of every line of every visible block but what is shown as it stands
// (code, the program's messages, a file's lines, file names on buttons,
// the language picker). `forbidden` holds the characters no line may
// begin with. A line that begins with one of them is a fault, and so is a
// line break between a number and the word it counts or names, with or
// without a space between them: "12 / files", "3 / 件", and, where
// `word_before_number` (the language names a line as "line 12", not
// "12번째 줄"), "line / 12".
export function typography_faults(forbidden, word_before_number) {
  const as_is = 'code, pre, button.file';
  const unseen = 'select, option, script, style, noscript, [hidden]';
  const block_of = (element) => {
    for (let at = element; at; at = at.parentElement) {
      if (!getComputedStyle(at).display.startsWith('inline') || at.tagName === 'BUTTON') {
        return at;
      }
    }
    return document.body;
  };
  const number = /\p{Nd}/u;
  const word = /[\p{L}\p{Script=Han}]/u;
  const faults = [];
  const range = document.createRange();
  // The last character seen in each block: its box and what it was.
  const last_in = new Map();
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || parent.closest(unseen)) {
      continue;
    }
    const block = block_of(parent);
    // Text shown as it stands is passed over, but ends a line as any text.
    const judged = !parent.closest(as_is);
    const text = node.data;
    // Digits right behind a letter are part of a name (COM1, x86), no count.
    let in_name = false;
    for (let at = 0; at < text.length; at += 1) {
      const character = text[at];
      in_name = number.test(character) && at > 0 && (word.test(text[at - 1]) || (in_name && number.test(text[at - 1])));
      if (/\s/u.test(character)) {
        continue;
      }
      range.setStart(node, at);
      range.setEnd(node, at + 1);
      // WebKit gives a character that begins a line the empty box of the
      // line before it, then its own.
      const box = [...range.getClientRects()].filter(({ width, height }) => width > 0 && height > 0).at(-1);
      if (!box) {
        continue;
      }
      const last = last_in.get(block);
      if (judged && last && box.top >= last.bottom - 1) {
        const around = `${last.character}|${character}: ${text.slice(Math.max(0, at - 20), at)}|${text.slice(at, at + 20)}`;
        if (forbidden.includes(character)) {
          faults.push(`a line begins with ${character}: ${around}`);
        }
        if ((last.count && word.test(character))
          || (word_before_number && word.test(last.character) && number.test(character))) {
          faults.push(`a number is parted from its word: ${around}`);
        }
      }
      last_in.set(block, { bottom: box.bottom, character: judged ? character : '',
        count: judged && number.test(character) && !in_name });
    }
  }
  return faults;
}
