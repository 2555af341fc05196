// Formatting: every message of every language formatted with variables as
// the page passes them; what a pattern shows of its variables is found by
// choosing each select's variant as Fluent does (a number key equal to the
// value, or the value's plural category, in order; else the default).
import { empty_facts, merge_facts, parse_catalogues, pattern_facts, pattern_name, patterns_of, selected_variable }
  from './reading.mjs';

// A string variable's value: bytes beyond ASCII, as in a file's name.
export const string_value = 'Gäme \u00ff日本.dat';
// A number variable's value where no plural form is being tried.
const number_value = 3;

function number_options(args) {
  return Object.fromEntries(args.filter(({ type }) => type === 'narg').map(({ name, value }) => [name, value.value]));
}

function chosen_variant(select, values, code) {
  const variable = selected_variable(select.selector);
  if (variable === null) {
    return null;
  }
  const value = values[variable];
  const options = select.selector.type === 'func' ? number_options(select.selector.args) : {};
  if (typeof value === 'number') {
    const category = new Intl.PluralRules(code, options).select(value);
    const found = select.variants.find(({ key }) => (key.type === 'num' ? key.value === value : key.value === category));
    return found ?? select.variants[select.star];
  }
  return select.variants.find(({ key }) => key.type === 'str' && key.value === value) ?? select.variants[select.star];
}

// The variables `pattern` shows with `values`, each with the options of the
// NUMBER() it is shown through ({} when shown plainly, null when not a
// number's).
function shown_variables(pattern, values, catalogue, seen = new Set()) {
  const shown = new Map();
  const add = (name, options) => {
    if (!shown.has(name)) {
      shown.set(name, []);
    }
    shown.get(name).push(options);
  };
  const merge = (from) => {
    for (const [name, list] of from) {
      list.forEach((options) => add(name, options));
    }
  };
  const show = (expression) => {
    switch (expression.type) {
      case 'var':
        add(expression.name, {});
        break;
      case 'func':
        if (expression.args[0]?.type === 'var') {
          add(expression.args[0].name, expression.name === 'NUMBER' ? number_options(expression.args) : null);
        }
        break;
      case 'mesg': {
        const name = pattern_name(expression.name, expression.attr);
        const message = catalogue.messages.get(expression.name);
        const referred = expression.attr ? message?.attributes[expression.attr] : message?.value;
        if (referred && !seen.has(name)) {
          merge(shown_variables(referred, values, catalogue, new Set([...seen, name])));
        }
        break;
      }
      case 'select': {
        const variant = chosen_variant(expression, values, catalogue.code);
        if (variant) {
          merge(shown_variables(variant.value, values, catalogue, seen));
        } else {
          // Chosen by what we do not know: shown only if every variant shows it.
          const each = expression.variants.map(({ value }) => shown_variables(value, values, catalogue, seen));
          for (const [name, list] of each[0]) {
            if (each.every((other) => other.has(name))) {
              list.forEach((options) => add(name, options));
            }
          }
        }
        break;
      }
      default:
        break;
    }
  };
  if (typeof pattern !== 'string') {
    pattern.filter((element) => typeof element !== 'string').forEach(show);
  }
  return shown;
}

// How each message's variables are passed, decided from every language's
// use of them: a number where any language selects on it by plural
// categories or passes it to NUMBER, else a string; with the keys that any
// language selects on it by.
export function variable_kinds(parsed) {
  const kinds = new Map();
  for (const catalogue of parsed.values()) {
    for (const [id, message] of catalogue.messages) {
      if (!kinds.has(id)) {
        kinds.set(id, empty_facts());
      }
      for (const pattern of patterns_of(message).values()) {
        merge_facts(kinds.get(id), pattern_facts(pattern, catalogue));
      }
    }
  }
  return kinds;
}

export function base_values(facts) {
  return Object.fromEntries(
    [...facts.variables].map((name) => [name, facts.numbers.has(name) ? number_value : string_value]));
}

// The base values and, for each variable selected on by keys, each key.
function value_sets(facts) {
  const base = base_values(facts);
  const sets = [base];
  for (const [name, keys] of facts.keys) {
    for (const key of keys) {
      if (typeof key === 'number' || !facts.numbers.has(name)) {
        sets.push({ ...base, [name]: key });
      }
    }
  }
  return sets;
}

// Formats `pattern` of `catalogue` with `values`: the faults of the result.
export function format_faults(catalogue, id, attribute, pattern, values) {
  const errors = [];
  const output = catalogue.bundle.formatPattern(pattern, values, errors);
  const where = `${catalogue.code}: ${pattern_name(id, attribute)} with ${JSON.stringify(values)}`;
  const faults = errors.map((error) => `${where}: ${error.message}`);
  if (output.trim() === '') {
    faults.push(`${where} says nothing`);
  }
  if (output.includes('{') || output.includes('???')) {
    faults.push(`${where} says ${JSON.stringify(output)}`);
  }
  for (const [name, list] of shown_variables(pattern, values, catalogue)) {
    const value = values[name];
    for (const options of list) {
      const expected = typeof value === 'number' && options !== null
        ? new Intl.NumberFormat(catalogue.code, options).format(value)
        : typeof value === 'string' ? value : null;
      if (expected !== null && !output.includes(expected)) {
        faults.push(`${where} says ${JSON.stringify(output)}, without $${name} as ${JSON.stringify(expected)}`);
      }
    }
  }
  return faults;
}

export function each_pattern(parsed, visit) {
  for (const catalogue of parsed.values()) {
    for (const [id, message] of catalogue.messages) {
      for (const [attribute, pattern] of patterns_of(message)) {
        visit(catalogue, id, attribute, pattern);
      }
    }
  }
}

// Every message of every language formatted with plausible variables,
// and with each key any language selects by.
export function formatting_faults(catalogues) {
  const { parsed } = parse_catalogues(catalogues);
  const kinds = variable_kinds(parsed);
  const faults = [];
  each_pattern(parsed, (catalogue, id, attribute, pattern) => {
    for (const values of value_sets(kinds.get(id))) {
      faults.push(...format_faults(catalogue, id, attribute, pattern, values));
    }
  });
  return faults;
}
