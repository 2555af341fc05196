// The page's JavaScript: ES modules throughout, each importing what it uses;
// the page's and the worker's are bundled by make_page.mjs, the build and
// test scripts are node's.
import { require_driver } from './tests/drivers.mjs';

const js = require_driver('@eslint/js');
const globals = require_driver('globals');

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    languageOptions: { sourceType: 'module', ecmaVersion: 2022 },
  },
  {
    files: ['page.js', 'choosing.js', 'result_view.js', 'saving.js', 'summary.js', 'zip.js', 'findings.js',
      'shown_bytes.js'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    // The state and what is derived from it: no document, no worker, no
    // clock; what node has too.
    files: ['page_state.js', 'file_state.js'],
    languageOptions: { globals: { Blob: 'readonly' } },
  },
  {
    files: ['worker.js', 'conversion.js', 'protocol.js', 'reader.js', 'bench/*_worker.js'],
    languageOptions: { globals: { ...globals.worker } },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { globals: { ...globals.node } },
  },
  {
    // Their callbacks run inside the page.
    files: ['tests/**/*.mjs', 'fixtures/*.mjs', 'benchmark.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
