// Makes the page one file that needs nothing else: the styles, and the
// page's script bundled from its modules (page.js and what it imports) with,
// as a string inside it, the worker's script: the module's glue, then the
// bundle of worker.js and the module itself in base64. A policy in the page allows
// exactly its two inline blocks by their hashes, the worker made from a
// blob, and WebAssembly; nothing can be fetched from anywhere. The page's
// words come in with it: each language's catalogue (locales/CODE.ftl) as
// text, and the Fluent library, from the folder the build installed the
// page's libraries into as the lock file pins them.
//
//   node make_page.mjs WEB_SOURCE_FOLDER GLUE_JS MODULE_WASM OUTPUT_HTML ESBUILD PAGE_LIBRARIES
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { languages } from './language.js';
import { create_web_converter } from './platform_feed.js';

const [source_folder, glue_path, wasm_path, output_path, esbuild, libraries] =
  process.argv.slice(2).map((argument) => path.resolve(argument));
const read = (file) => fs.readFileSync(file, 'utf8');
// The folder the converter writes into, as the core names it: the page's
// words name it before its worker has loaded the converter.
const { vocabulary } = await create_web_converter(createRequire(import.meta.url)(glue_path),
  { wasmBinary: fs.readFileSync(wasm_path) });
const module_path = (file) => JSON.stringify(path.resolve(source_folder, file));

// One script from the entry module `entry` (the imports name absolute paths),
// as a classic script: nothing of it is left in the global scope.
function bundle(name, entry, loaders) {
  return execFileSync(esbuild, ['--bundle', '--format=iife', '--target=es2022', '--charset=utf8', '--log-level=warning',
    `--sourcefile=${name}`, ...loaders], { input: entry, encoding: 'utf8', maxBuffer: 1 << 28 });
}

// The glue is Emscripten's classic script, which defines createConverter;
// it goes in as it is. Wrapped as a CommonJS module by the bundler, the
// page took a tenth longer to convert in Firefox.
const worker_script = `${read(glue_path)}\n${bundle('worker-entry.js', [
  `import module_base64 from ${JSON.stringify(wasm_path)};`,
  `import { serve_worker } from ${module_path('worker.js')};`,
  'serve_worker(createConverter, module_base64);',
].join('\n'), ['--loader:.wasm=base64'])}`;

// The worker's script reaches the page as a string, through a file that the
// page's bundle takes as text.
const worker_text = `${output_path}.worker.txt`;
fs.writeFileSync(worker_text, worker_script);
// A catalogue as the page needs it: its comments, which are for translators,
// left out. A line that begins with "#" is always a comment in Fluent: the
// lines that go on a message are indented.
const catalogue_text = (code) => read(path.join(source_folder, 'locales', `${code}.ftl`))
  .split('\n').filter((line) => !line.startsWith('#')).join('\n');

const fluent_folder = path.join(libraries, 'node_modules', '@fluent', 'bundle');
const fluent_module = path.join(fluent_folder, 'esm', 'index.js');
const fluent_version = JSON.parse(read(path.join(fluent_folder, 'package.json'))).version;
// The library's licence goes with it, in the page.
const fluent_notice = `/*! @fluent/bundle ${fluent_version} (https://projectfluent.org/), by Mozilla and its ` +
  'contributors, under the Apache License 2.0: https://www.apache.org/licenses/LICENSE-2.0 */';
const script = bundle('page-entry.js', [
  fluent_notice,
  `import worker_source from ${JSON.stringify(worker_text)};`,
  `import { FluentBundle, FluentResource } from ${JSON.stringify(fluent_module)};`,
  `import { start_page } from ${module_path('page.js')};`,
  `start_page(worker_source, ${JSON.stringify(vocabulary.output_folder)}, { FluentBundle, FluentResource }, {`,
  ...languages.map(({ code }) => `  ${JSON.stringify(code)}: ${JSON.stringify(catalogue_text(code))},`),
  '});',
].join('\n'), ['--loader:.txt=text']);
fs.rmSync(worker_text);

const styles = read(path.join(source_folder, 'styles.css'));
for (const [what, text, closing] of [['styles.css', styles, /<\/style/i], ['the script', script, /<\/script/i]]) {
  if (closing.test(text)) {
    throw new Error(`${what} must not hold "${closing.source}"`);
  }
}

const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(styles)}`,
  'worker-src blob:',
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const template = read(path.join(source_folder, 'index.html'));
const parts = { CONTENT_SECURITY_POLICY: policy, STYLES: styles, SCRIPT: script };
const page = template.replace(/@([A-Z_]+)@/g, (whole, name) => {
  if (!(name in parts)) {
    throw new Error(`index.html names ${whole}, which is not made here`);
  }
  return parts[name];
});
fs.writeFileSync(output_path, page);
console.log(`${output_path}: ${page.length} bytes`);
