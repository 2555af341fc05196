// Every language says every message of English: the catalogues of
// web/locales/ checked against English, the source, and each other. Then
// every message formatted in every language with variables as the page
// passes them, in each plural form the language has; the page's choice of
// a language for a browser's preferences; and `say`'s fallbacks. Each check
// is a function from catalogues (code → text) to a list of faults, each
// naming the language and the message, run on the real catalogues (none)
// and on small planted ones (the fault it was planted for).
// The checks are in catalogue/, a module for each: parity.mjs,
// formatting.mjs, plurals.mjs, on what reading.mjs reads of a catalogue.
//
//   node catalogue_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { formatting_faults, string_value } from './catalogue/formatting.mjs';
import { catalogue_faults } from './catalogue/parity.mjs';
import { planted, planting } from './catalogue/planted.mjs';
import { plural_faults, plural_samples } from './catalogue/plurals.mjs';
import { read_real_catalogues, real_catalogues } from './catalogue/reading.mjs';
import { typography_faults } from './catalogue/typography.mjs';
import { catalogue_file, fluent, load_page_languages } from '../fixtures/languages.mjs';
import {
  first_language,
  language_in_use,
  languages,
  load_languages,
  say,
  source_language,
  use_language,
} from '../language.js';

test('every language says every message of English with its variables, and parses', () => {
  const catalogues = read_real_catalogues();
  assert.deepEqual(catalogue_faults(catalogues), []);
});

test('every message formats in every language with plausible variables', () => {
  assert.deepEqual(formatting_faults(real_catalogues()), []);
});

test('every plural message formats in each plural category of each language', () => {
  assert.deepEqual(plural_faults(real_catalogues()).faults, []);
});

test('every language keeps each number with its word, and quotes names with its own marks', () => {
  assert.deepEqual(typography_faults(real_catalogues()), []);
});

test('a number that may part from its word, or a name quoted in ASCII, is a fault', () => {
  const table = [
    ['en', 'a = { $count ->\n    [one] { $count }\u00a0file\n   *[other] { $count }\u00a0files\n  }\n' +
      'b = line\u00a0{ $line }, (exit status\u00a0{ $status })\n', []],
    ['en', 'a = { $count ->\n    [one] { $count } file\n   *[other] { $count }\u00a0files\n  }\n',
      ['en: a: a space that breaks stands after $count']],
    ['en', 'b = see line { $line }.\nc = { $name } files\nd = { NUMBER($size) } MB\n',
      ['en: b: a space that breaks stands before $line', 'en: d: a space that breaks stands after $size']],
    // Where no space is set, a word joiner keeps them together.
    ['ja', 'a = { $count }\u2060件、{ $line }\u2060行目\nb = 第{ $line }\u2060行\n',
      ['ja: b: nothing joins $line to the 第 before it']],
    ['ja', 'a = セクションごとに1\u2060つずつ\nb = 2つのセクション\n', ['ja: b: nothing joins the number in 2つ']],
    ['fr', 'quoted-name = «\u00a0{ $name }\u00a0»\n', []],
    ['de', 'quoted-name = "{ $name }"\n', ['de: quoted-name quotes with ASCII marks: ""']],
  ];
  for (const [code, text, faults] of table) {
    assert.deepEqual(typography_faults({ [code]: text }), faults, text);
  }
});

test('the page loads every catalogue and puts each language in use', () => {
  load_page_languages();
  for (const { code } of languages) {
    use_language(code);
    assert.equal(language_in_use(), code);
  }
  use_language(source_language);
});

test('the samples reach every plural category of every language', (t) => {
  for (const { code } of languages) {
    const samples = plural_samples(code);
    t.diagnostic(`${code} uses ${[...samples].map(([category, list]) => `${category} (${list.join(', ') || 'unreached'})`)
      .join(', ')}`);
    for (const [category, list] of samples) {
      assert.ok(list.length > 0, `${code}: no sample of ${category}`);
      assert.ok(list.every((number) => new Intl.PluralRules(code).select(number) === category));
    }
  }
  // Where Intl has them: French's, Spanish's and Portuguese's "many", of a million.
  assert.deepEqual(plural_samples('fr').get('many'), [1000000, 2000000]);
  assert.deepEqual(plural_samples('es', 1).get('one'), [1]);
});

// Planted catalogues (catalogue/planted.mjs): each check finds what was
// planted, naming the language and the message.

test('planted catalogues that agree have no faults', () => {
  assert.deepEqual(catalogue_faults(planted), []);
  assert.deepEqual(formatting_faults(planted), []);
  assert.deepEqual(plural_faults(planted).faults, []);
});

test('a message missing in a language is a fault of that language and message', () => {
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('choose = ファイルを選ぶ\n', ''))),
    ['ja: choose is missing']);
});

