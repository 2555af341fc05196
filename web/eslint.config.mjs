// The page's JavaScript: the page and worker scripts are classic scripts
// joined into one file by make_page.mjs, so the names each takes from the
// others are declared here; the build and test scripts are node modules.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['*.js'],
    languageOptions: { sourceType: 'script', ecmaVersion: 2022 },
  },
  {
    files: ['zip.js'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    files: ['page.js'],
    languageOptions: { globals: { ...globals.browser, worker_source: 'readonly', zip_of_cheats: 'readonly' } },
  },
  {
    files: ['conversion.js'],
    languageOptions: { globals: { ...globals.worker } },
  },
  {
    files: ['worker.js'],
    languageOptions: {
      globals: { ...globals.worker, createConverter: 'readonly', converter_wasm_base64: 'readonly',
        create_web_converter: 'readonly', convert_input: 'readonly' },
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', ecmaVersion: 2022, globals: { ...globals.node } },
  },
  {
    // Their callbacks run inside the page.
    files: ['tests/*.mjs', 'benchmark.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    // Each script defines what the others use: the joined file sees them all.
    files: ['zip.js', 'conversion.js'],
    rules: { 'no-unused-vars': ['error', { varsIgnorePattern: '^(zip_of_cheats|create_web_converter|convert_input)$' }] },
  },
];
