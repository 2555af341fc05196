// A catalogue read as the page reads it, and what its patterns use, found
// by walking their syntax trees: what every check of the catalogues
// (parity.mjs, formatting.mjs, plurals.mjs) stands on. And the real
// catalogues, each language's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { catalogue_file, fluent } from '../../fixtures/languages.mjs';
import { languages } from '../../language.js';

const plural_categories = new Set(['zero', 'one', 'two', 'few', 'many', 'other']);

const entry_start = /^(-?[a-zA-Z][\w-]*) *=/;
// Lines that may begin a line of an entry without indent: comments, and
// placeables, variants, attributes and closing braces (Fluent allows them
// at the line's start).
const comment_line = /^#{1,3}(?: |$)/;
const continuation_line = /^[ {}[*.]/;

// One catalogue's text parsed as the page parses it: its bundle, its
// messages and terms, and its faults (what does not parse, lines that are
// no Fluent, what the bundle refuses).
function parse_catalogue(code, text) {
  const { FluentBundle, FluentResource } = fluent();
  const faults = [];
  const resource = new FluentResource(text);
  const bundle = new FluentBundle(code, { useIsolating: false });
  faults.push(...bundle.addResource(resource).map((error) => `${code}: ${error.message}`));
  // The parser skips what it cannot parse without a word: what began as an
  // entry and is not one of the resource's, and any line that is neither
  // an entry, a comment nor a continuation, are faults.
  const parsed = new Map();
  for (const { id } of resource.body) {
    parsed.set(id, (parsed.get(id) ?? 0) + 1);
  }
  text.split(/\r?\n/).forEach((line, index) => {
    const started = entry_start.exec(line);
    if (started) {
      const id = started[1];
      if (parsed.get(id) > 0) {
        parsed.set(id, parsed.get(id) - 1);
      } else {
        faults.push(`${code}: ${id} (line ${index + 1}) does not parse`);
      }
    } else if (line.trim() !== '' && !comment_line.test(line) && !continuation_line.test(line)) {
      faults.push(`${code}: line ${index + 1} is not Fluent: ${JSON.stringify(line.slice(0, 60))}`);
    }
  });
  const messages = new Map();
  const terms = new Map();
  for (const entry of resource.body) {
    (entry.id.startsWith('-') ? terms : messages).set(entry.id, entry);
  }
  return { code, bundle, messages, terms, faults };
}

// The patterns of an entry by name: '' for its value, each attribute's.
export function patterns_of(entry) {
  const patterns = new Map();
  if (entry.value !== null) {
    patterns.set('', entry.value);
  }
  for (const [name, pattern] of Object.entries(entry.attributes)) {
    patterns.set(name, pattern);
  }
  return patterns;
}

export const pattern_name = (id, attribute) => (attribute ? `${id}.${attribute}` : id);

// What a pattern uses, by walking its syntax tree: its variables (through
// the messages it refers to, whose patterns see the same variables; not
// through terms, which see only what they are passed), which of them are
// numbers (a plural selector's, or NUMBER's), which are selected on by
// keys, and the terms and messages it refers to.

export function empty_facts() {
  return {
    variables: new Set(),
    numbers: new Set(),
    plural: new Set(),
    keys: new Map(),
    terms: new Set(),
    messages: new Set(),
  };
}

export function merge_facts(into, from) {
  for (const name of ['variables', 'numbers', 'plural', 'terms', 'messages']) {
    for (const value of from[name]) {
      into[name].add(value);
    }
  }
  for (const [variable, keys] of from.keys) {
    for (const key of keys) {
      add_key(into, variable, key);
    }
  }
}

function add_key(facts, variable, key) {
  if (!facts.keys.has(variable)) {
    facts.keys.set(variable, new Set());
  }
  facts.keys.get(variable).add(key);
}

// The variable a select chooses by: `$name` or `NUMBER($name, …)`.
export function selected_variable(selector) {
  if (selector.type === 'var') {
    return selector.name;
  }
  if (selector.type === 'func' && selector.name === 'NUMBER' && selector.args[0]?.type === 'var') {
    return selector.args[0].name;
  }
  return null;
}

function walk_pattern(pattern, facts, catalogue, seen) {
  if (typeof pattern === 'string') {
    return;
  }
  for (const element of pattern) {
    if (typeof element !== 'string') {
      walk_expression(element, facts, catalogue, seen);
    }
  }
}

function walk_expression(expression, facts, catalogue, seen) {
  switch (expression.type) {
    case 'var':
      facts.variables.add(expression.name);
      break;
    case 'term':
      facts.terms.add(pattern_name(`-${expression.name}`, expression.attr));
      walk_arguments(expression.args, facts, catalogue, seen);
      break;
    case 'mesg': {
      const name = pattern_name(expression.name, expression.attr);
      facts.messages.add(name);
      const pattern = catalogue?.messages.get(expression.name)?.[expression.attr ? 'attributes' : 'value'];
      const referred = expression.attr ? pattern?.[expression.attr] : pattern;
      if (referred && !seen.has(name)) {
        seen.add(name);
        walk_pattern(referred, facts, catalogue, seen);
      }
      break;
    }
    case 'func':
      if (expression.name === 'NUMBER') {
        for (const argument of expression.args) {
          if (argument.type === 'var') {
            facts.numbers.add(argument.name);
          }
        }
      }
      walk_arguments(expression.args, facts, catalogue, seen);
      break;
    case 'select': {
      walk_expression(expression.selector, facts, catalogue, seen);
      const variable = selected_variable(expression.selector);
      const keys = expression.variants.map(({ key }) => key);
      if (variable !== null) {
        if (expression.selector.type === 'func' || keys.every((key) => key.type === 'num' || plural_categories.has(key.value))) {
          facts.numbers.add(variable);
          facts.plural.add(variable);
        }
        for (const key of keys) {
          add_key(facts, variable, key.value);
        }
      }
      for (const variant of expression.variants) {
        walk_pattern(variant.value, facts, catalogue, seen);
      }
      break;
    }
    default:
      break;
  }
}

function walk_arguments(args, facts, catalogue, seen) {
  for (const argument of args) {
    if (argument.type !== 'narg') {
      walk_expression(argument, facts, catalogue, seen);
    }
  }
}

export function pattern_facts(pattern, catalogue) {
  const facts = empty_facts();
  walk_pattern(pattern, facts, catalogue, new Set());
  return facts;
}

// A pattern says nothing when it holds only blanks, also as literals.
export const is_empty_pattern = (pattern) =>
  typeof pattern === 'string'
    ? pattern.trim() === ''
    : pattern.every((element) =>
      typeof element === 'string' ? element.trim() === '' : element.type === 'str' && element.value.trim() === '');

// Every catalogue of `catalogues` (code → text) parsed, and their faults.
export function parse_catalogues(catalogues) {
  const parsed = new Map();
  const faults = [];
  for (const [code, text] of Object.entries(catalogues)) {
    if (typeof text !== 'string') {
      faults.push(`${code}: has no catalogue`);
      continue;
    }
    const catalogue = parse_catalogue(code, text);
    faults.push(...catalogue.faults);
    parsed.set(code, catalogue);
  }
  return { parsed, faults };
}

// The real catalogues, each language's; a missing file is a fault.
export function read_real_catalogues() {
  return Object.fromEntries(languages.map(({ code }) => {
    const file = catalogue_file(code);
    return [code, fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : undefined];
  }));
}

// The real catalogues, every language's there.
export function real_catalogues() {
  const catalogues = read_real_catalogues();
  assert.deepEqual(Object.keys(catalogues).filter((code) => catalogues[code] === undefined), [],
    'languages without a catalogue');
  return catalogues;
}
