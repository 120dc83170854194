// The page: runs piecewise.wasm on the standard input typed or given in
// the address, shows what it wrote and draws y(m, b) for the typed day.
// Loaded by boot.js, which has made sure that it can run here.

import { addressOf, inputOf, longestAddress } from './address.js';
import { draw, numberOf, range, reportValues, sampledBs } from './picture.js';
import { poolOf } from './pool.js';
import { compileProgram, runnerOf } from './program.js';

const byId = (id) => document.getElementById(id);
const state = byId('state');
const failure = byId('failure');
const input = byId('input');
const kept = byId('kept');
const link = byId('link');
const copied = byId('copied');
const report = byId('report');
const status = byId('status');
const errors = byId('errors');
const errorsBox = byId('errors-box');
const svg = byId('picture');
const figure = byId('picture-figure');
const caption = byId('picture-caption');
const sampleAt = byId('sample-at');
const reading = byId('reading');

const encoder = new TextEncoder();
// A byte that is not UTF-8 shows as U+FFFD; a leading BOM is kept.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const bell = '\x07';

function alert(text) {
  failure.textContent = text;
  failure.hidden = false;
}

function fail(text) {
  state.textContent = 'The program could not start.';
  alert(text);
}

// The bytes of a link that the box cannot show as they are, run as given
// until the box is edited; null when the box's text is the input.
let keptBytes = null;
let typedWhileLoading = false;

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

function showGiven(bytes) {
  input.value = decoder.decode(bytes);
  keptBytes = sameBytes(encoder.encode(input.value), bytes) ? null : bytes;
  kept.hidden = keptBytes === null;
}

const currentBytes = () => keptBytes ?? encoder.encode(input.value);

// The address: an old ?input= link is read too, and becomes a #input= one
// once run.
const given = inputOf(location.hash) ?? inputOf(location.search);
if (given !== null) {
  showGiven(given);
}

let run = null;
input.addEventListener('input', () => {
  keptBytes = null;
  kept.hidden = true;
  if (run === null) {
    typedWhileLoading = true;
  } else {
    show(currentBytes());
  }
});

// The picture: one set of runs at a time; what is asked meanwhile waits,
// and only the last of it is drawn.
let pool = null;
let drawing = false;
let wanted = null;
let drawn = null;

function pictureOf(values) {
  wanted = values;
  if (values === null) {
    svg.replaceChildren();
    svg.removeAttribute('viewBox');
    drawn = null;
    sampleAt.disabled = true;
    reading.textContent = '';
    caption.textContent = 'No picture: the program reported no day.';
    figure.dataset.ready = 'true';
    return;
  }
  figure.dataset.ready = 'false';
  if (!drawing) {
    void makePicture();
  }
}

async function makePicture() {
  drawing = true;
  while (wanted !== null && wanted !== drawn?.values) {
    const values = wanted;
    // The time of the runs alone, the workers' start apart.
    await pool.ready;
    const started = performance.now();
    const samples =
      drawn?.m === values.m ? drawn.samples : await pool.sampleAll(values.m, sampledBs());
    const milliseconds = drawn?.m === values.m ? drawn.milliseconds : performance.now() - started;
    // The reading starts at the typed point, when the picture has it.
    const at = Math.round((numberOf(values.b) - range.low) / range.step);
    if (at >= 0 && at < samples.length) {
      sampleAt.value = String(at);
    }
    drawn = { values, m: values.m, samples, milliseconds };
    render();
  }
  drawing = false;
}

function render() {
  if (drawn === null) {
    return;
  }
  const { values, samples, milliseconds } = drawn;
  const width = Math.max(280, Math.floor(figure.clientWidth));
  const { places, pointShown } = draw(svg, width, values.m, samples, values);
  drawn.places = places;
  const typed = `The typed point, b = ${values.b} and y = ${values.y},`;
  const where = pointShown
    ? `${typed} is marked with its value.`
    : `${typed} is ${values.y.endsWith('nan') ? 'a NaN, not drawn' : 'outside the picture'}.`;
  caption.textContent =
    `y(m, b) for m = ${values.m} and b from ${range.low} to ${range.high}: ` +
    `${samples.length} runs of the program in ${Math.round(milliseconds)} ms. ` +
    'The strip shows where each case applies, where y is 0 and where y is a NaN (a red bar); ' +
    `each case that applies has its own panel, at its own scale. ${where}`;
  figure.dataset.milliseconds = milliseconds.toFixed(1);
  sampleAt.disabled = false;
  sampleAt.max = String(samples.length - 1);
  readSample(Number(sampleAt.value));
  figure.dataset.ready = 'true';
}