test('a variable missing in a language is a fault', () => {
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace(' { $count } 件', ''))),
    ['ja: summary-files lacks $count']);
  // Shown in English only as the selector, it is still English's.
  assert.deepEqual(catalogue_faults(planting('fr', (text) => text.replace(/\{ \$count \} (de )?fichiers/g, 'des fichiers'))),
    []);
  assert.deepEqual(
    catalogue_faults(planting('fr', (text) => text.replace(/summary-files = [^]*?\n {2}\}/, 'summary-files = Des fichiers'))),
    ['fr: summary-files lacks $count', 'fr: summary-files lacks $name']);
});

test('a variable English lacks is a fault', () => {
  assert.deepEqual(catalogue_faults(planting('fr', (text) => text.replace('Un fichier de', 'Un fichier ({ $size }) de'))),
    ['fr: summary-files has $size, which English lacks']);
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('.title = { -brand }', '.title = { $who }'))),
    ['ja: summary-files.title has $who, which English lacks']);
});

test('a message English lacks is a fault', () => {
  assert.deepEqual(catalogue_faults(planting('fr', (text) => `${text}extra-message = En trop\n`)),
    ['fr: extra-message is not in English']);
});

test('an attribute missing or extra is a fault', () => {
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('    .title = { -brand } のファイル\n', ''))),
    ['ja: summary-files.title is missing']);
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('choose = ファイルを選ぶ', 'choose = 選ぶ\n    .label = 選ぶ'))),
    ['ja: choose.label is not in English']);
});

test('what does not parse is a fault', () => {
  // A placeable never closed: the parser drops the message without a word.
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('ファイルを選ぶ', '{ $oops ファイルを選ぶ'))),
    ['ja: choose (line 4) does not parse', 'ja: choose is missing']);
  // A select without a default variant.
  assert.deepEqual(catalogue_faults(planting('fr', (text) => text.replace('*[other] Un fichier', '[other] Un fichier'))),
    ['fr: kind (line 9) does not parse', 'fr: kind is missing']);
  // A continuation line not indented: not part of the message.
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('ファイルを選ぶ', 'ファイルを\n選ぶ'))),
    ['ja: line 5 is not Fluent: "選ぶ"']);
  // The same message twice.
  assert.deepEqual(catalogue_faults(planting('ja', (text) => `${text}choose = 選ぶ\n`)),
    ['ja: Attempt to override an existing message: "choose"']);
  // English's own faults too.
  assert.deepEqual(catalogue_faults(planting('en', (text) => text.replace('Choose the files', 'Choose { the files'))),
    ['en: choose (line 8) does not parse', 'ja: choose is not in English', 'fr: choose is not in English']);
});

test('an empty message, a term or message a catalogue lacks, a missing catalogue, are faults', () => {
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('ファイルを選ぶ', '{ "" }'))),
    ['ja: choose is empty']);
  assert.deepEqual(catalogue_faults(planting('ja', (text) => text.replace('-brand = mess2pelagon\n', ''))),
    ['ja: summary-files.title refers to -brand, which ja lacks']);
  assert.deepEqual(catalogue_faults(planting('fr', (text) => text.replace('Choisir les fichiers', '{ nowhere }'))),
    ['fr: choose refers to nowhere, which fr lacks']);
  assert.deepEqual(catalogue_faults({ ...planted, de: undefined }), ['de: has no catalogue']);
  assert.deepEqual(catalogue_faults({ ja: planted.ja }), ['en: has no catalogue']);
  assert.deepEqual(catalogue_faults({ en: '# Nothing yet\n' }), ['en: has no messages']);
});

test('formatting finds an unknown function, a message the catalogue lacks, a key only one language has', () => {
  assert.deepEqual(formatting_faults(planting('ja', (text) => text.replace('ファイルを選ぶ', '{ UPPER("x") }を選ぶ'))),
    ['ja: choose with {}: Unknown function: UPPER()', 'ja: choose with {} says "{UPPER()}を選ぶ"']);
  assert.deepEqual(formatting_faults(planting('ja', (text) => text.replace('ファイルを選ぶ', '{ nowhere }'))),
    ['ja: choose with {}: Unknown message: nowhere', 'ja: choose with {} says "{nowhere}"']);
  // A key only one language selects by is tried in every language.
  assert.deepEqual(
    formatting_faults(planting('fr', (text) => text.replace('[zip] Un zip', '[zip] Un zip\n    [dir] { NOPE() }'))),
    ['fr: kind with {"kind":"dir"}: Unknown function: NOPE()', 'fr: kind with {"kind":"dir"} says "{NOPE()}"']);
  // A variable selected on in one language is a number in all.
  const counted = formatting_faults(planting('ja', (text) => text.replace('{ $count } 件', '{ NUMBER($count) } 件')));
  assert.deepEqual(counted, []);
});

