// Typography: a number stays with the word it counts or names, and a name
// is set apart by the language's own quotation marks. Read from each
// pattern's syntax tree: a number variable's placeable and the text that
// touches it, in the same pattern or variant.
import { parse_catalogues, pattern_facts, patterns_of, pattern_name } from './reading.mjs';
import { source_language } from '../../language.js';

// Variables the page passes as numbers without choosing a form by them.
const number_named = /(?:^|_)(?:line|number|first|last|status)$/u;
const letter = /\p{L}/u;
// Scripts that set no space between a number and its word, where a line may
// break between any two characters.
const unspaced = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;

function shown_number(element, numbers) {
  if (element.type === 'var') {
    return numbers(element.name) ? element.name : null;
  }
  if (element.type === 'func' && element.name === 'NUMBER' && element.args[0]?.type === 'var') {
    return element.args[0].name;
  }
  return null;
}

// The faults of one pattern: of each number beside a space that breaks, or
// beside a character of a script that sets none, with nothing that joins.
function pattern_typography(pattern, numbers, where) {
  const faults = [];
  const elements = typeof pattern === 'string' ? [pattern] : pattern;
  for (const [index, element] of elements.entries()) {
    if (typeof element === 'string') {
      // A number written in the text, and the counter or word after it.
      const parted = new RegExp(`\\p{Nd}${unspaced.source}`, 'u').exec(element);
      if (parted) {
        faults.push(`${where}: nothing joins the number in ${parted[0]}`);
      }
      continue;
    }
    if (element.type === 'select') {
      for (const variant of element.variants) {
        faults.push(...pattern_typography(variant.value, numbers, where));
      }
      continue;
    }
    const name = shown_number(element, numbers);
    if (name === null) {
      continue;
    }
    const before = typeof elements[index - 1] === 'string' ? elements[index - 1] : '';
    const after = typeof elements[index + 1] === 'string' ? elements[index + 1] : '';
    for (const [side, touching, next] of [['before', before.at(-1), before.at(-2)], ['after', after[0], after[1]]]) {
      if (touching === ' ' && next !== undefined && letter.test(next)) {
        faults.push(`${where}: a space that breaks stands ${side} $${name}`);
      } else if (touching !== undefined && unspaced.test(touching)) {
        faults.push(`${where}: nothing joins $${name} to the ${touching} ${side} it`);
      }
    }
  }
  return faults;
}

// Every catalogue of `catalogues` (code → text): each place where a number
// may part from its word, and a language other than English whose names
// are quoted with ASCII marks.
export function typography_faults(catalogues) {
  const { parsed } = parse_catalogues(catalogues);
  const faults = [];
  // A message's numbers: those it chooses a form by in any language.
  const counted = new Map();
  for (const catalogue of parsed.values()) {
    for (const [id, message] of catalogue.messages) {
      for (const pattern of patterns_of(message).values()) {
        counted.set(id, new Set([...counted.get(id) ?? [], ...pattern_facts(pattern, catalogue).numbers]));
      }
    }
  }
  for (const [code, catalogue] of parsed) {
    for (const [id, message] of catalogue.messages) {
      const numbers = (name) => counted.get(id).has(name) || number_named.test(name);
      for (const [attribute, pattern] of patterns_of(message)) {
        faults.push(...pattern_typography(pattern, numbers, `${code}: ${pattern_name(id, attribute)}`));
      }
    }
    const quoted = catalogue.messages.get('quoted-name')?.value;
    const marks = Array.isArray(quoted) ? quoted.filter((element) => typeof element === 'string').join('') : '';
    if (code !== source_language && /["']/u.test(marks)) {
      faults.push(`${code}: quoted-name quotes with ASCII marks: ${marks}`);
    }
  }
  return faults;
}
