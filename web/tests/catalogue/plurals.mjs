// Plurals: every message that selects on a number by plural categories,
// formatted in each category that each language's Intl.PluralRules uses.
import { base_values, each_pattern, format_faults, variable_kinds } from './formatting.mjs';
import { parse_catalogues, pattern_facts } from './reading.mjs';

// Integers of each plural category of `code` (cardinal), up to `count`
// of each: first of a short list, then, for a category still unreached, of
// every integer up to 2 000 000.
const sample_sequence = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 20, 21, 22, 25, 100, 101, 102, 111, 1000, 1001,
  10000, 100000, 1000000, 1000001, 2000000];
export function plural_samples(code, count = 2) {
  const rules = new Intl.PluralRules(code);
  const samples = new Map(rules.resolvedOptions().pluralCategories.map((category) => [category, []]));
  const take = (number) => {
    const list = samples.get(rules.select(number));
    if (list.length < count && !list.includes(number)) {
      list.push(number);
    }
  };
  sample_sequence.forEach(take);
  if ([...samples.values()].some((list) => list.length === 0)) {
    for (let number = 0; number <= 2000000; number += 1) {
      const list = samples.get(rules.select(number));
      if (list.length === 0) {
        list.push(number);
      }
    }
  }
  // Russian's "other" is of fractions alone, such as a size of 1.5 MB.
  for (const number of [0.5, 1.5, 2.5]) {
    const list = samples.get(rules.select(number));
    if (list.length === 0) {
      list.push(number);
    }
  }
  return samples;
}

// Every message that selects on a variable by plural categories, formatted
// in each language with a sample of each of its categories; with the
// number shown as the language writes it wherever the variable is shown.
// Also each category that no sample reached.
export function plural_faults(catalogues) {
  const { parsed } = parse_catalogues(catalogues);
  const kinds = variable_kinds(parsed);
  const faults = [];
  const reached = new Map();
  for (const code of parsed.keys()) {
    const samples = plural_samples(code);
    reached.set(code, Object.fromEntries(samples));
    for (const [category, list] of samples) {
      if (list.length === 0) {
        faults.push(`${code}: no integer up to 2000000 is of the plural category ${category}`);
      }
    }
  }
  each_pattern(parsed, (catalogue, id, attribute, pattern) => {
    const base = base_values(kinds.get(id));
    for (const variable of pattern_facts(pattern, catalogue).plural) {
      for (const list of Object.values(reached.get(catalogue.code))) {
        for (const sample of list) {
          faults.push(...format_faults(catalogue, id, attribute, pattern, { ...base, [variable]: sample }));
        }
      }
    }
  });
  return { faults, reached };
}
