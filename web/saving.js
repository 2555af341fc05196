// Saving a result's files into a folder the user picks, where the browser
// has a folder picker (Chromium, Edge; also from disk). Into "Cheats"
// inside the folder chosen, as the program writes into its working folder,
// or into the folder itself when it is named Cheats. What it shows is the
// page's state (`page.saving`, `page.saving_run`, `page.saving_question`);
// every question it asks is settled by every way out of it: an answer, new
// files, another save.
import { count_text } from './findings.js';

export const folder_picker_offered = () => typeof window.showDirectoryPicker === 'function';

// Ends whatever save is under way: its question is answered no, and what
// it does after is not shown. A run of a save that is no longer
// `page.saving_run` changes nothing when it resumes.
export function leave_saving(page) {
  page.saving_run += 1;
  answer_question(page, false);
  page.saving = null;
}

export function answer_question(page, agreed) {
  const asked = page.saving_question;
  page.saving_question = null;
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

// Saves `files` into a folder picked now, drawing each step through
// `draw()` from `page.saving`: { status, replaced, asking, writing, failures }.
export async function save_into_folder(page, files, draw) {
  if (page.saving?.writing || files.length === 0) {
    return;
  }
  leave_saving(page);
  const run = page.saving_run;
  const show = (status, more = {}) => {
    if (run === page.saving_run) {
      page.saving = { status, replaced: [], asking: false, writing: false, failures: [], ...more };
      draw();
    }
    return run === page.saving_run;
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
      page.saving_question = resolve;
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
