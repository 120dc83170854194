// The page's address carries the whole standard input, as bytes:
// index.html?input= and the bytes URL-encoded, each byte that is not
// unreserved as %XX, so that any bytes at all, not only UTF-8 text, are
// carried as they are.

const hex = '0123456789ABCDEF';
const unreserved = /[A-Za-z0-9\-._~]/;

export function encodeBytes(bytes) {
  let text = '';
  for (const byte of bytes) {
    const c = String.fromCharCode(byte);
    text += byte < 0x80 && unreserved.test(c) ? c : '%' + hex[byte >> 4] + hex[byte & 15];
  }
  return text;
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
      const codePoint = text.codePointAt(i);
      const character = String.fromCodePoint(codePoint);
      bytes.push(...encoder.encode(character));
      i += character.length - 1;
    }
  }
  return Uint8Array.from(bytes);
}

// The standard input an address holds, or null when it holds none.
export function inputOf(search) {
  for (const pair of search.replace(/^\?/, '').split('&')) {
    if (pair.startsWith('input=')) {
      return decodeBytes(pair.slice('input='.length));
    }
  }
  return null;
}

export function addressOf(bytes) {
  return '?input=' + encodeBytes(bytes);
}
