#!/usr/bin/env node
// Runs a WASI program, piecewise.wasm by default, under Node.js's WASI:
//   node piecewise-wasi.mjs [program.wasm] [argument...]
// with this process's standard input, output and error and its exit
// status. The program sees no files and no environment.

import { readFile } from 'node:fs/promises';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Node.js warns on standard error that its WASI is experimental; that
// warning is the runner's, not the program's, and is kept from the user.
const emitWarning = process.emitWarning;
process.emitWarning = (warning, ...rest) => {
  const type = typeof rest[0] === 'string' ? rest[0] : rest[0]?.type;
  if (type === 'ExperimentalWarning' && String(warning).includes('WASI')) {
    return;
  }
  emitWarning.call(process, warning, ...rest);
};
const { WASI } = await import('node:wasi');
process.emitWarning = emitWarning;

let [path, ...args] = process.argv.slice(2);
if (path === undefined || !path.endsWith('.wasm')) {
  if (path !== undefined) {
    args.unshift(path);
  }
  path = join(dirname(fileURLToPath(import.meta.url)), 'piecewise.wasm');
}

let module;
try {
  module = await WebAssembly.compile(await readFile(path));
} catch (error) {
  process.stderr.write(`piecewise-wasi: ${path}: ${error.message}\n`);
  process.exit(127);
}
const wasi = new WASI({
  version: 'preview1',
  args: [basename(path, '.wasm'), ...args],
  env: {},
  returnOnExit: true,
});
const instance = await WebAssembly.instantiate(module, {
  wasi_snapshot_preview1: wasi.wasiImport,
});
process.exitCode = wasi.start(instance);