test('plurals: a variant reached only by a category\'s sample is formatted', () => {
  // French's "many" is a million's: no base value reaches it.
  const broken = planting('fr', (text) => text.replace('[many] { $count } de fichiers', '[many] { $count } de { FOO() }'));
  assert.deepEqual(formatting_faults(broken), []);
  const { faults } = plural_faults(broken);
  assert.ok(faults.length > 0);
  assert.ok(faults.every((fault) => fault.startsWith('fr: summary-files with ') && /"count":[12]000000/.test(fault)), faults.join('\n'));
  assert.ok(faults.some((fault) => fault.includes('Unknown function: FOO()')));
  // A number written otherwise than the language writes it.
  const hard = planting('fr', (text) => text.replace('[many] { $count } de fichiers', '[many] 1000000 de fichiers { $count }'));
  assert.deepEqual(plural_faults(hard).faults, []);
  const wrong = planting('fr', (text) => text.replace('[many] { $count } de fichiers', '[many] { $name } de fichiers'));
  assert.deepEqual(catalogue_faults(wrong), []);
  assert.deepEqual(plural_faults(wrong).faults, []);
});

// The page's language for a browser's preferences.

test('first_language chooses the first language the page speaks', () => {
  const table = [
    [['ja-JP'], 'ja'],
    [['zh-CN'], 'zh-Hans'],
    [['zh'], 'zh-Hans'],
    [['zh-TW', 'fr'], 'zh-Hant'],
    [['zh-HK'], 'zh-Hant'],
    [['zh-Hant'], 'zh-Hant'],
    [['zh-Hans-HK'], 'zh-Hans'],
    [['ko-KR'], 'ko'],
    [['ru-UA'], 'ru'],
    [['it-CH'], 'it'],
    [['pt-PT'], 'pt-BR'],
    [['de-AT', 'en'], 'de'],
    [['en-GB'], 'en'],
    [['xx', 'es-MX'], 'es'],
    [[], 'en'],
    [['not a tag!!', 'fr-CA'], 'fr'],
    [undefined, 'en'],
  ];
  for (const [preferred, expected] of table) {
    assert.equal(first_language(preferred), expected, JSON.stringify(preferred));
  }
});

// The page's code and English name the same messages: each id the code
// names (a literal, or a name the code builds on a prefix such as
// `finding-${kind}`, whose names findings_test holds to the core's) is a
// message of English, and each message of English is named.

const page_sources = ['index.html', ...fs.readdirSync(new URL('..', import.meta.url))
  .filter((name) => name.endsWith('.js'))];

test('every message the page names is English\'s, and English has none the page never names', () => {
  const english = new Set([...fs.readFileSync(catalogue_file('en'), 'utf8').matchAll(/^([a-zA-Z][\w-]*) *=/gm)]
    .map((match) => match[1]));
  const code = page_sources.map((name) => fs.readFileSync(new URL(`../${name}`, import.meta.url), 'utf8')).join('\n');
  const literals = new Set([...code.matchAll(/(?:'|data-words=")([a-z][a-z0-9_-]*)['"]/g)]
    .map((match) => match[1]));
  const prefixes = [...code.matchAll(/`([a-z][a-z0-9-]*)\$\{/g)].map((match) => match[1]);
  const named_in_calls = [...code.matchAll(/\b(?:say|said)\('([^']+)'/g)].map((match) => match[1]);
  assert.deepEqual(named_in_calls.filter((id) => !english.has(id)), [], 'messages the code says that English lacks');
  assert.deepEqual([...code.matchAll(/data-words="([^"]+)"/g)].map((match) => match[1]).filter((id) => !english.has(id)),
    [], 'messages the page\'s HTML names that English lacks');
  assert.ok(named_in_calls.length > 50 && prefixes.includes('finding-'), 'the code\'s messages were found');
  const unnamed = [...english].filter((id) => !literals.has(id) && !prefixes.some((prefix) => id.startsWith(prefix)));
  assert.deepEqual(unnamed, [], 'messages of English the page never names');
});

// `say`'s fallbacks, on planted catalogues loaded as the page loads them;
// last, as it changes the module's languages, and it puts back the real ones.

test('say falls back to English, then to the message\'s id', (t) => {
  t.after(() => {
    load_languages(fluent(), read_real_catalogues());
    use_language(source_language);
  });
  const faults = load_languages(fluent(), {
    en: 'hello = Hello, { $name }!\nonly-english = Only in English\n',
    ja: 'hello = こんにちは、{ $name }！\n',
  });
  assert.deepEqual(faults, []);
  use_language('ja');
  assert.equal(language_in_use(), 'ja');
  assert.equal(say('hello', { name: string_value }), `こんにちは、${string_value}！`);
  assert.equal(say('only-english'), 'Only in English');
  assert.equal(say('nowhere'), 'nowhere');
  // A language without a catalogue says everything in English.
  use_language('de');
  assert.equal(say('hello', { name: 'Ada' }), 'Hello, Ada!');
  // A code the page does not speak puts English in use.
  use_language('xx');
  assert.equal(language_in_use(), 'en');
  assert.equal(say('hello', { name: 'Ada' }), 'Hello, Ada!');
  // The bundle's own faults are said, with the language.
  assert.deepEqual(load_languages(fluent(), { en: 'a = 1\na = 2\n' }), ['en: Attempt to override an existing message: "a"']);
});
