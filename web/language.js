// The page's words in the person's language. Every sentence the page shows
// is a message of a Fluent catalogue, locales/CODE.ftl, one per language,
// English the source; the code names a message and gives its variables,
// and Fluent picks each plural form and writes each number by that
// language's rules. The Fluent library and the catalogues' texts are handed
// to `load_languages` by whoever starts the page (or a test), so that this
// module imports nothing that node cannot find.

// The languages the page speaks, each named in itself, English first, with
// what stands between two of its sentences and two items of a list, and
// what ends a sentence the page ends, and what stands before a line's text:
// Japanese and Chinese end a sentence with "。" and set no space after it,
// French sets a space before a colon.
const spaced = { gap: ' ', comma: ', ', full_stop: '.', colon: ': ' };
const unspaced = { gap: '', comma: '、', full_stop: '。', colon: '：' };
export const languages = [
  { code: 'en', name: 'English', ...spaced },
  { code: 'ja', name: '日本語', ...unspaced },
  { code: 'zh-Hans', name: '中文（简体）', ...unspaced },
  { code: 'zh-Hant', name: '中文（繁體）', ...unspaced },
  { code: 'ko', name: '한국어', ...spaced },
  { code: 'es', name: 'Español', ...spaced },
  { code: 'pt-BR', name: 'Português (Brasil)', ...spaced },
  { code: 'fr', name: 'Français', ...spaced, colon: '\u00a0: ' },
  { code: 'it', name: 'Italiano', ...spaced },
  { code: 'de', name: 'Deutsch', ...spaced },
  { code: 'ru', name: 'Русский', ...spaced },
];
export const source_language = 'en';

// Each language's bundle, made when the page first speaks it: the page
// starts in one language or two, and parsing all seven took tens of
// milliseconds.
const bundles = new Map();
let library = null;
let catalogue_texts = {};
let current = null;
let fallback = null;

// { bundle, faults }: the faults of the language's catalogue, each "CODE: …".
function bundle_of(code) {
  if (!bundles.has(code)) {
    // Isolation marks around each variable would reach copied text and
    // tests' comparisons; every language here runs left to right.
    const bundle = new library.FluentBundle(code, { useIsolating: false });
    const errors = bundle.addResource(new library.FluentResource(catalogue_texts[code] ?? ''));
    bundles.set(code, { bundle, faults: errors.map((error) => `${code}: ${error.message}`) });
  }
  return bundles.get(code);
}

// `fluent` is { FluentBundle, FluentResource }; `catalogues` maps each code
// to its catalogue's text. English is put in use, and its faults returned:
// none in what we ship, the tests see to it (language_faults, for each).
export function load_languages(fluent, catalogues) {
  library = fluent;
  catalogue_texts = catalogues;
  bundles.clear();
  fallback = bundle_of(source_language).bundle;
  current = fallback;
  return bundle_of(source_language).faults;
}

export const language_faults = (code) => bundle_of(code).faults;

export function use_language(code) {
  current = languages.some((language) => language.code === code) ? bundle_of(code).bundle : fallback;
}

export const language_in_use = () => current?.locales[0] ?? source_language;
const traits = () => languages.find(({ code }) => code === language_in_use()) ?? languages[0];

// Sentences said one after another, those empty left out.
export const sentences = (...parts) => parts.filter(Boolean).join(traits().gap);
// What stands between a sentence and the next, and what ends one.
export const gap = () => traits().gap;
export const full_stop = () => traits().full_stop;
export const colon = () => traits().colon;
// Items of a list, as "a.xml, b.xml, c.xml".
export const listed = (items) => items.join(traits().comma);

// The message `id` with its variables, in the language in use. A message
// that language lacks is said in English; one English lacks, by its id, so
// that a fault shows rather than breaks the page.
export function say(id, variables = {}) {
  for (const bundle of [current, fallback]) {
    const message = bundle?.getMessage(id);
    if (message?.value) {
      return bundle.formatPattern(message.value, variables, []);
    }
  }
  return id;
}

// A name set apart as the language quotes: "Infinite lives", «Ninja».
export const quoted = (name) => say('quoted-name', { name });

// How many names are given before the rest are counted.
const names_shown = 3;

// "a.xml", "a.xml, b.xml, c.xml and 4 more".
export function names_text(names) {
  const shown = listed(names.slice(0, names_shown));
  return names.length > names_shown ? say('names-and-more', { names: shown, more: names.length - names_shown }) : shown;
}

// A message as data, to be said when drawn, in the language in use then: a
// variable that is a list of names is said by names_text, one that is a
// message as data is said first.
export const said = (id, variables = {}) => ({ id, variables });
export function say_said(message) {
  if (message === null) {
    return '';
  }
  const variables = Object.fromEntries(Object.entries(message.variables).map(([name, value]) =>
    [name, Array.isArray(value) ? names_text(value) : typeof value === 'object' && value !== null ? say_said(value) : value]));
  return say(message.id, variables);
}

// The page's language for a browser that prefers `preferred` (as
// navigator.languages): the first that the page speaks, matched by
// language, and by script for Chinese (Taiwan's and Hong Kong's
// Traditional script, which `maximize` gives zh-TW and zh-HK, is not
// Simplified); else English.
export function first_language(preferred) {
  for (const tag of preferred ?? []) {
    const code = language_of(tag);
    if (code) {
      return code;
    }
  }
  return source_language;
}

function language_of(tag) {
  let locale;
  try {
    locale = new Intl.Locale(tag).maximize();
  } catch {
    return null;
  }
  if (locale.language === 'zh') {
    return locale.script === 'Hant' ? 'zh-Hant' : 'zh-Hans';
  }
  // Portuguese of any country reads Brazil's more easily than English.
  return locale.language === 'pt' ? 'pt-BR' : languages.find(({ code }) => code === locale.language)?.code ?? null;
}
