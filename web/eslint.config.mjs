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
    // The view, the effects and the wiring: where the document is.
    files: ['page.js', 'page_view.js', 'page_effects.js', 'choosing.js', 'result_view.js', 'saving.js'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    // The state and what is derived from it: no document, no worker, no
    // clock, no Blob; text encoded, as node does too.
    files: ['page_state.js', 'ledger.js', 'file_words.js', 'summary.js', 'findings.js', 'zip.js', 'shown_bytes.js',
      'language.js'],
    languageOptions: { globals: { TextEncoder: 'readonly', TextDecoder: 'readonly', Intl: 'readonly' } },
  },
  {
    files: ['worker.js', 'platform_feed.js', 'protocol.js', 'reader.js', 'bench/*_worker.js'],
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
