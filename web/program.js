// Runs piecewise.wasm, the same module as at a console, with bytes as its
// whole standard input: WASI in the browser by @bjorn3/browser_wasi_shim.
// The program sees no files and no environment.

import { ConsoleStdout, File, OpenFile, WASI } from './browser_wasi_shim/index.js';

export function compileProgram(url) {
  return WebAssembly.compileStreaming(fetch(url));
}

// A function that runs the compiled program: (input, args) to its result.
export function runnerOf(module) {
  return (input, args = []) => run(module, input, args);
}

function joined(chunks) {
  const bytes = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// What the program wrote, as bytes, and its exit status.
function run(module, input, args) {
  const output = [];
  const errors = [];
  const streams = [
    new OpenFile(new File(input, { readonly: true })),
    new ConsoleStdout((bytes) => output.push(bytes.slice())),
    new ConsoleStdout((bytes) => errors.push(bytes.slice())),
  ];
  const wasi = new WASI(['piecewise', ...args], [], streams);
  const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi.wasiImport });
  const status = wasi.start(instance);
  return { status, output: joined(output), errors: joined(errors) };
}
