// Saving a result's files into a folder the user picks, where the browser
// has a folder picker (Chromium, Edge; also from disk). Into the folder the
// converter writes into (`Cheats`) inside the folder chosen, as the program
// writes into its working folder, or into the folder itself when it has
// that name. Each step is shown through the page's state
// (from_effects.saving_shown, page_state.js), for the save's run: a save
// that a new one or a new batch has replaced shows nothing more. The
// question it asks stands in the state; its answer comes back here.
import { said } from './language.js';

export const folder_picker_offered = () => typeof window.showDirectoryPicker === 'function';

// The file is written into a swap file that takes its place only when
// closed: a write that fails leaves the old file as it was.
async function write_whole(folder, file) {
  const handle = await folder.getFileHandle(file.name, { create: true });
  const writable = await handle.createWritable();
  try {
    for (const chunk of file.chunks) {
      await writable.write(chunk);
    }
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}

async function already_there(folder, name) {
  try {
    await folder.getFileHandle(name);
    return true;
  } catch (error) {
    // A folder of that name: writing will fail, and say so.
    return error.name === 'TypeMismatchError';
  }
}

async function output_folder_in(chosen, name) {
  if (chosen.name === name) {
    return { folder: chosen, where: chosen.name };
  }
  const folder = await chosen.getDirectoryHandle(name, { create: true });
  return { folder, where: chosen.name === '' ? name : `${chosen.name}/${name}` };
}

// The browser's name and words for an error, which stay as they are.
const error_text = (error) => `${error.name}: ${error.message}`;

// Saves `files` ({ name, chunks }) into the folder `folder_name` in a folder
// picked now. `page` is { shown(saving), current(), ask() }: each step shown
// as { status (a message as data), replaced, asking, writing, failures };
// `current()` whether this save is still the page's; `ask()` resolves to
// the person's answer to the question shown.
export async function save_into_folder(files, folder_name, page) {
  const show = (status, more = {}) => {
    if (page.current()) {
      page.shown({ status, replaced: [], asking: false, writing: false, failures: [], ...more });
    }
    return page.current();
  };
  let chosen;
  try {
    chosen = await window.showDirectoryPicker({ id: 'pelagon-cheats', mode: 'readwrite' });
  } catch (error) {
    show(error.name === 'AbortError' ? said('saving-no-folder')
      : said('saving-folder-not-opened', { error: error_text(error) }));
    return;
  }
  let target;
  try {
    target = await output_folder_in(chosen, folder_name);
  } catch (error) {
    show(chosen.name ? said('saving-cheats-not-made', { folder: chosen.name, error: error_text(error) })
      : said('saving-cheats-not-made-unnamed', { error: error_text(error) }));
    return;
  }
  const { folder, where } = target;
  if (!show(said('saving-looking', { where }))) {
    return;
  }
  const present = [];
  for (const file of files) {
    if (await already_there(folder, file.name)) {
      present.push(file.name);
    }
  }
  if (present.length > 0) {
    const agreed = page.ask();
    if (!show(said('saving-would-replace', { count: present.length, where }), { replaced: present, asking: true }) ||
      !(await agreed)) {
      show(said('saving-nothing-replaced'));
      return;
    }
  }
  const failures = [];
  for (const [index, file] of files.entries()) {
    show(said('saving-one-of', { number: index + 1, count: files.length, where }), { writing: true });
    try {
      await write_whole(folder, file);
    } catch (error) {
      failures.push({ name: file.name, error: error_text(error) });
    }
  }
  const saved = files.length - failures.length;
  show(failures.length === 0 ? said('saving-saved', { count: saved, where })
    : said('saving-saved-some', { saved, count: files.length, where, failed: failures.length }), { failures });
}
