// Makes the page one file that needs nothing else: the styles, the page's
// script (zip.js and page.js) and, as a string inside it, the worker's code
// (the module's glue, conversion.js, the module itself in base64 and
// worker.js). A policy in
// the page allows exactly these two inline blocks by their hashes, the worker
// made from a blob, and WebAssembly; nothing can be fetched from anywhere.
//
//   node make_page.mjs WEB_SOURCE_FOLDER GLUE_JS MODULE_WASM OUTPUT_HTML
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [source_folder, glue_path, wasm_path, output_path] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

const worker_source = [
  read(glue_path),
  read(path.join(source_folder, 'conversion.js')),
  `const converter_wasm_base64 = '${fs.readFileSync(wasm_path).toString('base64')}';`,
  read(path.join(source_folder, 'worker.js')),
].join('\n');

// A "<" escaped keeps any "</script" inside the string from ending the block.
const script = `'use strict';\nconst worker_source = ${JSON.stringify(worker_source).replace(/</g, '\\u003c')};\n` +
  read(path.join(source_folder, 'zip.js')) + read(path.join(source_folder, 'page.js'));
const styles = read(path.join(source_folder, 'styles.css'));
if (/<\/style/i.test(styles)) {
  throw new Error('styles.css must not hold "</style"');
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
