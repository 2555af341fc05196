// The account of one conversion (platform_feed.js) in plain words: a line
// of what was read, and each finding with its first lines, for the page to
// show as text (never as markup). The words are keyed by the core's names
// for each kind, cause and outcome (src/account/account.h), which the
// account carries; the tests hold the catalogues to the core's lists of
// them (the module's vocabulary).
import { gap, listed, quoted, say, sentences } from './language.js';
import { account_needs_look } from './ledger.js';

// The names of the cheats among a finding's first lines: ' (the first:
// "Infinite lives", "Invincible")', each quoted as the language quotes. A
// line's text comes shown by the core.
function cheat_names_text({ first }) {
  const names = first.map(({ shown }) => /^\s*<cheat desc="([^"]*)/.exec(shown)?.[1]).filter((name) => name !== undefined);
  return names.length === 0 ? '' : `${gap()}${say('cheat-names', { names: listed(names.map(quoted)) })}`;
}

// The variables of each kind's words, of its record ({ count, first }) and
// the whole account; the count alone where none is named here.
const finding_variables = {
  action_without_pair: ({ count }, account) => ({ count, actions: account.run_script_actions }),
  number_past_window: ({ count }, account) => ({ count, window: account.limits.action_window }),
  input_ended_at_end_mark: (record, account) => ({ after: account.bytes_after_end_mark }),
  line_in_pieces: ({ count }, account) => ({ count, piece: account.limits.line_piece }),
  cheat_without_pair: ({ count }, account) => ({ count, cheats: account.cheats }),
  cheats_without_section: (record, account) => ({ cheats: account.cheats_before_section }),
};
// Kinds with advice ("finding-KIND-advice"; action_without_pair's is
// chosen by its actions' forms) and with their own words for an example
// line ("finding-KIND-example"), which name its cause or its earlier line
// (and the cheat whose record it went into).
const kinds_with_advice = new Set(['number_past_window', 'input_empty', 'no_section', 'tag_behind_byte_order_mark',
  'nothing_before_end_mark', 'input_is_web_page', 'cheat_start_before_cheat_end', 'cheat_start_in_run_script',
  'section_not_reached', 'script_start_in_run_script', 'run_script_start_in_run_script', 'run_script_open_at_end',
  'cheat_number_skipped', 'run_script_outside_cheat', 'section_name_not_on_windows', 'section_name_case_twin']);
const kinds_with_example = new Set(['section_replaced', 'section_file_not_created', 'cheat_start_before_cheat_end',
  'cheat_start_in_run_script', 'script_start_in_run_script', 'run_script_start_in_run_script', 'run_script_open_at_end',
  'cheat_number_skipped', 'run_script_outside_cheat', 'section_name_case_twin']);
const kinds_with_cause_example = new Set(['section_file_not_created']);

// How the text of an action that gave no address and value stands, by the
// core's names: 'none' gives neither at all, and nothing can be said to
// mend it; the others each have advice of their own.
const action_form_advice = {
  other_dialect: 'finding-action_without_pair-advice',
  address_in_skipped: 'finding-action_without_pair-advice-skipped',
};

function finding_text(kind, record, account) {
  if (kind === 'cheat_line_before_section' && account.cheats_before_section > 0) {
    return say('finding-cheat_line_before_section-cheats',
      { count: account.cheats_before_section, names: cheat_names_text(record) });
  }
  return say(`finding-${kind}`, (finding_variables[kind] ?? (({ count }) => ({ count })))(record, account));
}

// Only the first occurrences are kept, so their forms stand for all: advice
// for a form none of them shows would be a guess.
function action_without_pair_advice({ first }, account) {
  const skipped = account.limits.action_skipped;
  const example = `<action>${'X'.repeat(skipped)}1F0123=05</action>`;
  const forms = new Set(first.map(({ action_form }) => action_form));
  return sentences(...Object.entries(action_form_advice).filter(([form]) => forms.has(form))
    .map(([, id]) => say(id, { skipped, example })));
}

function finding_advice(kind, record, account) {
  if (kind === 'action_without_pair') {
    return action_without_pair_advice(record, account);
  }
  if (kind === 'cheats_without_section' || (kind === 'cheat_line_before_section' && account.cheats_before_section > 0)) {
    return say('place-for-cheats-advice');
  }
  return kinds_with_advice.has(kind) ? say(`finding-${kind}-advice`) : '';
}

// An earlier line the core could not give (0) is not named.
function example_of(kind, occurrence) {
  const earlier_line = occurrence.earlier_line ?? 0;
  const where = kinds_with_example.has(kind) && (kinds_with_cause_example.has(kind) || earlier_line > 0)
    ? say(`finding-${kind}-example`, { line: occurrence.line, earlier_line, cheat_line: occurrence.cheat_line ?? 0,
      cause: cause_text(occurrence.cause) })
    : say('line', { line: occurrence.line });
  return { where, text: occurrence.shown };
}

// Why a section's cheat file could not be made, said by "cause-CAUSE" ('none'
// by nothing).
export const cause_text = (cause) => (cause && cause !== 'none' ? say(`cause-${cause}`) : '');

// What ended a file's conversion, said in its heading by "outcome-OUTCOME".
export const outcome_text = (outcome) => (outcome ? say(`outcome-${outcome}`) : '');

// Causes that lie in the section's name: another folder will not help. A
// device at the file's path (device_in_the_way) stands in this folder, not
// in the name.
const name_causes = new Set(['name_holds_slash', 'name_holds_backslash', 'name_holds_nul', 'name_special_on_windows',
  'name_too_long', 'name_not_taken']);

const not_created_of = (account) => (account.outcome === 'section_not_created'
  ? account.findings.section_file_not_created.first[0] ?? null : null);
export const cause_lies_in_name = (cause) => name_causes.has(cause);
const name_cause_of = (account) => cause_lies_in_name(not_created_of(account)?.cause);

// Why the conversion stopped, where the account knows.
function cause_of(account) {
  if (account.outcome === 'input_not_read' || account.outcome === 'input_not_opened') {
    return say(`cause-${account.outcome}`);
  }
  const not_created = not_created_of(account);
  if (!not_created) {
    return '';
  }
  return sentences(say('cause-on-line', { line: not_created.line, cause: cause_text(not_created.cause) }),
    name_cause_of(account) ? say('cause-name-needs-change') : '');
}

// { outcome, needs_look, findings: [{ kind, text, advice, examples: [{ where, text }] }], cause, program_note },
// in the language in use. `cause` says why a section's file could not be
// made, where the account knows; `program_note` what to make of the
// program's own message, where its advice does not hold.
export function describe_account(account) {
  const findings = [];
  // In the core's order of its kinds, which the account keeps.
  for (const [kind, record] of Object.entries(account.findings)) {
    if (record.count === 0) {
      continue;
    }
    findings.push({ kind, text: finding_text(kind, record, account), advice: finding_advice(kind, record, account),
      // What concerns the whole file stands at no line (line 0).
      examples: record.first.filter(({ line }) => line > 0).map((occurrence) => example_of(kind, occurrence)) });
  }
  // Memory for the section names ran out: replacements were not looked for.
  if (account.names_unchecked) {
    findings.push({ kind: 'names_unchecked', text: say('finding-names_unchecked'), advice: '', examples: [] });
  }
  return {
    outcome: outcome_text(account.outcome),
    needs_look: account_needs_look(account),
    findings,
    cause: cause_of(account),
    program_note: name_cause_of(account) ? say('program-note-name') : '',
  };
}
