// ESLint's rules for the page, its worker, its runner, its build script and
// its tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: globals.browser },
    // A function fits a screen.
    rules: { 'max-lines-per-function': ['error', 60] },
  },
  // boot.js is a classic script, so that it runs where a module cannot.
  { files: ['boot.js'], languageOptions: { sourceType: 'script' } },
  { files: ['sampler.js'], languageOptions: { globals: globals.worker } },
  {
    files: ['bundle.mjs', 'piecewise-wasi.mjs', 'tests/**', 'eslint.config.js'],
    languageOptions: { globals: globals.node },
  },
];
