// The page's first script, a classic one, so that it runs where a module
// cannot: it says why the page cannot work, in the page, before anything
// else is tried, and then loads the page's module, page.js. It asks for
// every file the first report needs at once, rather than each module
// after the one that imports it, and names any that cannot be loaded.

(function () {
  'use strict';
  const state = document.getElementById('state');
  const failure = document.getElementById('failure');
  const serve =
    'Serve its folder, for instance with python3 -m http.server in it, ' +
    'and open http://localhost:8000/ instead.';
  // page.js and every module it imports, and the workers' own one
  // (tests/unit_test.mjs checks that these are all).
  const modules = [
    'page.js',
    'address.js',
    'axes.js',
    'cases.js',
    'report.js',
    'picture.js',
    'drawing.js',
    'strip.js',
    'legend.js',
    'panel.js',
    'saved.js',
    'pool.js',
    'program.js',
    'memory_import.js',
    'browser_wasi_shim/index.js',
    'sampler.js',
  ];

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
  // Each file asked for, and the promise of its answer: the names of
  // those that failed to load are known once all have answered.
  const missing = [];
  const answered = [];
  const preload = (href, rel, as) => {
    const link = document.createElement('link');
    link.rel = rel;
    link.href = href;
    if (as) {
      link.as = as;
      link.crossOrigin = 'anonymous';
    }
    answered.push(
      new Promise((resolve) => {
        link.addEventListener('load', resolve);
        link.addEventListener('error', () => {
          missing.push(href);
          resolve();
        });
      }),
    );
    document.head.append(link);
  };
  // The program as page.js fetches it, so that the browser gives it that
  // one response.
  preload('piecewise.wasm', 'preload', 'fetch');
  for (const module of modules) {
    preload(module, 'modulepreload');
  }
  const script = document.createElement('script');
  script.type = 'module';
  script.src = 'page.js';
  script.addEventListener('error', async () => {
    await Promise.all(answered);
    const scripts = modules.filter((module) => missing.includes(module));
    const named = scripts.length > 0 ? scripts.join(', ') : 'page.js';
    fail(`The page's script, ${named}, could not be loaded. ${serve}`);
  });
  document.head.append(script);
})();
