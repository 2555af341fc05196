// What the user chose or dropped, as the files to convert in their order
// and a note of what was left out.
import { said } from './language.js';
import { input_name } from './protocol.js';

const by_path = (path_of) => (a, b) => (path_of(a) < path_of(b) ? -1 : path_of(a) > path_of(b) ? 1 : 0);
const is_xml = (name) => /\.xml$/i.test(name);

// `skipped` holds the names (paths within the folder) of the files left
// out; the first few are named, as one may be the cheat file that was
// meant, saved under another extension. The note is a message as data
// (language.js), or null.
export function folder_note(used, skipped, from_folder) {
  if (!from_folder || (used > 0 && skipped.length === 0)) {
    return null;
  }
  if (used === 0) {
    return skipped.length === 0 ? said('folder-without-xml')
      : said('folder-without-xml-others', { count: skipped.length, names: skipped });
  }
  return said('folder-skipped', { count: skipped.length, names: skipped });
}

// The folder field gives every file below the folder: its .xml files are
// used, in the order of their paths; the others are named.
export function chosen_folder_files(chosen) {
  const files = chosen.filter((file) => is_xml(file.name)).sort(by_path(input_name));
  const skipped = chosen.filter((file) => !is_xml(file.name)).map(input_name).sort();
  return { files, note: folder_note(files.length, skipped, true) };
}

// The files of a drop: files as they are, folders walked for their .xml files
// (in name order), anything else named.
export async function dropped_files(data) {
  // Files are taken as the drop gives them (their entries cannot be read on a
  // page opened from disk in Chromium); only folders are walked as entries.
  const dropped = [...data.items].filter((item) => item.kind === 'file')
    .map((item) => ({ entry: item.webkitGetAsEntry?.(), file: item.getAsFile() }));
  if (dropped.every(({ entry }) => !entry)) {
    return { files: [...data.files], note: null };
  }
  const files = [];
  const skipped = [];
  let folders = 0;
  const file_of = (entry) => new Promise((resolve, reject) => entry.file(resolve, reject));
  async function walk(folder) {
    folders += 1;
    const reader = folder.createReader();
    const children = [];
    for (;;) {
      const some = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
      if (some.length === 0) {
        break;
      }
      children.push(...some);
    }
    children.sort(by_path((child) => child.name));
    for (const child of children) {
      if (child.isDirectory) {
        await walk(child);
      } else if (is_xml(child.name)) {
        files.push(await file_of(child));
      } else {
        skipped.push(child.fullPath.replace(/^\//, ''));
      }
    }
  }
  for (const { entry, file } of dropped) {
    if (entry?.isDirectory) {
      await walk(entry);
    } else if (file) {
      files.push(file);
    }
  }
  return { files, note: folder_note(files.length, skipped, folders > 0) };
}
