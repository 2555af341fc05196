// What the page's scenarios share (scenarios/*.mjs): the inputs, the native
// program's runs, the page's state under node and the server, made once
// for a browser's run of the table; and the openings a scenario runs in.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { require_driver } from './drivers.mjs';
import { generated_cheats } from '../fixtures/generated_input.mjs';
import { load_page_languages } from '../fixtures/languages.mjs';
import { read_zip_checked, run_native_batch, write_inputs } from '../fixtures/page_inputs.mjs';
import { run_batch } from '../fixtures/page_run.mjs';
import { create_web_converter } from '../platform_feed.js';

// From disk, and from a local server.
export const both = ['disk', 'served'];
export const disk = ['disk'];

const write_file = (file, bytes) => {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
  return file;
};

// The inputs, the native program's runs, the page's state under node and
// the server, made once for a browser's run of the table.
export async function create_scenario_context({ web_folder, native_program, example, scratch }) {
  const page_file = path.join(web_folder, 'mess2pelagon.html');
  if (!fs.existsSync(native_program) || !fs.existsSync(page_file)) {
    throw new Error(`needs ${page_file} and the native program ${native_program} (cmake --build --preset web-test)`);
  }
  // The page's words under node, said as the page says them: English,
  // unless a scenario asks for another language for a moment.
  load_page_languages('en');
  // Every request the server sees; the page is its only file.
  const served = [];
  const server = http.createServer((request, response) => {
    served.push(request.url);
    if (request.url !== '/mess2pelagon.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(fs.readFileSync(page_file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const urls = { disk: pathToFileURL(page_file).href,
    served: `http://127.0.0.1:${server.address().port}/mess2pelagon.html` };

  const inputs = write_inputs(scratch);
  const { batch_inputs } = inputs;
  // A folder to choose or drop: its .xml files in path order, a file that
  // is not .xml skipped; and a folder without any.
  const folder = path.join(scratch, 'folder');
  const folder_inputs = [['a.xml', batch_inputs[0]], ['b.xml', batch_inputs[1]], [path.join('sub', 'c.XML'), batch_inputs[2]]]
    .map(([name, source]) => write_file(path.join(folder, name), fs.readFileSync(source)));
  write_file(path.join(folder, 'notes.txt'), 'not a cheat file\n');
  const folder_without_xml = path.join(scratch, 'no-xml');
  write_file(path.join(folder_without_xml, 'notes.txt'), 'not a cheat file\n');
  // The account table of the core's tests, each case's input a file of a
  // batch, and a file whose findings hold markup, bytes that are not UTF-8
  // and a NUL.
  const account_cases = JSON.parse(execFileSync(process.execPath,
    ['--no-experimental-fetch', path.join(web_folder, 'web', 'conversion_cases_json.js'), 'accounts'], { maxBuffer: 1 << 26 }));
  const account_inputs = account_cases.map((account_case) =>
    write_file(path.join(scratch, 'accounts', `${account_case.name}.xml`), Buffer.from(account_case.inputs[0], 'hex')));
  const markup_input = write_file(path.join(scratch, 'accounts', 'markup.xml'), Buffer.from('<cheat desc="-= M\xe4rkup =-"/>\n' +
    '<cheat desc="x">\n<script state="run">\n<action>maincpu.pb@<img src=x onerror=alert(1)>\xff\x00</action>\n</script>\n' +
    '</cheat>\n', 'latin1'));
  // The README's picture: a file in another dialect, whose actions give no
  // address and value, and one whose section name holds a "/".
  const dialect_input = write_file(path.join(scratch, 'dialect.xml'), '<cheat desc="-= G\u00e4me =-"/>\n  <cheat desc="' +
    'Infinite Lives">\n    <script state="run">\n      <action>maincpu.pb@1F0123=05</action>\n      <action>maincpu.pb@' +
    '1F0124=03</action>\n    </script>\n  </cheat>\n');
  // Twenty sections, for a list long enough to fold.
  const many_sections = write_file(path.join(scratch, 'many.xml'), Array.from({ length: 20 }, (_, index) =>
    `<cheat desc="-= Game ${index} =-"/>\n<cheat desc="A">\n<script state="run">\n<action>XXXXXXXX1=2</action>\n` +
    '</script>\n</cheat>\n').join(''));
  // Its sections' files, about 2 MB each, are handed to the page in chunks
  // while they are written: more of them than the page stores in one Blob.
  const large = write_file(path.join(scratch, 'large.xml'), [...generated_cheats(50 * 1000 * 1000, 30000)].join(''));
  // Stop's file: one section of 20 MB, more than the 16 MiB that the page
  // reads at a time for a worker that cannot (WebKit from disk), so that it
  // is open when the first progress comes.
  const stop_large = write_file(path.join(scratch, 'stop', 'large.xml'),
    [...generated_cheats(20 * 1000 * 1000, Infinity)].join(''));
  // More files than a page of the result's lists shows, each of one
  // section, and one ending in an error, listed first.
  const paged_inputs = [...Array.from({ length: 1000 }, (_, index) => write_file(path.join(scratch, 'paged',
    `paged-${index}.xml`), `<cheat desc="-= Jeu n\u00b0${index} =-"/>\n<cheat desc="A">\n<script state="run">\n` +
    '<action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n')), batch_inputs[2]];

  // What the page's state holds of the same files, converted under node by
  // the same module and the same update(). Given its bytes: node's fetch
  // cannot load a path.
  const node_converter = await create_web_converter(createRequire(import.meta.url)(path.join(web_folder, 'mess2pelagon.js')),
    { wasmBinary: fs.readFileSync(path.join(web_folder, 'mess2pelagon.wasm')) });
  const node_state_of = async (paths) => (await run_batch(node_converter,
    paths.map((input) => [path.basename(input), fs.readFileSync(input)]))).state;

  return {
    web_folder, scratch, example, urls, served, server,
    ...inputs, folder, folder_inputs, folder_without_xml, account_cases, account_inputs, markup_input, dialect_input,
    many_sections, large, stop_large, paged_inputs, node_state_of,
    axe_source: fs.readFileSync(require_driver.resolve('axe-core/axe.min.js'), 'utf8'),
    native_batch: (paths) => run_native_batch(native_program, scratch, paths),
    read_zip: (zip) => read_zip_checked(scratch, zip),
  };
}

// A batch's inputs ([name, bytes]) written each into a folder of its own,
// so that two of one name can stand in one batch.
export function write_batch(context, inputs) {
  const folder = fs.mkdtempSync(path.join(context.scratch, 'meeting-'));
  return inputs.map(([name, bytes], index) => write_file(path.join(folder, String(index), name), bytes));
}
