// Saving a result's files into a folder the user picks, where the browser
// has a folder picker (Chromium, Edge; also from disk). Into "Cheats"
// inside the folder chosen, as the program writes into its working folder,
// or into the folder itself when it is named Cheats. What it shows goes
// into the page's state by `saving_shown` (page_state.js), for the save's
// run: a save that a new one or a new batch has replaced shows nothing
// more. The question it asks waits in `resources.saving_question`, and
// every way out of it answers it: an answer, new files, another save.
import { count_text } from './findings.js';
import { from_person } from './page_state.js';

export const folder_picker_offered = () => typeof window.showDirectoryPicker === 'function';

export function answer_question(resources, agreed) {
  const asked = resources.saving_question;
  resources.saving_question = null;
  asked?.(agreed);
}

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

async function cheats_folder_in(chosen) {
  if (chosen.name === 'Cheats') {
    return { folder: chosen, where: chosen.name };
  }
  const folder = await chosen.getDirectoryHandle('Cheats', { create: true });
  return { folder, where: chosen.name === '' ? 'Cheats' : `${chosen.name}/Cheats` };
}

// Saves `files` into a folder picked now, each step shown as `saving`: {
// status, replaced, asking, writing, failures }. `page` is { dispatch,
// resources, run, writing }: `run()` the page's save run now, `writing()`
// whether a save is writing.
export async function save_into_folder(files, page) {
  if (page.writing() || files.length === 0) {
    return;
  }
  answer_question(page.resources, false);
  page.dispatch(from_person.saving_begun());
  const run = page.run();
  const show = (status, more = {}) => {
    if (run === page.run()) {
      page.dispatch(from_person.saving_shown(run, { status, replaced: [], asking: false, writing: false, failures: [],
        ...more }));
    }
    return run === page.run();
  };
  let chosen;
  try {
    chosen = await window.showDirectoryPicker({ id: 'pelagon-cheats', mode: 'readwrite' });
  } catch (error) {
    show(error.name === 'AbortError' ? 'No folder was chosen; nothing was saved.'
      : `The folder could not be opened (${error.name}: ${error.message}); nothing was saved.`);
    return;
  }
  let target;
  try {
    target = await cheats_folder_in(chosen);
  } catch (error) {
    show(`A folder Cheats could not be made in ${chosen.name || 'the folder chosen'} (${error.name}: ${error.message}); ` +
      'nothing was saved.');
    return;
  }
  const { folder, where } = target;
  if (!show(`Looking into ${where}…`)) {
    return;
  }
  const present = [];
  for (const file of files) {
    if (await already_there(folder, file.name)) {
      present.push(file.name);
    }
  }
  if (present.length > 0) {
    const agreed = new Promise((resolve) => {
      page.resources.saving_question = resolve;
    });
    if (!show(`${count_text(present.length, 'file is', 'files are')} already in ${where} and would be replaced:`,
      { replaced: present, asking: true }) || !(await agreed)) {
      show('Nothing was saved: no file was replaced.');
      return;
    }
  }
  const failures = [];
  for (const [index, file] of files.entries()) {
    show(`Saving ${index + 1} of ${files.length} into ${where}…`, { writing: true });
    try {
      await write_whole(folder, file);
    } catch (error) {
      failures.push({ name: file.name, error });
    }
  }
  const saved = files.length - failures.length;
  show(failures.length === 0 ? `Saved ${count_text(saved, 'file', 'files')} into ${where}.`
    : `Saved ${saved} of ${count_text(files.length, 'file', 'files')} into ${where}; ` +
      `${count_text(failures.length, 'file was', 'files were')} not saved:`, { failures });
}
