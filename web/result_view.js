// The parts of a result drawn as lists: each input's account and the .dat
// files kept. Their headings are drawn once for each result, their entries
// a page at a time; what they show follows from the result and the page
// shown alone.
import { cheat_file_words, said_of_outcome, state_counts, state_heading, stopped_words, windows_marks,
  windows_trouble_words } from './file_words.js';
import { windows_trouble_count, windows_troubles } from './ledger.js';
import { colon, full_stop, gap, listed, say } from './language.js';
import { cr_lf, shown_lines } from './shown_bytes.js';
import { entries_a_page } from './page_state.js';

// "Files 501–1,000 of 1,234", above a list shown in pages.
function page_text(first, count) {
  const last = Math.min(first + entries_a_page, count);
  return last === first + 1 ? say('page-one', { number: last, count })
    : say('page-range', { first: first + 1, last, count });
}

// In the units a file manager shows (1 kB = 1,000 bytes).
export function size_text(bytes) {
  if (bytes < 1000) {
    return say('size-bytes', { bytes });
  }
  const units = ['size-kilobytes', 'size-megabytes', 'size-gigabytes'];
  let value = bytes / 1000;
  let unit = 0;
  while (value >= 999.95 && unit < units.length - 1) {
    value /= 1000;
    unit += 1;
  }
  // Rounded here as it is shown, so that 999.96 kB is 1.0 MB, not "1,000.0 kB".
  return say(units[unit], { size: Math.round(value * 10) / 10 });
}

const element = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);

// What follows a line shown as code (its "; " or its full stop) is held
// to it, so that no line of the page begins with it: all but the line's
// last character wraps anywhere, and the rest does not wrap. (Firefox
// breaks at an element's end by that element's rule.)
function after_code(line_text, text) {
  const characters = [...line_text];
  const last = characters.pop();
  const code = element('code');
  code.append(element('span', { className: 'line-body', textContent: characters.join('') }), last);
  const marks = /^\p{P}*/u.exec(text)[0];
  const held = element('span', { className: 'after-code' });
  held.append(code, marks);
  return [held, text.slice(marks.length)];
}

function findings_list(findings) {
  const list = element('ul', { className: 'findings' });
  for (const { kind, text, advice, examples } of findings) {
    const item = element('li');
    item.dataset.kind = kind;
    item.append(text);
    let code = '';
    const append_text = (words) => {
      item.append(...(code ? after_code(code, words) : [words]));
      code = '';
    };
    for (const [index, { where, text: line_text }] of examples.entries()) {
      append_text(index === 0 ? `${gap()}${say('examples-first', { where })}` : say('examples-next', { where }));
      if (line_text !== '') {
        item.append(colon());
        code = line_text;
      }
    }
    if (examples.length > 0) {
      append_text(say('examples-end'));
    }
    if (advice) {
      item.append(`${gap()}${advice}`);
    }
    list.append(item);
  }
  return list;
}

// Sizes are said where they help: of a large file.
const large_file_bytes = 1000 * 1000;

// The program's own message and exit status, for those who want them,
// folded and labelled as the command-line program's, after the page's own
// words. `messages` comes shown (page_state.js).
function program_details(status, messages) {
  const details = element('details', { className: 'program' });
  details.append(element('summary', { textContent: say('program-says', { status }) }));
  details.append(element('pre', { className: 'messages', textContent: messages }));
  return details;
}

// What a file held, under its heading. `input_names` name the batch's
// inputs by their number.
function outcome_body(details, outcome, input_names) {
  const { status, messages } = outcome;
  const { described, findings } = said_of_outcome(outcome, input_names);
  if (outcome.state === 'stopped') {
    details.append(element('p', { className: 'cause', textContent: stopped_words(outcome) }));
  }
  if (described?.cause) {
    details.append(element('p', { className: 'cause', textContent: described.cause }));
  }
  if (findings.length > 0) {
    details.append(findings_list(findings));
  } else if (described && messages === '') {
    details.append(element('p', { textContent: say('nothing-in-it-needs-look') }));
  }
  // Where the program's advice does not hold, the page says so before it.
  if (messages !== '' && described?.program_note) {
    details.append(element('p', { className: 'program-note', textContent: described.program_note }));
  }
  if (messages !== '') {
    details.append(program_details(status, messages));
  }
}

// An input's heading, "name — Ready · 1 cheat file, 12 cheats", and what it
// held, folded or open as the page's state holds it. A folded file's body is
// made when first opened: a folder of thousands of files is drawn at once.
// A file never converted is its heading alone. Each fold opened or closed
// goes to `on_toggle(outcome, open)`.
function outcome_item(outcome, input_names, on_toggle) {
  const { name, status, state, needs_look: look } = outcome;
  // A file never converted has nothing to unfold: its heading is a line.
  const summary = element(state === 'not_converted' ? 'p' : 'summary', { className: 'heading' });
  summary.append(element('strong', { textContent: name }), ' \u2014 ',
    element('span', { className: 'state', textContent: state_heading(outcome) }));
  const counts = state_counts(outcome);
  if (counts) {
    summary.append(' \u00b7 ', element('span', { className: 'counts', textContent: counts }));
  }
  // Its own sentence, read aloud or copied: not "12 lines needs a look".
  if (look) {
    summary.append(`${full_stop()}${gap()}`, element('span', { className: 'look', textContent: say('needs-look') }));
  }
  const item = element('li');
  item.dataset.status = String(status);
  item.dataset.state = state;
  // What the result keeps of it, as facts beside the words.
  item.dataset.filesKept = String(outcome.kept.files_kept);
  item.dataset.cheatsKept = String(outcome.kept.cheats_kept);
  if (state === 'not_converted') {
    item.append(summary);
    return item;
  }
  const details = element('details');
  details.append(summary);
  // What needs a look is made at once, open or not; the rest when opened.
  let body_made = look;
  if (look) {
    outcome_body(details, outcome, input_names);
  }
  details.addEventListener('toggle', () => {
    if (details.open && !body_made) {
      body_made = true;
      outcome_body(details, outcome, input_names);
    }
    on_toggle(outcome, details.open);
  });
  item.append(details);
  return item;
}

