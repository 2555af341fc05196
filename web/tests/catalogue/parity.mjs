// Parity: every language says every message of English, with the same
// variables, and parses.
import { is_empty_pattern, parse_catalogues, pattern_facts, pattern_name, patterns_of } from './reading.mjs';
import { source_language } from '../../language.js';

// Every fault of `catalogues` (code → text, English among them): what does
// not parse; a message English has and another language lacks, or the
// reverse; an attribute or a value likewise; a variable of English's
// message that another language's lacks, or the reverse; an empty
// message; a term or message referred to that its catalogue lacks. Terms
// are each language's own.
export function catalogue_faults(catalogues) {
  const { parsed, faults } = parse_catalogues(catalogues);
  const english = parsed.get(source_language);
  if (!catalogues[source_language] && !faults.includes(`${source_language}: has no catalogue`)) {
    faults.push(`${source_language}: has no catalogue`);
  } else if (english && english.messages.size === 0) {
    faults.push(`${source_language}: has no messages`);
  }
  for (const catalogue of parsed.values()) {
    const { code } = catalogue;
    for (const entry of [...catalogue.messages.values(), ...catalogue.terms.values()]) {
      for (const [attribute, pattern] of patterns_of(entry)) {
        const name = pattern_name(entry.id, attribute);
        if (is_empty_pattern(pattern)) {
          faults.push(`${code}: ${name} is empty`);
        }
        const facts = pattern_facts(pattern, catalogue);
        for (const term of facts.terms) {
          const [id, term_attribute] = term.split('.');
          const found = catalogue.terms.get(id);
          if (!found || (term_attribute && !(term_attribute in found.attributes))) {
            faults.push(`${code}: ${name} refers to ${term}, which ${code} lacks`);
          }
        }
        for (const message of facts.messages) {
          const [id, message_attribute] = message.split('.');
          const found = catalogue.messages.get(id);
          if (!found || (message_attribute ? !(message_attribute in found.attributes) : found.value === null)) {
            faults.push(`${code}: ${name} refers to ${message}, which ${code} lacks`);
          }
        }
      }
    }
    if (!english || catalogue === english) {
      continue;
    }
    for (const id of english.messages.keys()) {
      if (!catalogue.messages.has(id)) {
        faults.push(`${code}: ${id} is missing`);
      }
    }
    for (const [id, message] of catalogue.messages) {
      const source = english.messages.get(id);
      if (!source) {
        faults.push(`${code}: ${id} is not in English`);
        continue;
      }
      const ours = patterns_of(message);
      const theirs = patterns_of(source);
      for (const attribute of theirs.keys()) {
        if (!ours.has(attribute)) {
          faults.push(`${code}: ${attribute ? pattern_name(id, attribute) : `${id}'s value`} is missing`);
        }
      }
      for (const [attribute, pattern] of ours) {
        const name = pattern_name(id, attribute);
        if (!theirs.has(attribute)) {
          faults.push(`${code}: ${attribute ? name : `${id}'s value`} is not in English`);
          continue;
        }
        const wanted = pattern_facts(theirs.get(attribute), english).variables;
        const have = pattern_facts(pattern, catalogue).variables;
        for (const variable of wanted) {
          if (!have.has(variable)) {
            faults.push(`${code}: ${name} lacks $${variable}`);
          }
        }
        for (const variable of have) {
          if (!wanted.has(variable)) {
            faults.push(`${code}: ${name} has $${variable}, which English lacks`);
          }
        }
      }
    }
  }
  return faults;
}
