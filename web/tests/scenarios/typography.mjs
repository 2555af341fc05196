// Each language's page set as that language sets text, at a phone's width:
// no line begins with a character the language forbids there, no number
// parts from its word, names are quoted as the language quotes; and the
// cheat files that Windows will not take as they are each said, with the
// line of their section, in every language, the zip as the program makes it.
import assert from 'node:assert/strict';
import { assert_native } from '../page_checks.mjs';
import { convert, open_every_fold, typography_faults } from '../page_probes.mjs';
import { disk, write_batch } from '../scenario_context.mjs';
import { in_language } from '../../fixtures/languages.mjs';
import { meeting_batches } from '../../fixtures/meeting_batches.mjs';
import { windows_trouble_words } from '../../file_words.js';
import { languages, quoted, say } from '../../language.js';
import { wait_until } from '../page_driver.mjs';

// What no line may begin with: closing marks and stops of every script,
// and Japanese's small kana, long-vowel and iteration marks.
const forbidden_line_starts = [...',.:;!?)]}»”’、。，．：；！？）］｝」』】〕〉》ー々ゝゞぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ'];

// Languages whose words for a line or a count follow the number ("7行目",
// "7번째 줄"), where a line may break before a number as between any two
// words.
const number_first = new Set(['ja', 'ko']);

// What the page must say of the names Windows will not take, read from
// the inputs (fixtures/meeting_batches.mjs).
const windows_batch = meeting_batches.find(({ name }) => name === 'names Windows will not take');
const windows_files = new Set(windows_batch.windows.flatMap(({ name, twin_of }) => [name, twin_of?.name]).filter(Boolean));

const before_section = meeting_batches.find(({ name }) => name === 'cheats before the first section').inputs;
const cheat_names = ['Infinite lives'];

const shown_text = () => document.body.innerText;

export const typography_scenarios = [
  { name: 'each language set as it sets text at a phone\'s width, and the names Windows refuses said in each',
    openings: disk, open: { phone: true },
    run: async ({ page, context }) => {
      const inputs = write_batch(context, [...windows_batch.inputs, ...before_section]);
      const on_page = await convert(page, context, inputs);
      assert_native(on_page, context.native_batch(inputs));
      // Said by the input's name, which the page gives by number.
      const input_names = [...windows_batch.inputs, ...before_section].map(([name]) => name);
      const numbered = ({ name, line, input }) => ({ name, line, input: input_names.indexOf(input) });
      const faults = [];
      for (const { code } of languages) {
        await page.select('language', code);
        await wait_until(page, (lang) => document.documentElement.lang === lang, `the page in ${code}`, 60000, code);
        await open_every_fold(page);
        faults.push(...(await page.run(typography_faults, forbidden_line_starts, !number_first.has(code)))
          .map((fault) => `${code}: ${fault}`));
        const expected = in_language(code, () => ({
          windows: windows_batch.windows.map(({ refusal, part, twin_of, ...record }) => windows_trouble_words(
            { record: numbered(record), refusal, part, twin_of: twin_of && numbered(twin_of) }, input_names)),
          counted: say('windows-counted', { count: windows_files.size }),
          quoted: cheat_names.map(quoted),
        }));
        const shown = await page.run(() => ({
          windows: [...document.querySelectorAll('#windows > li')].map((item) => item.textContent),
          files_said: document.getElementById('windows-area').dataset.filesSaid,
          marked: [...document.querySelectorAll('#files > li[data-windows] > button.view')].map((button) => button.textContent),
          summary: document.getElementById('summary').textContent,
        }));
        const text = await page.run(shown_text);
        assert.deepEqual(shown.windows, expected.windows, `${code}: each name Windows refuses, with its line`);
        assert.equal(shown.files_said, String(windows_files.size), code);
        assert.deepEqual(shown.marked.sort(), [...windows_files].sort(), code);
        assert.ok(shown.summary.includes(expected.counted), `${code}: the top line counts them: ${shown.summary}`);
        for (const [index, name] of cheat_names.entries()) {
          if (!text.includes(expected.quoted[index])) {
            faults.push(`${code}: ${name} is not quoted as ${expected.quoted[index]}`);
          }
        }
      }
      assert.deepEqual(faults, []);
    } },
];
