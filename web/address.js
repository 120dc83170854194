// The page's address carries the whole standard input, as bytes, after
// the #, so that it stays in the browser and never reaches a server:
// index.html#input= and the bytes URL-encoded, each byte that is not
// unreserved as %XX, so that any bytes at all, not only UTF-8 text, are
// carried as they are. An older link, index.html?input=, is read too.

const hex = '0123456789ABCDEF';
const unreserved = /[A-Za-z0-9\-._~]/;

// The longest address given to the browser: Firefox refuses one past
// 1 MiB (1,048,576 characters), Chromium past 2 MiB; the rest is left for
// the page's own part of the address.
export const longestAddress = 1000000;

export function encodeBytes(bytes) {
  const parts = [];
  for (const byte of bytes) {
    const c = String.fromCharCode(byte);
    parts.push(byte < 0x80 && unreserved.test(c) ? c : '%' + hex[byte >> 4] + hex[byte & 15]);
  }
  return parts.join('');
}

// Reads an encoded value back to bytes, as a form's encoding has it: %XX
// is a byte, + a space, any other character its UTF-8 bytes.
export function decodeBytes(text) {
  const bytes = [];
  const encoder = new TextEncoder();
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (c === '%' && /^[0-9A-Fa-f]{2}$/.test(text.slice(i + 1, i + 3))) {
      bytes.push(parseInt(text.slice(i + 1, i + 3), 16));
      i += 2;
    } else if (c === '+') {
      bytes.push(0x20);
    } else {
      const character = String.fromCodePoint(text.codePointAt(i));
      bytes.push(...encoder.encode(character));
      i += character.length - 1;
    }
  }
  return Uint8Array.from(bytes);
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
