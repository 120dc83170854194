// The page: runs piecewise.wasm on the standard input typed or given in
// the address, shows what it wrote and draws y(m, b) for the typed day.
// Loaded by boot.js, which has made sure that it can run here.

import { addressOf, inputOf, longestAddress } from './address.js';
import {
  draw,
  numberOf,
  outcomeOf,
  range,
  reportValues,
  sampledBs,
  shortNumber,
  svgFileOf,
  tableOf,
} from './picture.js';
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
const outcome = byId('outcome');
const answer = byId('answer');
const waitingStatus = byId('waiting-status');
const svg = byId('picture');
const figure = byId('picture-figure');
const caption = byId('picture-caption');
const reader = byId('reader');
const sampleAt = byId('sample-at');
const reading = byId('reading');
const downloads = byId('downloads');
const saveSvg = byId('save-svg');
const saveCsv = byId('save-csv');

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

// A first visit opens on the typical example, all of it selected when
// the box is first focused, so that what is typed replaces it.
const example = 'March\n7\n6.5\n';
let exampleShown = false;
input.addEventListener('focus', () => {
  if (exampleShown) {
    input.select();
  }
});

let run = null;
input.addEventListener('input', () => {
  keptBytes = null;
  kept.hidden = true;
  exampleShown = false;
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

// values are reportValues', with b and y null while the program waits for
// b; null, with why there is no picture, when it reported no day.
function pictureOf(values, none = 'No picture: the program reported no day.') {
  wanted = values;
  if (values === null) {
    svg.replaceChildren();
    for (const name of ['viewBox', 'width', 'height']) {
      svg.removeAttribute(name);
    }
    svg.setAttribute('hidden', '');
    svg.setAttribute('aria-label', 'No picture');
    drawn = null;
    sampleAt.disabled = true;
    reader.hidden = true;
    downloads.hidden = true;
    reading.textContent = '';
    caption.textContent = none;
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
    drawn = { values, m: values.m, samples, milliseconds, read: null };
    render();
  }
  drawing = false;
}

// The typed b's run, when the picture has it: the slider starts there.
function typedIndex(values, count) {
  const at = (numberOf(values.b ?? 'nan') - range.low) / range.step;
  return at >= 0 && at <= count - 1 ? Math.round(at) : null;
}

function render() {
  if (drawn === null) {
    return;
  }
  const { values, samples, milliseconds } = drawn;
  svg.removeAttribute('hidden');
  const width = Math.max(280, Math.floor(figure.clientWidth));
  const point = values.b === null ? { b: null, y: null } : values;
  const { places, pointShown, marked, reader: panel } = draw(svg, width, values.m, samples, point);
  drawn.places = places;
  let where;
  if (values.b === null) {
    where = 'The program waits for b: its point is marked once it is typed.';
  } else if (!marked) {
    where = `The typed b = ${values.b} is outside ${range.low} ≤ b ≤ ${range.high}: the picture does not show it.`;
  } else if (!pointShown) {
    where = `At the typed b = ${values.b}, y = ${values.y} is a NaN: b is marked, y is not drawn.`;
  } else {
    where = `The typed b = ${values.b}, where y = ${values.y}, is marked, and its case's panel comes first.`;
  }
  caption.textContent =
    `${samples.length} runs of the program for m = ${values.m}, b from ${range.low} to ${range.high}, ` +
    `in ${Math.round(milliseconds)} ms. The strip shows where each case holds and its range of y, ` +
    'where y is 0, and where y is a NaN; each case that holds has its own panel, at its own scale. ' +
    where;
  svg.setAttribute(
    'aria-label',
    `y(m, b) against b for m = ${values.m}` +
      (pointShown ? `: y = ${shortNumber(numberOf(values.y))} at the typed b` : ''),
  );
  figure.dataset.milliseconds = milliseconds.toFixed(1);
  // The slider: under the panel of the typed b, at its scale, or under the
  // strip when the typed b is in no case's panel or not in the picture.
  // The thumb's middle, 8 px in from each end of the track, at the plot's
  // ends.
  const thumb = 16;
  reader.hidden = false;
  reader.style.left = `${panel.left - thumb / 2}px`;
  reader.style.width = `${panel.right - panel.left + thumb}px`;
  reader.style.top = `${panel.top}px`;
  sampleAt.disabled = false;
  sampleAt.min = String(panel.first);
  sampleAt.max = String(panel.last);
  const typed = typedIndex(values, samples.length);
  drawn.read ??= typed !== null && typed >= panel.first && typed <= panel.last ? typed : null;
  if (drawn.read === null) {
    // In the middle, so that any key moves it.
    sampleAt.value = String(Math.round((panel.first + panel.last) / 2));
    const said =
      values.b === null ? 'No b is typed yet' : `The typed b ${briefly(values.b)} is not drawn`;
    reading.textContent = `${said}: move the slider to read a run.`;
    sampleAt.setAttribute('aria-valuetext', said);
  } else {
    sampleAt.value = String(drawn.read);
    readSample(drawn.read);
  }
  saveSvg.download = `piecewise-m${values.m}.svg`;
  saveSvg.href = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(
    svgFileOf(svg, getComputedStyle(document.documentElement).backgroundColor),
  )}`;
  saveCsv.download = `piecewise-m${values.m}.csv`;
  saveCsv.href = `data:text/csv;charset=utf-8,${encodeURIComponent(tableOf(samples))}`;
  downloads.hidden = false;
  figure.dataset.ready = 'true';
}

// The reading of one run's sample: the slider, a key or the pointer.
function readSample(index) {
  const sampled = drawn.samples[index];
  const place = drawn.places[index];
  drawn.read = index;
  reading.textContent = `b ${briefly(sampled.b)}, y ${briefly(sampled.y)}`;
  sampleAt.setAttribute(
    'aria-valuetext',
    `b = ${shortNumber(numberOf(sampled.b))}, y = ${valueText(sampled.y)}`,
  );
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

// A value as the program wrote it, with its = sign, or in four digits
// when it is too long for the reading's line: the report has it whole.
function briefly(written) {
  return written.length <= 16 ? `= ${written}` : `≈ ${shortNumber(numberOf(written))}`;
}

// y as a person says it: two decimals, or four digits when it is large.
function valueText(written) {
  const value = numberOf(written);
  return Number.isFinite(value) && Math.abs(value) < 1e6 ? value.toFixed(2) : shortNumber(value);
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
  if (nearest >= Number(sampleAt.min) && nearest <= Number(sampleAt.max)) {
    sampleAt.value = String(nearest);
  }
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
  const shownReport = output.replaceAll(bell, '');
  const { state: outcomeState, waitingFor } = outcomeOf(result.status, errors.textContent);
  outcome.dataset.state = outcomeState;
  // What the program waits for, plainly, its message a click away; a
  // failure's message in full view.
  errorsBox.open = outcomeState === 'failed';
  waitingStatus.textContent = String(result.status);
  const values = reportValues(shownReport);
  if (outcomeState === 'waiting') {
    answer.textContent = `Waiting for ${waitingFor}, which the program reads next.`;
    pictureOf(dayOf(bytes), `No picture yet: the program waits for ${waitingFor}.`);
  } else if (outcomeState === 'ok') {
    answer.textContent = values === null ? 'See the standard output.' : `y = ${values.y}`;
    pictureOf(values);
  } else {
    answer.textContent = 'No y: the program failed.';
    pictureOf(null);
  }
}

// The day m that the program read from bytes which end before b, as it
// reports it when given a b on a line of its own (blank lines are skipped):
// the picture of that day, with no typed point; null if it read none.
function dayOf(bytes) {
  const probe = new Uint8Array(bytes.length + 3);
  probe.set(bytes);
  probe.set(encoder.encode('\n0\n'), bytes.length);
  const values = reportValues(decoder.decode(run(probe).output).replaceAll(bell, ''));
  return values && { m: values.m, b: null, y: null };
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
  } else {
    showGiven(encoder.encode(example));
    exampleShown = true;
    show(currentBytes());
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
