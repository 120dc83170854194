// The page: runs piecewise.wasm on the standard input typed or given in
// the address, shows what it wrote and draws y(m, b) for the typed day.
// Loaded by boot.js, which has made sure that it can run here. Its state
// is here, changed by update alone, and render.js writes the page from it.

import { copying } from './copy.js';
import { inputting } from './input.js';
import { linking } from './link.js';
import { picturing } from './picturing.js';
import { poolOf } from './pool.js';
import { compileProgram, runnerOf } from './program.js';
import { reading } from './reader.js';
import { render, shown } from './render.js';
import { outcomeOf, reportOf, versionOf } from './report.js';
import { saving } from './saved.js';

const byId = (id) => document.getElementById(id);
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
// The picture's layout is the stacked page's where the page is one column.
const wide = matchMedia('(min-width: 60rem)');
const coarse = matchMedia('(pointer: coarse)');

const state = {
  // The last run's outcome, as render.js shows it (ranOf's), or null.
  ran: null,
  // The picture asked for (reportOf's values), or null, with why; the
  // runs made (picturing.js's drawn), or why they could not be made.
  wanted: null,
  why: '',
  drawn: null,
  failed: null,
  // The slider's stop, and the run under the pointer with its text.
  read: null,
  hover: null,
  // The one short word announced.
  announced: '',
  // The room the outcome and the picture have, and the page's layout.
  outcomeWidth: 0,
  width: byId('picture-figure').clientWidth,
  narrow: !wide.matches,
  coarse: coarse.matches,
};

function update(change) {
  Object.assign(state, change);
  render(state);
}

// Said by boot.js, which says why the page cannot work.
const fail = (text) => document.dispatchEvent(new CustomEvent('page-failure', { detail: text }));

// What the page shows of a run of the program on bytes.
function ranOf(run, bytes) {
  const started = performance.now();
  const result = run(bytes);
  const milliseconds = performance.now() - started;
  const output = decoder.decode(result.output);
  const errors = decoder.decode(result.errors);
  const told = outcomeOf(run, bytes, result.status);
  const ran = { output, errors, milliseconds, status: result.status, state: told.state };
  // Nothing typed, the program reads the month first.
  const waitingFor = bytes.length === 0 ? 'the month' : told.waitingFor;
  return { ...ran, ...answerOf(ran, told.day, waitingFor) };
}

// The answer of a run, the word said of it, and the picture it asks
// for: its day's, with y (reportOf's values), or none (null).
function answerOf({ state: outcome, status, errors, output }, day, waitingFor) {
  if (outcome === 'waiting') {
    const answer = `Waiting for ${waitingFor}, which the program reads next.`;
    return { answer, said: answer, picture: day, waitingFor, y: null };
  }
  // The exit status is said once the outcome settles, with y or the
  // failure, not while the program waits.
  const ended = `, exit status ${status}`;
  if (outcome === 'failed') {
    const said = `No y: ${errors.split('\n')[0]}${ended}`;
    return { answer: 'No y: the program failed.', said, picture: null, y: null };
  }
  const values = reportOf(output);
  const y = values?.y ?? null;
  // A NaN said in words, beside the program's own -nan or nan.
  const nan = y?.endsWith('nan') ? ', not a number' : '';
  const answer = y === null ? 'See the standard output.' : `y = ${y}${nan}`;
  return { answer, said: answer + ended, picture: values, y };
}

const why = (ran) =>
  ran.state === 'waiting'
    ? `No picture yet: the program waits for ${ran.waitingFor}.`
    : 'No picture, as the program failed: see its standard error.';

// One short, polite word of the outcome, once it has held a moment: not
// the whole outcome at each key.
let announcing = 0;
const announce = (text) => {
  clearTimeout(announcing);
  announcing = setTimeout(() => update({ announced: text }), 500);
};

let program = null;
let wantPicture = null;
const addressSoon = linking(byId('link'), byId('manual'));

// Runs the program on the bytes and shows what it wrote; the address and
// the link become this run's, and its picture is asked for.
function show(bytes) {
  const ran = ranOf(program, bytes);
  update({ ran, wanted: ran.picture, why: why(ran), failed: null });
  addressSoon(bytes);
  announce(ran.said);
  wantPicture(ran.picture);
}

const clearCopied = copying(
  {
    copied: byId('copied'),
    link: byId('link'),
    report: byId('report'),
    copyLink: byId('copy-link'),
    copyReport: byId('copy-report'),
  },
  () => state.ran?.output ?? '',
);
const box = inputting(byId('input'), byId('kept'), (bytes) => {
  clearCopied();
  if (program !== null) {
    show(bytes);
  }
});
const svgs = [byId('picture'), byId('picture-more')];
reading(byId('sample-at'), svgs, shown, update);
saving({ svg: byId('save-svg'), csv: byId('save-csv') }, svgs[0], shown);
wide.addEventListener('change', () => update({ narrow: !wide.matches }));
coarse.addEventListener('change', () => update({ coarse: coarse.matches }));
new ResizeObserver(([{ contentRect }]) =>
  update({ width: contentRect.width, hover: null }),
).observe(byId('picture-figure'));
new ResizeObserver(([{ contentRect }]) => update({ outcomeWidth: contentRect.width })).observe(
  byId('outcome'),
);

try {
  const compiled = await compileProgram('piecewise.wasm');
  const pool = poolOf(compiled, (message) => {
    fail(`The picture cannot be drawn: ${message}. Serve the page's whole folder, then reload.`);
  });
  wantPicture = picturing(pool, update);
  program = runnerOf(compiled);
  byId('version').textContent = versionOf(program(new Uint8Array(), ['--version']).output);
  // Nothing more to say once the program is ready.
  byId('state').textContent = '';
  byId('state').hidden = true;
  show(box.first());
  // The picture's workers, once the first report is shown.
  setTimeout(pool.start);
  document.body.dataset.loaded = 'true';
} catch (error) {
  fail(
    `The program, piecewise.wasm, could not be loaded: ${error.message}. ` +
      "Serve the page's whole folder, with piecewise.wasm beside index.html and given the type " +
      'application/wasm (python3 -m http.server in the folder does both), then reload.',
  );
  document.body.dataset.loaded = 'failed';
}
