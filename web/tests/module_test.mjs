// The page's WebAssembly module under node, on the conversion table of the
// end-to-end tests (printed by conversion_cases_json from the same C++
// table): each case's input, with LF and with CR LF line ends, must leave
// exactly the expected tree of files, with status 0 and no message.
//
//   node --no-experimental-fetch module_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

const [web_folder, cases_program] = process.argv.slice(2);
process.setMaxListeners(0);  // each module instance listens for the process's errors
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const cases = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program],
  { maxBuffer: 1 << 28 }));

// Every file below `folder` by its path (hex of its UTF-8 bytes) with its
// content in hex; folders as "name/" with no content, as the native tests do.
function tree_of(FS, folder, prefix = '') {
  const tree = {};
  for (const name of FS.readdir(folder)) {
    if (name === '.' || name === '..') {
      continue;
    }
    const full = `${folder}/${name}`;
    const relative = prefix + name;
    if (FS.isDir(FS.stat(full).mode)) {
      tree[Buffer.from(`${relative}/`).toString('hex')] = '';
      Object.assign(tree, tree_of(FS, full, `${relative}/`));
    } else {
      tree[Buffer.from(relative).toString('hex')] = Buffer.from(FS.readFile(full)).toString('hex');
    }
  }
  return tree;
}

const sorted = (tree) => JSON.stringify(Object.keys(tree).sort().map((key) => [key, tree[key]]));

let failures = 0;
let runs = 0;
for (const conversion_case of cases) {
  for (const [variant, input] of conversion_case.inputs.entries()) {
    const output = [];
    const converter = await createConverter({
      stdout: (byte) => byte !== null && output.push(byte),
      stderr: (byte) => byte !== null && output.push(byte),
    });
    converter.FS.writeFile('/input.xml', Buffer.from(input, 'hex'));
    converter.FS.mkdir('/work');
    converter.FS.chdir('/work');
    const status = converter.callMain(['/input.xml']);
    const found = tree_of(converter.FS, '/work');
    runs += 1;
    const where = `${conversion_case.name} (${variant === 0 ? 'LF' : 'CR LF'})`;
    if (status !== 0 || output.length !== 0) {
      failures += 1;
      console.log(`FAILED ${where}: status ${status}, output ${JSON.stringify(Buffer.from(output).toString())}`);
    } else if (sorted(found) !== sorted(conversion_case.tree)) {
      failures += 1;
      console.log(`FAILED ${where}:\n  expected ${sorted(conversion_case.tree)}\n  found    ${sorted(found)}`);
    }
  }
}
console.log(`${runs - failures} of ${runs} conversions gave exactly the expected files`);
process.exit(failures === 0 && runs > 0 ? 0 : 1);
