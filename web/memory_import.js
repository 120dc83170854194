// The program's module changed to import its memory, so that each run can
// be given one memory, zeroed, in place of the new one that a new instance
// would make: a browser makes the picture's runs far faster so
// (MEASUREMENTS.md).

export const pageSize = 65536;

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
// rather than its own, and the memory's size in pages. The rest of the
// module is byte for byte the program's. Null for a module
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

function joined(chunks) {
  const bytes = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}
