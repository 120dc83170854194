// Copying: the link and the report by their buttons, and a selection of
// the report by hand, each as the program wrote it; what the buttons say,
// until the next key or a few seconds on.

import { bell } from './report.js';

// elements are the page's: copied, where the buttons say what they did,
// the link, the report and the two buttons. written gives the report as
// the program wrote it. Returns what clears the buttons' message.
export function copying({ copied, link, report, copyLink, copyReport }, written) {
  let clearing = 0;
  const clear = () => (copied.textContent = '');
  const say = (text) => {
    copied.textContent = text;
    clearTimeout(clearing);
    clearing = setTimeout(clear, 5000);
  };
  const copy = async (text, what) => {
    try {
      await navigator.clipboard.writeText(text);
      say(`The ${what} is copied.`);
    } catch (error) {
      say(`The ${what} could not be copied (${error.message}): select it and copy it.`);
    }
  };
  copyLink.addEventListener('click', () => {
    if (link.hasAttribute('href')) {
      void copy(link.href, 'link');
    } else {
      say('This run has no link to copy.');
    }
  });
  copyReport.addEventListener('click', () => {
    if (written() === '') {
      say('The program has written nothing yet: there is no report to copy.');
    } else {
      void copy(written(), 'report');
    }
  });
  report.addEventListener('copy', (event) => {
    event.clipboardData.setData('text/plain', selectedText(document.getSelection()));
    event.preventDefault();
  });
  return clear;
}

// A selection of the report as the program's text: each bell's mark is
// the bell itself, not its letters.
function selectedText(selection) {
  const parts = Array.from({ length: selection.rangeCount }, (_, k) => {
    const part = selection.getRangeAt(k).cloneContents();
    for (const mark of part.querySelectorAll('.bell-mark')) {
      mark.replaceWith(bell);
    }
    return part.textContent;
  });
  return parts.join('');
}
