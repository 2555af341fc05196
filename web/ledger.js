// What a result holds, as facts: for each input, how its conversion ended
// and its account; for each cheat file it closed, one flat record { id,
// name, input, line, cheats, idle_cheats, size, crc, windows }, in the
// order the files were closed, `windows` how Windows would take its name
// (platform_feed.js). Every number the page says of what was made comes
// from these records through `kept_files`, the one rule of what is kept:
// the last record of each name, as on disk, where a later file of a name
// replaces the earlier. A result is never changed once made, so what is
// worked out of it is kept beside it, not worked out again at every draw.

// The states of an input, in the order the top line counts them, each
// counted by "state-counted-STATE": `stopped` by the person's Stop,
// `ended_early` by the conversion itself, at an error.
export const state_names = ['ended_early', 'stopped', 'nothing_made', 'nothing_kept', 'part_kept', 'cheats_do_nothing',
  'ready', 'not_converted'];

// An input's status beside its exit status: the one Stop ended, and those
// whose turn never came.
export const stopped_status = 'stopped';
export const not_converted_status = 'not_converted';

// The core's name for why Windows refuses a name that it takes.
export const windows_taken = 'none';

const worked_out = new WeakMap();

// `work(result)` once for each result (or list of records).
function once(result, key, work) {
  if (!worked_out.has(result)) {
    worked_out.set(result, new Map());
  }
  const known = worked_out.get(result);
  if (!known.has(key)) {
    known.set(key, work(result));
  }
  return known.get(key);
}

const by_name = (first, second) => (first.name < second.name ? -1 : first.name > second.name ? 1 : 0);

// The records kept, in the order of their names: the last of each name.
export function kept_files(files) {
  return once(files, 'kept', () => {
    const last = new Map();
    for (const file of files) {
      last.set(file.name, file);
    }
    return [...last.values()].sort(by_name);
  });
}

// What the kept records hold: { files, cheats, idle }.
export function kept_counts(files) {
  return once(files, 'counts', () => {
    let cheats = 0;
    let idle = 0;
    for (const file of kept_files(files)) {
      cheats += file.cheats;
      idle += file.idle_cheats;
    }
    return { files: kept_files(files).length, cheats, idle };
  });
}

// The kept records that Windows will not take as they are, in the order
// they were made: [{ record, refusal, part }] for a name Windows refuses
// (by the core's names for why), [{ record, twin_of }] for a name that
// Windows takes for an earlier kept record's (letter case apart). A record
// of a name refused and met is said twice.
export function windows_troubles(files) {
  return once(files, 'windows', () => {
    const kept = new Set(kept_files(files));
    const first_of_form = new Map();
    const troubles = [];
    for (const record of files) {
      if (!kept.has(record) || !record.windows) {
        continue;
      }
      const { refusal, part, key } = record.windows;
      if (refusal !== windows_taken) {
        troubles.push({ record, refusal, part });
      }
      const earlier = first_of_form.get(key);
      if (earlier) {
        troubles.push({ record, twin_of: earlier });
      } else {
        first_of_form.set(key, record);
      }
    }
    return troubles;
  });
}

// How many kept records a Windows unzip would refuse, or put in one
// another's place.
export function windows_trouble_count(files) {
  const named = new Set();
  for (const { record, twin_of } of windows_troubles(files)) {
    named.add(record);
    if (twin_of) {
      named.add(twin_of);
    }
  }
  return named.size;
}

// For each record by its id, the earlier record of its name it took the
// place of and the later one that took its place, or null.
function replacements(files) {
  return once(files, 'replacements', () => {
    const of_id = new Map();
    const last = new Map();
    for (const file of files) {
      const replaces = last.get(file.name) ?? null;
      of_id.set(file.id, { replaces, replaced_by: null });
      if (replaces) {
        of_id.get(replaces.id).replaced_by = file;
      }
      last.set(file.name, file);
    }
    return of_id;
  });
}

function files_by_input(files) {
  return once(files, 'by_input', () => {
    const grouped = new Map();
    for (const file of files) {
      if (!grouped.has(file.input)) {
        grouped.set(file.input, []);
      }
      grouped.get(file.input).push(file);
    }
    return grouped;
  });
}

const cheats_read_of = (account) => (account ? account.cheats + account.cheats_before_section : 0);