// "What each file held (3 files, 1 stopped before the end, listed first)",
// of a result's count of inputs and of each state (ledger.js
// state_counts_of): a batch of one file lists nothing first.
export function draw_outcomes_heading(summary, count, counted) {
  const stopped = counted.get('stopped') + counted.get('ended_early');
  const not_converted = counted.get('not_converted');
  const heading = count === 1 ? 'batch-heading'
    : `batch-heading${stopped > 0 ? '-stopped' : ''}${not_converted > 0 ? '-not-converted' : ''}`;
  summary.textContent = say(heading, { count, stopped, not_converted });
}

// The page of `listed` (listed_outcomes) that begins at entry `first`,
// numbered as in the whole list; `input_names` name the batch's inputs.
export function draw_outcome_entries(list, listed, first, input_names, on_toggle) {
  const items = document.createDocumentFragment();
  for (const [at, outcome] of listed.slice(first, first + entries_a_page).entries()) {
    const item = outcome_item(outcome, input_names, on_toggle);
    item.dataset.listed = String(first + at);
    items.append(item);
  }
  list.replaceChildren(items);
  list.start = first + 1;
  // Room for the numbers: "30,000." is wider than a list's usual indent.
  const digits = String(first + list.childElementCount).length;
  list.style.paddingLeft = `max(1.25rem, ${digits + 2}ch)`;
}

export function draw_files_heading(summary, area, files) {
  summary.textContent = say('files-heading', { count: files.length });
  area.hidden = files.length === 0;
}

// The cheat files Windows will not take as they are, each said whole, the
// first hundred of them; every one is marked in the list of cheat files.
const windows_troubles_said = 100;

export function draw_windows_troubles(area, list, result, input_names) {
  const troubles = result ? windows_troubles(result.files) : [];
  const said = troubles.slice(0, windows_troubles_said);
  const items = said.map((trouble) => element('li', { textContent: windows_trouble_words(trouble, input_names) }));
  const rest = troubles.length - said.length;
  if (rest > 0) {
    items.push(element('li', { textContent: say('windows-more', { count: rest }) }));
  }
  list.replaceChildren(...items);
  area.hidden = troubles.length === 0;
  area.dataset.filesSaid = String(result ? windows_trouble_count(result.files) : 0);
}

// The page of `files` that begins at entry `first`: a button for each file
// that shows it, and one that downloads it, each calling `on_view(index)`
// or `on_download(index)`: one object URL for each of thousands of files
// would be slow to make. A file Windows will not take as it is is marked
// by what `troubles` (windows_troubles) says of it.
export function draw_file_entries(list, files, troubles, first, on_view, on_download) {
  const items = document.createDocumentFragment();
  const windows = windows_marks(troubles);
  for (let index = first; index < Math.min(first + entries_a_page, files.length); index += 1) {
    const file = files[index];
    const view = element('button', { type: 'button', className: 'file view', textContent: file.name });
    const download = element('button', { type: 'button', className: 'file download', textContent: say('download') });
    download.setAttribute('aria-label', say('download-file', { name: file.name }));
    const item = element('li');
    item.dataset.index = String(index);
    const { cheats, idle } = cheat_file_words(file);
    item.append(view, ` ${file.size >= large_file_bytes ? say('file-entry-counts-size', { cheats, size: size_text(file.size) })
      : say('file-entry-counts', { cheats })}`);
    if (idle) {
      item.dataset.idle = '';
      item.append(colon(), element('span', { className: 'idle', textContent: idle }));
    }
    const marks = windows.get(file) ?? [];
    if (marks.length > 0) {
      item.dataset.windows = '';
      item.append(colon(), element('span', { className: 'windows', textContent: listed(marks) }));
    }
    item.append(' ', download);
    items.append(item);
  }
  list.replaceChildren(items);
  // One listener for the list, not two for each of its files.
  list.onclick = (event) => {
    const button = event.target.closest('button');
    const index = button?.classList.contains('file') ? Number(button.parentElement.dataset.index) : -1;
    if (files[index]) {
      (button.classList.contains('view') ? on_view : on_download)(index);
    }
  };
}

// The controls above a list of `count` entries whose page from `first` is
// shown: { pages, previous, shown, next }; hidden when one page holds them all.
export function draw_page_controls({ pages, previous, shown, next }, first, count) {
  pages.hidden = count <= entries_a_page;
  previous.disabled = first === 0;
  next.disabled = first + entries_a_page >= count;
  shown.textContent = count > entries_a_page ? page_text(first, count) : '';
}

const longest_view = 256 << 10;

// A file as Pelagon reads it: its lines, each CR LF a line end, found in
// its bytes (`blob`); a lone CR, another control byte or a byte that is not
// UTF-8 shows as an escape, as the command line shows it. Resolves to what
// the viewer shows: { title, size (in bytes), shown (the bytes shown), text }.
export async function file_view({ name, size }, blob) {
  const bytes = new Uint8Array(await blob.slice(0, longest_view).arrayBuffer());
  return { title: name, size, shown: bytes.length, text: shown_lines(bytes, cr_lf) };
}

// A file's size as the viewer says it, and how much of it is shown.
export function viewer_size_text({ size, shown }) {
  return shown < size ? say('viewer-size-part', { size: size_text(size), shown: size_text(shown) }) : size_text(size);
}
