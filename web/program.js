// Runs piecewise.wasm, the same module as at a console, with bytes as its
// whole standard input: WASI in the browser by @bjorn3/browser_wasi_shim.
// The program sees no files and no environment.

// What the program needs of the shim, made one module by the build
// (web/CMakeLists.txt).
import { ConsoleStdout, File, OpenFile, WASI } from './browser_wasi_shim/index.js';

const pageSize = 65536;

function readUnsigned(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) {
      return { value, at };
    }
  }
}

function unsigned(value) {
  const bytes = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) {
      byte |= 0x80;
    }
    bytes.push(byte);
  } while (value > 0);
  return bytes;
}

const section = (id, body) => [id, ...unsigned(body.length), ...body];

// The program's module with its memory imported (as piecewise.memory)
// rather than its own, and the memory's size in pages: a memory given to
// each run, zeroed, costs a browser far less than a new one for each. The
// rest of the module is byte for byte the program's. Null for a module
// that is not as the WebAssembly build makes it: one memory of its own,
// 32-bit, not shared.
export function importingMemory(bytes) {
  const sections = [];
  let at = 8;
  while (at < bytes.length) {
    const id = bytes[at];
    const size = readUnsigned(bytes, at + 1);
    sections.push({ id, start: at, body: size.at, end: size.at + size.value });
    at = size.at + size.value;
  }
  const memories = sections.find((s) => s.id === 5);
  if (memories === undefined || bytes[memories.body] !== 1 || bytes[memories.body + 1] > 1) {
    return null;
  }
  const limits = bytes.subarray(memories.body + 1, memories.end);
  const initial = readUnsigned(limits, 1).value;
  const maximum =
    limits[0] === 1 ? readUnsigned(limits, readUnsigned(limits, 1).at).value : undefined;
  const name = (text) => [text.length, ...new TextEncoder().encode(text)];
  const entry = [...name('piecewise'), ...name('memory'), 2, ...limits];
  const imports = sections.find((s) => s.id === 2);
  let importSection;
  if (imports === undefined) {
    importSection = section(2, [1, ...entry]);
  } else {
    const count = readUnsigned(bytes, imports.body);
    importSection = section(2, [
      ...unsigned(count.value + 1),
      ...bytes.subarray(count.at, imports.end),
      ...entry,
    ]);
  }
  // The import section where the old one was, or else before the first
  // section that must follow it (every one but the type and custom ones).
  const parts = [bytes.subarray(0, 8)];
  let placed = false;
  for (const s of sections) {
    if (!placed && (s.id === 2 || (imports === undefined && s.id >= 3))) {
      parts.push(Uint8Array.from(importSection));
      placed = true;
    }
    if (s.id !== 2 && s.id !== 5) {
      parts.push(bytes.subarray(s.start, s.end));
    }
  }
  return { bytes: joined(parts), memory: { initial, maximum } };
}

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
function run(module, memory, input, args) {
  const output = [];
  const errors = [];
  const streams = [
    new OpenFile(new File(input, { readonly: true })),
    new ConsoleStdout((bytes) => output.push(bytes.slice())),
    new ConsoleStdout((bytes) => errors.push(bytes.slice())),
  ];
  // The shim logs every call to the console unless told not to.
  const wasi = new WASI(['piecewise', ...args], [], streams, { debug: false });
  const imports = { wasi_snapshot_preview1: wasi.wasiImport };
  if (memory !== null) {
    imports.piecewise = { memory };
  }
  const instance = new WebAssembly.Instance(module, imports);
  const status = wasi.start(instance);
  return { status, output: joined(output), errors: joined(errors) };
}
