// The page's first script, a classic one, so that it runs where a module
// cannot: it says why the page cannot work, in the page, before anything
// else is tried, and then loads the page's module, page.js.

(function () {
  'use strict';
  const state = document.getElementById('state');
  const failure = document.getElementById('failure');
  const serve =
    'Serve its folder, for instance with python3 -m http.server in it, ' +
    'and open http://localhost:8000/ instead.';

  function fail(text) {
    state.textContent = 'The program could not start.';
    failure.textContent = text;
    failure.hidden = false;
  }

  if (location.protocol === 'file:') {
    fail(
      `This page is opened as a file, and a browser lets no such page load its program. ${serve}`,
    );
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') {
    fail(
      'This browser cannot run WebAssembly, or has it turned off: use a current Firefox, ' +
        'Chromium or Safari, with WebAssembly on.',
    );
    return;
  }
  const script = document.createElement('script');
  script.type = 'module';
  script.src = 'page.js';
  script.addEventListener('error', () => {
    fail(`The page's script, page.js, could not be loaded. ${serve}`);
  });
  document.head.append(script);
})();
