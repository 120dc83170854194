// The standard input: the box, and the bytes a link gives (the address,
// read here; link.js writes it). A link's bytes that the box cannot show
// as they are are run as given until the box is edited.

import { inputOf } from './address.js';

const encoder = new TextEncoder();
// A byte that is not UTF-8 shows as U+FFFD; a leading BOM is kept.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

// A first visit opens on the typical example, all of it selected when
// the box is first focused, so that what is typed replaces it.
const example = encoder.encode('March\n7\n6.5\n');

const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

// input is the box and kept the note of bytes it cannot show; typed(bytes)
// is told the bytes to run at each edit and each link followed. Returns
// the bytes to run first (the address's, an old ?input= link's too,
// else the example's, then shown in the box), and those of the box now.
export function inputting(input, kept, typed) {
  let keptBytes = null;
  let exampleShown = false;
  // Whether the box was edited or a link followed since the page opened.
  let changed = false;
  // The box is written here alone: from a link's bytes, or the example.
  const showGiven = (bytes) => {
    input.value = decoder.decode(bytes);
    keptBytes = sameBytes(encoder.encode(input.value), bytes) ? null : bytes;
    kept.hidden = keptBytes === null;
  };
  const current = () => keptBytes ?? encoder.encode(input.value);
  input.addEventListener('focus', () => exampleShown && input.select());
  input.addEventListener('input', () => {
    keptBytes = null;
    kept.hidden = true;
    exampleShown = false;
    changed = true;
    typed(current());
  });
  // An example's link, or one pasted into the address bar.
  window.addEventListener('hashchange', () => {
    const bytes = inputOf(location.hash);
    if (bytes !== null) {
      showGiven(bytes);
      changed = true;
      typed(bytes);
    }
  });
  const given = inputOf(location.hash) ?? inputOf(location.search);
  if (given !== null) {
    showGiven(given);
  }
  const first = () => {
    if (given === null && !changed) {
      showGiven(example);
      exampleShown = true;
    }
    return current();
  };
  return { first, current };
}
