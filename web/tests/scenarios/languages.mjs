// The page's languages: the browser's chosen at first, another chosen after
// a batch and kept, none kept where the page cannot keep it, and each
// language's own words; the result said as the state under node says it.
import assert from 'node:assert/strict';
import { batches_ended, capability, read_shown, wait_until } from '../page_driver.mjs';
import { assert_native } from '../page_checks.mjs';
import { axe_violations, convert, drawn_language, open_every_fold, status_of, visible_words, wider_than_screen }
  from '../page_probes.mjs';
import { disk, write_batch } from '../scenario_context.mjs';
import { in_language } from '../../fixtures/languages.mjs';
import { meeting_batches } from '../../fixtures/meeting_batches.mjs';
import { same_files } from '../../fixtures/page_inputs.mjs';
import { state_counts, state_heading } from '../../file_words.js';
import { listed_outcomes } from '../../ledger.js';
import { languages, say, source_language } from '../../language.js';
import { status_text } from '../../summary.js';

// Where page.js keeps the language chosen.
const language_key = 'mess2pelagon.language';

// Run in the page before its scripts: the browser prefers `preferred`, and
// no choice is kept from an earlier page of the same profile.
function prefer_languages(preferred, key) {
  Object.defineProperty(Navigator.prototype, 'languages', { configurable: true, get: () => preferred });
  Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => preferred[0] });
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Nothing kept where the page cannot keep it.
  }
}

// The choice forgotten, so that the next page of this browser starts in
// the browser's language.
const forget_language = (page) => page.run((key) => {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Nothing was kept.
  }
}, language_key);

const drawn_in = (code) => in_language(code, () => ({ lang: code, title: say('page-title'), chosen: code,
  label: say('language-label') }));

async function choose_language(page, code) {
  await page.select('language', code);
  await wait_until(page, (lang) => document.documentElement.lang === lang, `the page to be drawn in ${code}`, 60000, code);
}

// A batch for the page's languages: files that meet, one that stops at a
// refused name, one with CR LF, a NUL and bytes that are not UTF-8 under a
// name beyond ASCII in UTF-8.
const meeting_inputs = (name) => meeting_batches.find((batch) => batch.name === name).inputs;
const language_inputs = [...meeting_inputs('all three together, then the two that meet again'),
  ...meeting_inputs('a section name refused, with sections after it'),
  ...meeting_inputs('a section named ".."').map(([, bytes]) => ['versteckt \u00dc \u30b2\u30fc\u30e0.xml', bytes])];

// The page's result as its state under node says it in `code`: the top
// line, and each file's name, state, heading and counts.
function node_said(node, code) {
  return in_language(code, () => ({ status: status_text(node), files: listed_outcomes(node.result).map((outcome) =>
    [outcome.name, outcome.state, state_heading(outcome), state_counts(outcome)]) }));
}
const shown_said = (shown) => ({ status: shown.status, files: shown.files.map(({ name, state, heading, counts }) =>
  [name, state, heading, counts]) });

// The names a batch's text holds: its inputs', the cheat files' and
// their sections', and the cheats'.
function names_of(inputs, zip) {
  const dat_names = Object.keys(zip).map((name) => name.slice('Cheats/'.length));
  const descriptions = inputs.flatMap(([, bytes]) => [...bytes.toString('latin1').matchAll(/desc="(?:-= )?(.*?)(?: =-)?"/g)]
    .flatMap(([, description]) => [description, Buffer.from(description, 'latin1').toString('utf8')]));
  return [...inputs.map(([name]) => name), ...dat_names, ...dat_names.map((name) => name.slice(0, -'.dat'.length)),
    ...descriptions];
}

// The languages not written in Latin letters, each in its own script.
const han_or_kana = { name: 'Han or kana', letters: /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u };
const own_scripts = {
  'ja': han_or_kana,
  'zh-Hans': { name: 'Han', letters: /\p{Script=Han}/u },
  'zh-Hant': { name: 'Han', letters: /\p{Script=Han}/u },
  'ko': { name: 'Hangul', letters: /\p{Script=Hangul}/u },
  'ru': { name: 'Cyrillic', letters: /\p{Script=Cyrillic}/u },
};