// The reading of one run's sample: the slider, a key or the pointer.
function readSample(index) {
  const sampled = drawn.samples[index];
  const place = drawn.places[index];
  reading.textContent = `b = ${sampled.b}, y = ${sampled.y}`;
  let cursor = svg.querySelector('.cursor');
  if (cursor === null) {
    cursor = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    cursor.setAttribute('class', 'cursor');
    cursor.setAttribute('r', '4');
    svg.append(cursor);
  }
  cursor.setAttribute('cx', String(place.x));
  cursor.setAttribute('cy', String(place.y));
}

sampleAt.addEventListener('input', () => readSample(Number(sampleAt.value)));
svg.addEventListener('pointermove', (event) => {
  if (drawn?.places === undefined) {
    return;
  }
  const box = svg.getBoundingClientRect();
  const x = event.clientX - box.left;
  const y = event.clientY - box.top;
  let nearest = 0;
  let distance = Infinity;
  for (const [i, place] of drawn.places.entries()) {
    const d = (place.x - x) ** 2 + ((place.y - y) / 4) ** 2;
    if (d < distance) {
      nearest = i;
      distance = d;
    }
  }
  sampleAt.value = String(nearest);
  readSample(nearest);
});
new ResizeObserver(() => render()).observe(figure);

function flashBell() {
  report.classList.remove('bell');
  void report.offsetWidth;
  report.classList.add('bell');
  report.dataset.bells = String(Number(report.dataset.bells ?? 0) + 1);
}

// The address and the link: this run's, unless it is too long for one.
function address(bytes) {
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
}

// A long input's address is written once the typing pauses: writing one
// of 1 MB takes longer than a keystroke may.
let addressing = 0;
function addressSoon(bytes) {
  clearTimeout(addressing);
  if (bytes.length < 65536) {
    address(bytes);
  } else {
    addressing = setTimeout(() => address(bytes), 300);
  }
}

// Runs the program on the bytes and shows what it wrote; the address and
// the link become this run's.
function show(bytes) {
  const started = performance.now();
  const result = run(bytes);
  const milliseconds = performance.now() - started;
  const output = decoder.decode(result.output);
  report.textContent = output.replaceAll(bell, '');
  report.dataset.milliseconds = milliseconds.toFixed(3);
  report.classList.remove('bell');
  status.textContent = String(result.status);
  errors.textContent = decoder.decode(result.errors);
  errorsBox.hidden = result.errors.length === 0;
  if (output.includes(bell)) {
    flashBell();
  }
  addressSoon(bytes);
  pictureOf(result.status === 0 ? reportValues(output.replaceAll(bell, '')) : null);
}

async function copy(text, what) {
  try {
    await navigator.clipboard.writeText(text);
    copied.textContent = `The ${what} is copied.`;
  } catch (error) {
    copied.textContent = `The ${what} could not be copied (${error.message}): select it and copy it.`;
  }
}
byId('copy-link').addEventListener('click', () => {
  if (link.hasAttribute('href')) {
    void copy(link.href, 'link');
  } else {
    copied.textContent = 'This run has no link to copy.';
  }
});
byId('copy-report').addEventListener('click', () => void copy(report.textContent, 'report'));

// An example's link, or one pasted into the address bar: run at once, or
// once the program is ready.
window.addEventListener('hashchange', () => {
  const bytes = inputOf(location.hash);
  if (bytes === null) {
    return;
  }
  showGiven(bytes);
  if (run === null) {
    typedWhileLoading = true;
  } else {
    show(bytes);
  }
});

try {
  const program = await compileProgram('piecewise.wasm');
  run = runnerOf(program);
  pool = poolOf(program, (message) => {
    alert(`The picture cannot be drawn: ${message}. Serve the page's whole folder, then reload.`);
  });
  const version = decoder.decode(run(new Uint8Array(), ['--version']).output).split('\n')[0];
  byId('version').textContent = version;
  state.textContent = `Ready: ${version}.`;
  if (typedWhileLoading) {
    show(currentBytes());
  } else if (given !== null) {
    show(given);
  }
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