// What the result keeps of input `input`'s cheat files, and which file of
// another input replaced which of its own, or was replaced by it.
export function kept_of(files, input, account) {
  const made = files_by_input(files).get(input) ?? [];
  const replaced = replacements(files);
  const kept = made.filter((file) => replaced.get(file.id).replaced_by === null);
  const cheats_kept = kept.reduce((sum, file) => sum + file.cheats, 0);
  const by_later_inputs = made.filter((file) => replaced.get(file.id).replaced_by?.input > input);
  const of_earlier_inputs = made.filter((file) => replaced.get(file.id).replaces?.input < input);
  return {
    files_made: made.length,
    files_kept: kept.length,
    cheats_kept,
    idle_kept: kept.reduce((sum, file) => sum + file.idle_cheats, 0),
    cheats_lost: Math.max(cheats_read_of(account) - cheats_kept, 0),
    replaced_by_later: by_later_inputs.map(({ id, name, line }) => {
      const by = replaced.get(id).replaced_by;
      return { name, line, by_input: by.input, by_line: by.line };
    }),
    replaced_earlier: of_earlier_inputs.map(({ id, name, line }) => {
      const of = replaced.get(id).replaces;
      return { name, line, of_input: of.input, of_line: of.line };
    }),
  };
}

// Whether any finding of the account asks for a look: the core's fact.
export const account_needs_look = (account) =>
  Object.values(account.findings).some(({ count, needs_look }) => count > 0 && needs_look);

// An input's one plain state, of its status, account and what is kept of it.
export function plain_state({ status, account, kept }) {
  if (status === not_converted_status) {
    return 'not_converted';
  }
  if (status === stopped_status) {
    return 'stopped';
  }
  if (status !== 0) {
    return 'ended_early';
  }
  if (!account || kept.files_made === 0) {
    return 'nothing_made';
  }
  if (kept.files_kept === 0) {
    return 'nothing_kept';
  }
  if (kept.cheats_lost > 0 || kept.replaced_by_later.length > 0) {
    return 'part_kept';
  }
  return kept.cheats_kept === 0 || kept.idle_kept > 0 ? 'cheats_do_nothing' : 'ready';
}

// Each input of a result with what is kept of it, its state and whether
// it needs the person: { index, name, status, messages, account, read,
// unfinished, kept, state, needs_look }, in the batch's order.
export function settled_outcomes(result) {
  return once(result, 'settled', () => result.outcomes.map((outcome, index) => {
    const kept = kept_of(result.files, index, outcome.account);
    const settled = { ...outcome, index, kept };
    settled.state = plain_state(settled);
    const replaced = kept.replaced_by_later.length > 0 || kept.replaced_earlier.length > 0;
    settled.needs_look = settled.state !== 'not_converted' && (settled.state !== 'ready' ||
      (settled.account !== null && account_needs_look(settled.account)) || replaced);
    return settled;
  }));
}

const stopped_early = ({ state }) => state === 'stopped' || state === 'ended_early';

// The inputs as the result lists them: those that stopped first, then the
// others, in the batch's order.
export function listed_outcomes(result) {
  return once(result, 'listed', () => {
    const settled = settled_outcomes(result);
    return [...settled.filter(stopped_early), ...settled.filter((outcome) => !stopped_early(outcome))];
  });
}

// The inputs that need the person, as listed. Those never converted are
// not among them: the page offers to convert them.
export const outcomes_needing_look = (result) => listed_outcomes(result)
  .filter((outcome) => stopped_early(outcome) || (outcome.state !== 'not_converted' && outcome.needs_look));

// Each state's count, in the order of `state_names`.
export function state_counts_of(result) {
  return once(result, 'state_counts', () => {
    const counted = new Map(state_names.map((state) => [state, 0]));
    for (const { state } of settled_outcomes(result)) {
      counted.set(state, counted.get(state) + 1);
    }
    return counted;
  });
}

// Where a result goes on: at the file Stop ended, converted again whole,
// else at the first file never converted; null when all were converted.
export function rest_of(result) {
  if (result.stopped_at !== null) {
    return result.stopped_at;
  }
  const first = result.outcomes.findIndex((outcome) => outcome.status === not_converted_status);
  return first < 0 ? null : first;
}

// What the conversion left unread of an input it ended early: the line it
// ended at, the sections never reached behind it, and the section whose
// file could not be made there, with why (the core's cause), or null.
export function lost_of({ account }) {
  if (!account || account.stopped_at === null) {
    return null;
  }
  const not_created = account.outcome === 'section_not_created'
    ? account.findings.section_file_not_created.first[0] ?? null : null;
  return { line: account.stopped_at.line, sections: account.findings.section_not_reached.count,
    cause: not_created?.cause ?? null };
}
