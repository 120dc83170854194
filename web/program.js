// Runs piecewise.wasm, the same module as at a console, with bytes as its
// whole standard input: WASI in the browser by @bjorn3/browser_wasi_shim.
// The program sees no files and no environment.

// What the program needs of the shim, made one module by the build
// (web/CMakeLists.txt).
import { ConsoleStdout, File, OpenFile, WASI } from './browser_wasi_shim/index.js';
import { importingMemory, pageSize } from './memory_import.js';

// The compiled program and the memory each of its runs is given. A server
// that answers with an error, or with a type other than application/wasm,
// is a failure said in words.
export async function compileProgram(url) {
  const response = await fetch(url);
  if (!response.ok) {
    throw new Error(`${url}: the server answered ${response.status} ${response.statusText}`.trim());
  }
  const type = response.headers.get('Content-Type') ?? 'none';
  if (type.split(';')[0].trim() !== 'application/wasm') {
    throw new Error(`${url}: the server gave it the type ${type}, not application/wasm`);
  }
  const bytes = new Uint8Array(await response.arrayBuffer());
  // A new instance a run takes the picture past 100 ms on two busy cores (MEASUREMENTS.md).
  const importing = importingMemory(bytes);
  if (importing === null) {
    return { module: await WebAssembly.compile(bytes), memory: null };
  }
  return { module: await WebAssembly.compile(importing.bytes), memory: importing.memory };
}

// A function that runs the compiled program: (input, args) to its result.
export function runnerOf({ module, memory: limits }) {
  let memory = null;
  return (input, args = []) => {
    if (limits !== null) {
      // As the program's own memory would be: its first size, all zeros.
      if (memory === null || memory.buffer.byteLength !== limits.initial * pageSize) {
        memory = new WebAssembly.Memory(
          limits.maximum === undefined ? { initial: limits.initial } : limits,
        );
      } else {
        new Uint8Array(memory.buffer).fill(0);
      }
    }
    return run(module, memory, input, args);
  };
}

// What the program wrote, as bytes, and its exit status.
function run(module, memory, input, args) {
  const output = [];
  const errors = [];
  const streams = [
    new OpenFile(new File(input, { readonly: true })),
    new ConsoleStdout((bytes) => output.push(...bytes)),
    new ConsoleStdout((bytes) => errors.push(...bytes)),
  ];
  // The shim logs every call to the console unless told not to.
  const wasi = new WASI(['piecewise', ...args], [], streams, { debug: false });
  const imports = { wasi_snapshot_preview1: wasi.wasiImport };
  if (memory !== null) {
    imports.piecewise = { memory };
  }
  const instance = new WebAssembly.Instance(module, imports);
  const status = wasi.start(instance);
  return { status, output: Uint8Array.from(output), errors: Uint8Array.from(errors) };
}
