// The page's address carries the whole standard input, as bytes, after
// the #, so that it stays in the browser and never reaches a server:
// index.html#input= and the bytes URL-encoded, each byte that is not
// unreserved as %XX, so that any bytes at all, not only UTF-8 text, are
// carried as they are. An older link, index.html?input=, is read too.

// Each byte as the address carries it: itself if unreserved, else %XX.
const unreserved = /[A-Za-z0-9\-._~]/;
const encodings = Array.from({ length: 256 }, (_, byte) => {
  const c = String.fromCharCode(byte);
  return byte < 0x80 && unreserved.test(c)
    ? c
    : '%' + byte.toString(16).toUpperCase().padStart(2, '0');
});

// The longest address given to the browser: Firefox refuses one past
// 1 MiB (1,048,576 characters), Chromium past 2 MiB; the rest is left for
// the page's own part of the address.
export const longestAddress = 1000000;

// A link of 1 MB is written and read in a few milliseconds: never a
// character at a time through a regular expression. The bytes are taken
// as Latin-1 text, 8 KiB at a time, and those not unreserved replaced.
export function encodeBytes(bytes) {
  const parts = [];
  const chunk = 8192;
  for (let at = 0; at < bytes.length; at += chunk) {
    const text = String.fromCharCode.apply(null, bytes.subarray(at, at + chunk));
    parts.push(text.replace(/[^A-Za-z0-9\-._~]/g, (c) => encodings[c.charCodeAt(0)]));
  }
  return parts.join('');
}

const hexValue = (code) => {
  if (code >= 0x30 && code <= 0x39) {
    return code - 0x30;
  }
  const lower = code | 0x20;
  return lower >= 0x61 && lower <= 0x66 ? lower - 0x61 + 10 : -1;
};

// Reads an encoded value back to bytes, as a form's encoding has it: %XX
// is a byte, + a space, any other character its UTF-8 bytes.
export function decodeBytes(text) {
  // At most 3 bytes for each UTF-16 unit.
  const bytes = new Uint8Array(text.length * 3);
  const encoder = new TextEncoder();
  let size = 0;
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    const high = code === 0x25 ? hexValue(text.charCodeAt(i + 1)) : -1;
    const low = high >= 0 ? hexValue(text.charCodeAt(i + 2)) : -1;
    if (low >= 0) {
      bytes[size++] = high * 16 + low;
      i += 2;
    } else if (code === 0x2b) {
      bytes[size++] = 0x20;
    } else if (code < 0x80) {
      bytes[size++] = code;
    } else {
      const character = String.fromCodePoint(text.codePointAt(i));
      size += encoder.encodeInto(character, bytes.subarray(size)).written;
      i += character.length - 1;
    }
  }
  return bytes.slice(0, size);
}

// The standard input a part of an address holds (its search, ?…, or its
// fragment, #…), or null when it holds none.
export function inputOf(part) {
  for (const pair of part.replace(/^[?#]/, '').split('&')) {
    if (pair.startsWith('input=')) {
      return decodeBytes(pair.slice('input='.length));
    }
  }
  return null;
}

export function addressOf(bytes) {
  return '#input=' + encodeBytes(bytes);
}
