// The page's address and its link to the run: the run's, unless it is too
// long for one; and the manual's links back, which return to that run.

import { addressOf, longestAddress } from './address.js';

// link is the page's link to the run, manual its link to the manual.
// Returns what makes them, and the address, those of the bytes run: at
// once, or once the typing pauses for a long input, as writing the
// address of 1 MB takes longer than a keystroke may.
export function linking(link, manual) {
  let writing = 0;
  const write = (bytes) => {
    const fragment = addressOf(bytes);
    const whole = location.pathname + fragment;
    if (location.origin.length + whole.length <= longestAddress) {
      // Unless it is this run's already: a link as it was opened.
      if (location.search !== '' || location.hash !== fragment) {
        history.replaceState(null, '', whole);
      }
      link.href = fragment;
      link.textContent = 'A link to this run';
    } else {
      history.replaceState(null, '', location.pathname);
      link.removeAttribute('href');
      link.textContent = `No link to this run: its input is too long for an address (${bytes.length} bytes).`;
    }
    manual.setAttribute('href', `piecewise.html${link.getAttribute('href') ?? ''}`);
  };
  return (bytes) => {
    clearTimeout(writing);
    if (bytes.length < 65536) {
      write(bytes);
    } else {
      writing = setTimeout(() => write(bytes), 300);
    }
  };
}
