// The page's first script, a classic one, so that it runs where a module
// cannot: it says why the page cannot work, in the page, before anything
// else is tried, and then loads the page's module, page.js, which the
// build makes one file of with all that it imports. It names the script
// that could not be loaded.

(function () {
  'use strict';
  const state = document.getElementById('state');
  const failure = document.getElementById('failure');
  const serve =
    'Serve its folder, for instance with python3 -m http.server in it, ' +
    'and open http://localhost:8000/ instead.';
  // Why the page cannot work, in an alert, and, while the program is
  // starting, in its state. page.js asks for it by a page-failure event,
  // its detail the text.
  function fail(text) {
    if (!state.hidden) {
      state.textContent = 'The program could not start.';
    }
    failure.textContent = text;
    failure.hidden = false;
  }
  document.addEventListener('page-failure', (event) => fail(event.detail));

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
  // The program as page.js fetches it, asked for beside page.js, so that
  // the browser gives it that one response.
  const program = document.createElement('link');
  program.rel = 'preload';
  program.href = 'piecewise.wasm';
  program.as = 'fetch';
  program.crossOrigin = 'anonymous';
  document.head.append(program);
  const script = document.createElement('script');
  script.type = 'module';
  script.src = 'page.js';
  // page.js, or, where the page's sources are served in place of the
  // built page, a module it imports: each script the server answered
  // with an error, as the browser records what it loaded.
  script.addEventListener('error', () => {
    const folder = new URL('.', location.href).href;
    const failed = performance
      .getEntriesByType('resource')
      .filter((entry) => entry.name.endsWith('.js') && entry.responseStatus >= 400)
      .map((entry) => entry.name.slice(folder.length));
    const named = failed.length > 0 ? [...new Set(failed)].join(', ') : 'page.js';
    fail(`The page's script, ${named}, could not be loaded. ${serve}`);
  });
  document.head.append(script);
})();