export const language_scenarios = [
  // The page in the browser's language (WebKit's cannot be set from here:
  // there it is chosen), at a phone's width: the result is the English
  // page's, said as the state under node says it in that language, and
  // nothing, however long its words, is wider than the screen.
  ...[['ja', ['ja-JP', 'en-US']], ['de', ['de-CH', 'en']]].map(([code, preferred]) => ({
    name: `in ${languages.find((language) => language.code === code).name}, the browser's language, at a phone's width`,
    openings: disk, open: { phone: true, before_page: prefer_languages, before_page_args: [preferred, language_key] },
    run: async ({ page, browser, context }) => {
      if (!browser.can(capability.script_before_page)) {
        await choose_language(page, code);
      }
      assert.deepEqual(await drawn_language(page), drawn_in(code));
      const wider_when_ready = await page.run(wider_than_screen);
      const inputs = write_batch(context, language_inputs);
      const on_page = await convert(page, context, inputs);
      assert_native(on_page, context.native_batch(inputs));
      assert.deepEqual(shown_said(on_page), node_said(await context.node_state_of(inputs), code));
      assert.equal(on_page.summary, on_page.status);
      await open_every_fold(page);
      const wider = wider_when_ready.map((what) => `ready: ${what}`);
      for (const scheme of browser.schemes) {
        await page.set_scheme(scheme);
        wider.push(...(await page.run(wider_than_screen)).map((what) => `${scheme}: ${what}`));
      }
      assert.deepEqual(wider, [], 'nothing is wider than the screen');
      assert.deepEqual(await axe_violations(page, browser, context), []);
      assert.deepEqual(await drawn_language(page), drawn_in(code), 'still in the browser\'s language');
    } })),

  // Chosen after a batch: the same result said anew in German, with no new
  // conversion and the same Cheats.zip; the next visit starts in German.
  { name: 'another language chosen: the result said anew in place, the choice kept', openings: ['served'],
    run: async ({ page, context }) => {
      try {
        await choose_language(page, 'en');
        const inputs = write_batch(context, language_inputs);
        const english = await convert(page, context, inputs);
        const zip_before = await page.download(() => page.press('zip'));
        const ended = await batches_ended(page);
        await page.run(() => {
          window.test_states = [];
          new MutationObserver(() => window.test_states.push(document.body.dataset.state))
            .observe(document.body, { attributes: true, attributeFilter: ['data-state'] });
        });
        // Each file's fold turned as a person turns it: the new language keeps
        // them so; turned back, the page reads as the English did.
        const folds = () => [...document.querySelectorAll('#batch > li > details')].map((details) => details.open);
        const turned = await page.run(() => [...document.querySelectorAll('#batch > li > details')].map((details) => {
          details.open = !details.open;
          return details.open;
        }));
        assert.ok(turned.length > 1, 'the batch has folds to turn');
        await choose_language(page, 'de');
        assert.deepEqual(await page.run(folds), turned, 'each fold as the person left it');
        await page.run((before) => document.querySelectorAll('#batch > li > details').forEach((details, index) => {
          details.open = before[index];
        }), english.files.map(({ open }) => open));
        const german = await page.run(read_shown);
        assert.deepEqual(await drawn_language(page), drawn_in('de'));
        assert.deepEqual(shown_said(german), node_said(await context.node_state_of(inputs), 'de'));
        assert.notEqual(german.status, english.status, 'the top line is said anew');
        assert.equal(german.summary, german.status);
        const facts = (shown) => ({ files: shown.files.map(({ name, state, status, open, messages, findings }) =>
          [name, state, status, open, messages, findings.map(({ kind, codes }) => [kind, codes])]),
        cheat_files: shown.cheat_files, zip_offered: shown.zip_offered, state: shown.state });
        assert.deepEqual(facts(german), facts(english), 'the same files, findings, lines and cheat files');
        const zip_after = await page.download(() => page.press('zip'));
        // Made when asked, each zip is dated by its time; its files are the same.
        const [files_after, files_before] = [context.read_zip(zip_after), context.read_zip(zip_before)];
        assert.deepEqual(Object.keys(files_after), Object.keys(files_before));
        assert.ok(same_files(files_after, files_before), 'Cheats.zip holds the same files, byte for byte');
        assert.ok(same_files(context.read_zip(zip_after), context.native_batch(inputs).files));
        assert.deepEqual(await page.run(() => window.test_states.filter((state) => state !== 'done')), [],
          'nothing converted anew');
        assert.equal(await batches_ended(page), ended);

        await page.reopen();
        assert.deepEqual(await drawn_language(page), drawn_in('de'), 'the next visit starts in German');
        assert.equal(await status_of(page), in_language('de', () => say('status-ready')));
      } finally {
        await forget_language(page);
      }
    } },

  { name: 'where the page cannot keep a choice, it starts in the browser\'s language and converts', openings: disk,
    needs: [capability.script_before_page],
    open: { before_page: (preferred, key) => {
      Object.defineProperty(Navigator.prototype, 'languages', { configurable: true, get: () => preferred });
      Object.defineProperty(window, 'localStorage', { configurable: true, get: () => {
        throw new DOMException(`${key} cannot be kept`, 'SecurityError');
      } });
    }, before_page_args: [['de-AT', 'ja'], language_key] },
    run: async ({ page, context }) => {
      assert.equal(await page.run(() => {
        try {
          return typeof window.localStorage;
        } catch (error) {
          return error.name;
        }
      }), 'SecurityError');
      assert.deepEqual(await drawn_language(page), drawn_in('de'));
      const inputs = write_batch(context, meeting_inputs('two files with a section of one name'));
      const node = await context.node_state_of(inputs);
      assert.equal((await convert(page, context, inputs)).status, node_said(node, 'de').status);
      await choose_language(page, 'ja');
      assert.deepEqual(await drawn_language(page), drawn_in('ja'));
      assert.equal(await status_of(page), node_said(node, 'ja').status);
    } },

  // Each language's page after a batch, chosen in turn: of its words (names
  // of files, sections and products left out), at most a fifth are words
  // of the English page; those of other scripts are written in them.
  { name: 'each language\'s own words: few of the English page\'s', openings: disk,
    run: async ({ page, browser, context }) => {
      try {
        await choose_language(page, source_language);
        const inputs = write_batch(context, language_inputs);
        const { zip } = await convert(page, context, inputs);
        const names = names_of(language_inputs, zip);
        const english = new Set((await visible_words(page, source_language, names)).words);
        assert.ok(english.size > 100, `the English page says ${english.size} words`);
        const faults = [];
        for (const { code } of languages.filter((language) => language.code !== source_language)) {
          await choose_language(page, code);
          const { words, letters } = await visible_words(page, code, names);
          const of_english = words.filter((word) => english.has(word));
          const share = of_english.length / words.length;
          console.log(`${browser.name}, ${code}: ${of_english.length} of ${words.length} words ` +
            `(${(100 * share).toFixed(1)}%) are the English page's`);
          if (words.length === 0 || share > 0.2) {
            faults.push(`${code}: ${(100 * share).toFixed(1)}% of its words are English: ${[...new Set(of_english)].join(' ')}`);
          }
          const script = own_scripts[code];
          if (script) {
            const in_script = letters.filter((letter) => script.letters.test(letter)).length / letters.length;
            console.log(`${browser.name}, ${code}: ${(100 * in_script).toFixed(1)}% of its letters are ${script.name}`);
            if (!(in_script >= 0.6)) {
              faults.push(`${code}: ${(100 * in_script).toFixed(1)}% of its letters are ${script.name}`);
            }
          }
        }
        assert.deepEqual(faults, []);
        assert.equal(await page.run(() => document.body.dataset.state), 'done');
      } finally {
        await forget_language(page);
      }
    } },
];
