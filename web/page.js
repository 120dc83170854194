// The page: runs piecewise.wasm on the standard input typed or given in
// the address, shows what it wrote and draws y(m, b) for the typed day.
// Loaded by boot.js, which has made sure that it can run here.

import { inputOf } from './address.js';
import { shortNumber } from './axes.js';
import { caseOf, cases, range, sampledBs } from './cases.js';
import { copying } from './copy.js';
import { linking } from './link.js';
import { draw } from './picture.js';
import { poolOf } from './pool.js';
import { compileProgram, runnerOf } from './program.js';
import { bell, numberOf, outcomeOf, reportOf, versionOf } from './report.js';
import { fileName, fileTitle, svgFileOf, tableOf } from './saved.js';
import { briefly, readingPlace, stopRead, stopsOf, valueText } from './slider.js';

const byId = (id) => document.getElementById(id);
const loading = byId('state');
const input = byId('input');
const kept = byId('kept');
const link = byId('link');
const report = byId('report');
const status = byId('status');
const errors = byId('errors');
const errorsBox = byId('errors-box');
const outcome = byId('outcome');
const answer = byId('answer');
const exact = byId('exact');
const exactY = byId('exact-y');
const announcement = byId('announcement');
const waitingStatus = byId('waiting-status');
const svg = byId('picture');
const figure = byId('picture-figure');
const caption = byId('picture-caption');
const reader = byId('reader');
const sampleAt = byId('sample-at');
const reading = byId('reading');
const downloads = byId('downloads');
const below = byId('below');
const saveSvg = byId('save-svg');
const saveCsv = byId('save-csv');

const encoder = new TextEncoder();
// A byte that is not UTF-8 shows as U+FFFD; a leading BOM is kept.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

// The page's state, in one place.
const state = {
  // The program's runner and the picture's workers, once loaded.
  run: null,
  pool: null,
  // The bytes of a link that the box cannot show as they are, run as
  // given until the box is edited; null when the box's text is the input.
  keptBytes: null,
  typedWhileLoading: false,
  // The first visit's example, all of it selected when the box is focused.
  exampleShown: false,
  // What it ran last: the report as written, which is copied, and its y.
  written: '',
  answered: null,
  // The picture: the values asked for, whether its runs are being made,
  // and the picture drawn: its values, runs and width, where each run is
  // drawn, the slider's stops and the stop it reads.
  wanted: null,
  drawing: false,
  drawn: null,
  // The last word announced, and the timer of the announcement.
  announced: '',
  announcing: 0,
};

// Said by boot.js, which says why the page cannot work.
const fail = (text) => document.dispatchEvent(new CustomEvent('page-failure', { detail: text }));

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

function showGiven(bytes) {
  input.value = decoder.decode(bytes);
  state.keptBytes = sameBytes(encoder.encode(input.value), bytes) ? null : bytes;
  kept.hidden = state.keptBytes === null;
}

const currentBytes = () => state.keptBytes ?? encoder.encode(input.value);

// The address: an old ?input= link is read too, and becomes a #input= one
// once run.
const given = inputOf(location.hash) ?? inputOf(location.search);
if (given !== null) {
  showGiven(given);
}

// A first visit opens on the typical example, all of it selected when
// the box is first focused, so that what is typed replaces it.
const example = 'March\n7\n6.5\n';
input.addEventListener('focus', () => {
  if (state.exampleShown) {
    input.select();
  }
});

input.addEventListener('input', () => {
  clearCopied();
  state.keptBytes = null;
  kept.hidden = true;
  state.exampleShown = false;
  if (state.run === null) {
    state.typedWhileLoading = true;
  } else {
    show(currentBytes());
  }
});

// The picture: one set of runs at a time; what is asked meanwhile waits,
// and only the last of it is drawn. values are reportOf's, with b and y
// null while the program waits for b; null, with why there is no
// picture, when it reported no day.
function pictureOf(values, none = 'No picture, as the program failed: see its standard error.') {
  state.wanted = values;
  if (values === null) {
    state.drawn = null;
    noPicture(none);
    return;
  }
  figure.dataset.ready = 'false';
  if (!state.drawing) {
    void makePicture();
  }
}

// No picture, and why, in its caption.
function noPicture(why) {
  svg.replaceChildren();
  for (const name of ['viewBox', 'width', 'height']) {
    svg.removeAttribute(name);
  }
  svg.setAttribute('hidden', '');
  svg.setAttribute('aria-label', 'No picture');
  sampleAt.disabled = true;
  reader.hidden = true;
  downloads.hidden = true;
  reading.textContent = '';
  reading.hidden = true;
  below.classList.remove('laid');
  below.style.top = '';
  caption.textContent = why;
  figure.dataset.ready = 'true';
}

// The picture's runs are made by the workers, and it is drawn in a task
// of its own, after the key's report is shown: typing never waits for
// it. A picture that cannot be made or drawn says so, and the next key
// draws again.
async function makePicture() {
  state.drawing = true;
  try {
    await new Promise((resolve) => setTimeout(resolve));
    while (state.wanted !== null && state.wanted !== state.drawn?.values) {
      const values = state.wanted;
      const { drawn, pool } = state;
      // The time of the runs alone, the workers' start apart.
      await pool.ready;
      const started = performance.now();
      const same = drawn?.m === values.m;
      const samples = same ? drawn.samples : await pool.sampleAll(values.m, sampledBs());
      const milliseconds = same ? drawn.milliseconds : performance.now() - started;
      // Asked for no picture meanwhile: these runs are not drawn. Asked
      // for another, they are kept for its day, and it is drawn.
      if (state.wanted === null) {
        break;
      }
      state.drawn = { values, m: values.m, samples, milliseconds, read: null };
      if (state.wanted === values) {
        renderOrSay();
      }
    }
  } catch (error) {
    // Its runs could not be made: none are kept.
    state.drawn = null;
    noPicture(notDrawn(state.wanted, error));
  } finally {
    state.drawing = false;
  }
}

// Why there is no picture for values (reportOf's) though there is a y.
function notDrawn(values, error) {
  const b = values?.b === null || values === undefined ? '' : `, b = ${values.b}`;
  return (
    `The picture could not be drawn for this input, m = ${values?.m}${b}: ${error.message}. ` +
    'y and the report are as the program wrote them; the next key draws the picture again.'
  );
}

function renderOrSay() {
  try {
    render();
  } catch (error) {
    noPicture(notDrawn(state.drawn?.values, error));
  }
}

// Where the typed b is, as the report wrote it.
function whereText(values, marked, pointShown) {
  if (values.b === null) {
    return 'The program waits for the real number b: its point is marked once it is typed.';
  }
  if (!marked) {
    return `The typed b = ${values.b} is outside ${range.low} ≤ b ≤ ${range.high}: the picture does not show it.`;
  }
  if (!pointShown) {
    return `At the typed b = ${values.b}, y = ${values.y} is a NaN: b is marked, y is not drawn.`;
  }
  return `The typed b = ${values.b}, where y = ${values.y}, is marked, and its case's panel comes first.`;
}

// The picture's layout is the stacked page's where the page is one column.
const wide = matchMedia('(min-width: 60rem)');
// The report under y where the picture has a column, else under the
// panel the slider reads, with its caption, not under every panel.
const placeReport = () =>
  wide.matches ? outcome.after(report.parentElement) : below.append(report.parentElement);
placeReport();
wide.addEventListener('change', placeReport);

function render() {
  const { drawn } = state;
  if (drawn === null) {
    return;
  }
  const { values, samples } = drawn;
  svg.removeAttribute('hidden');
  const width = Math.max(280, Math.floor(figure.clientWidth));
  const point = values.b === null ? { b: null, y: null } : values;
  const b = numberOf(values.b ?? 'nan');
  const marked = b >= range.low && b <= range.high;
  // The slider and the caption are laid over bands the picture leaves
  // for them, as tall as they are at this width.
  reader.hidden = false;
  below.classList.add('laid');
  caption.textContent =
    `Each point is a run of the program for m = ${values.m}, with b from ${range.low} to ` +
    `${range.high} in steps of ${range.step}. The strip shows where each case holds and its ` +
    'range of y, where y is 0 and where y is a NaN; each case that holds has a panel of its ' +
    `own, at its own scale. ${whereText(values, marked, marked && Number.isFinite(numberOf(values.y ?? 'nan')))}`;
  downloads.hidden = false;
  const room = { slider: reader.offsetHeight, caption: below.offsetHeight, narrow: !wide.matches };
  const picture = draw(svg, width, values.m, samples, point, room);
  drawn.width = width;
  drawn.places = picture.places;
  svg.setAttribute(
    'aria-label',
    `y(m, b) against b for m = ${values.m}` +
      (picture.pointShown ? `: y = ${shortNumber(numberOf(values.y))} at the typed b` : ''),
  );
  figure.dataset.milliseconds = drawn.milliseconds.toFixed(1);
  below.style.top = `${bandFor('caption').top}px`;
  layReader(picture, values);
  figure.dataset.ready = 'true';
}

// The picture and its runs as files, made from the picture drawn when a
// link is followed or its menu opened, not at each key.
const files = {
  svg: ({ values, samples, width }) => {
    const point = values.b === null ? { b: null, y: null } : values;
    const file = svgFileOf(svg, width, values.m, samples, point, fileTitle(values, width));
    return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(file)}`;
  },
  csv: ({ samples }) => `data:text/csv;charset=utf-8,${encodeURIComponent(tableOf(samples))}`,
};
for (const [kind, save] of [
  ['svg', saveSvg],
  ['csv', saveCsv],
]) {
  for (const event of ['click', 'auxclick', 'contextmenu']) {
    save.addEventListener(event, () => {
      save.download = fileName(state.drawn.values, kind);
      save.href = files[kind](state.drawn);
    });
  }
}

// Where the picture, as laid out, has left the band for what lies over
// it, in the figure, which the slider and the caption are placed in.
function bandFor(name) {
  const band = svg.querySelector(`[data-band-for="${name}"]`).getBoundingClientRect();
  const frame = figure.getBoundingClientRect();
  return { left: band.left - frame.left, top: band.top - frame.top, width: band.width };
}

// The slider: on its band, under the panel it reads, at its scale,
// starting at the typed b where that panel has it.
function layReader(picture, values) {
  const { drawn } = state;
  const band = bandFor('slider');
  reader.style.left = `${band.left}px`;
  reader.style.width = `${band.width}px`;
  reader.style.top = `${band.top}px`;
  drawn.pointAt = picture.pointAt;
  drawn.stops = stopsOf(drawn.samples, picture.places, picture.reads, picture.pointAt, values);
  sampleAt.disabled = false;
  sampleAt.min = '0';
  sampleAt.max = String(drawn.stops.length - 1);
  drawn.read = stopRead(drawn.stops, drawn.read);
  if (drawn.read === null) {
    // In the middle, so that any key moves it.
    sampleAt.value = String(Math.round((drawn.stops.length - 1) / 2));
    readNothing(values);
  } else {
    sampleAt.value = String(drawn.read);
    readStop(drawn.stops[drawn.read]);
  }
}

// Before the slider is moved, where the typed b is not drawn: no marker,
// and the slider says why.
function readNothing(values) {
  const said =
    values.b === null ? 'No b is typed yet' : `The typed b ${briefly(values.b)} is not drawn`;
  svg.querySelector('.cursor')?.remove();
  reading.hidden = true;
  reading.textContent = `${said}: move the slider to read a run.`;
  sampleAt.setAttribute('aria-valuetext', said);
}

// The reading of one of the slider's stops, which the slider says.
function readStop(stop) {
  const typed = stop.typed ? ', the typed b' : '';
  sampleAt.setAttribute(
    'aria-valuetext',
    `b = ${shortNumber(numberOf(stop.b))}, y = ${valueText(stop.y)}${typed}`,
  );
  readRun(stop, `b ${briefly(stop.b)}, y ${briefly(stop.y)}${typed}`);
}

// The reading of a run: its marker rings it, and its text is beside it;
// at the typed point, that point's own text says it. Only the slider
// speaks: the reading is for the eye.
function readRun(run, text) {
  reading.textContent = text;
  let cursor = svg.querySelector('.cursor');
  if (cursor === null) {
    cursor = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    cursor.setAttribute('class', 'cursor');
    cursor.setAttribute('r', '8');
    svg.append(cursor);
  }
  cursor.setAttribute('cx', String(run.place.x));
  cursor.setAttribute('cy', String(run.place.y));
  reading.hidden = run.typed && state.drawn.pointAt !== null;
  if (reading.hidden) {
    return;
  }
  const { left, top } = readingPlace(
    run.place,
    reading.offsetWidth,
    reading.offsetHeight,
    svg.clientWidth,
  );
  reading.style.left = `${left}px`;
  reading.style.top = `${top}px`;
}

sampleAt.addEventListener('input', () => {
  state.drawn.read = Number(sampleAt.value);
  readStop(state.drawn.stops[state.drawn.read]);
});
// The pointer reads the panel it is over, and never moves the slider:
// on the strip, the run at the b under it, with its case; in a case's
// panel, its run nearest the pointer (the slider's stops, in the
// slider's panel). Elsewhere, and once it leaves, the reading is the
// slider's again.
svg.addEventListener('pointermove', (event) => {
  const { drawn } = state;
  if (drawn?.stops === undefined) {
    return;
  }
  const box = svg.getBoundingClientRect();
  const at = { x: event.clientX - box.left, y: event.clientY - box.top };
  const panel = [...svg.querySelectorAll('.panel')].find((p) => {
    const { top, bottom } = p.getBoundingClientRect();
    return event.clientY >= top && event.clientY <= bottom;
  });
  const read = panel === undefined ? null : (stripRun(panel, at) ?? panelRun(panel, at));
  if (read === null) {
    readSlider();
  } else {
    readRun(read.run, read.text);
  }
});
svg.addEventListener('pointerleave', () => state.drawn?.stops !== undefined && readSlider());

// What the slider reads, as it was before the pointer came.
function readSlider() {
  const { drawn } = state;
  if (drawn.read === null) {
    readNothing(drawn.values);
  } else {
    readStop(drawn.stops[drawn.read]);
  }
}

// On the strip, the run at the b under the pointer, on the strip's
// middle line, with its case; null off its axis's ends, or off the strip.
function stripRun(panel, at) {
  const axis = panel.querySelector('.axis');
  const band = panel.querySelector('rect.interval');
  if (panel.dataset.case !== undefined || axis === null || band === null) {
    return null;
  }
  const [from, to] = ['x1', 'x2'].map((name) => Number(axis.getAttribute(name)));
  const { samples } = state.drawn;
  const k = Math.round(((at.x - from) / (to - from)) * (samples.length - 1));
  if (!(k >= 0 && k < samples.length)) {
    return null;
  }
  const { b, y } = samples[k];
  const x = from + (k / (samples.length - 1)) * (to - from);
  const middle = Number(band.getAttribute('y')) + Number(band.getAttribute('height')) / 2;
  const c = caseOf(state.drawn.m, numberOf(b));
  const which = c < 0 ? 'no case' : `case ${c + 1}`;
  const run = { b, y, place: { x, y: middle }, typed: false };
  return { run, text: `b ${briefly(b)}, y ${briefly(y)}, ${which}` };
}

// In a case's panel, the run nearest the pointer.
function panelRun(panel, at) {
  const { drawn } = state;
  const c = cases[Number(panel.dataset.case) - 1];
  const runs =
    panel.dataset.typed === 'true'
      ? drawn.stops
      : drawn.samples
          .map(({ b, y }, i) => ({ b, y, place: drawn.places[i], typed: false }))
          .filter((run) => c.low < numberOf(run.b) && numberOf(run.b) < c.high);
  const far = ({ x, y }) => (x - at.x) ** 2 + ((y - at.y) / 4) ** 2;
  const run = runs.reduce((a, r) => (far(r.place) < far(a.place) ? r : a));
  const typed = run.typed ? ', the typed b' : '';
  return { run, text: `b ${briefly(run.b)}, y ${briefly(run.y)}${typed}` };
}
new ResizeObserver(renderOrSay).observe(figure);

// The report as written, each bell a mark set apart from the program's
// text; copied, it is the text as written, bells and all.
function showReport(output) {
  state.written = output;
  const parts = output.split(bell);
  const nodes = parts.flatMap((text, k) => {
    if (k === 0) {
      return text === '' ? [] : [text];
    }
    const mark = document.createElement('span');
    mark.className = 'bell-mark';
    mark.setAttribute('role', 'img');
    mark.setAttribute('aria-label', 'bell');
    mark.title = 'The bell (BEL, code 7), written first';
    mark.textContent = 'BEL';
    return text === '' ? [mark] : [mark, text];
  });
  report.replaceChildren(...nodes);
}

// y large, smaller where it is long, down to a floor; beyond that, short
// and large, its digits exact beside it.
const answerSizes = ['1.75rem', '1.5rem', '1.25rem', '1.125rem'];
function showY(y) {
  state.answered = y;
  exact.hidden = true;
  // A NaN said in words, beside the program's own -nan or nan.
  answer.textContent = y.endsWith('nan') ? `y = ${y}, not a number` : `y = ${y}`;
  const room = answer.parentElement.clientWidth;
  for (const size of answerSizes) {
    answer.style.fontSize = size;
    if (answer.getBoundingClientRect().width <= room) {
      return;
    }
  }
  answer.style.fontSize = '';
  answer.textContent = `y ≈ ${shortNumber(numberOf(y))}`;
  exactY.textContent = y;
  exact.hidden = false;
}
new ResizeObserver(() => state.answered !== null && showY(state.answered)).observe(outcome);

// One short, polite word of the outcome, once it has held a moment, and
// only when it is new: not the whole outcome at each key.
function announce(text) {
  clearTimeout(state.announcing);
  state.announcing = setTimeout(() => {
    if (text !== state.announced) {
      state.announced = text;
      announcement.textContent = text;
    }
  }, 500);
}

const addressSoon = linking(link, byId('manual'));

// Runs the program on the bytes and shows what it wrote; the address and
// the link become this run's.
function show(bytes) {
  const started = performance.now();
  const result = state.run(bytes);
  const milliseconds = performance.now() - started;
  const output = decoder.decode(result.output);
  showReport(output);
  report.dataset.milliseconds = milliseconds.toFixed(3);
  status.textContent = String(result.status);
  errors.textContent = decoder.decode(result.errors);
  errorsBox.hidden = result.errors.length === 0;
  addressSoon(bytes);
  const told = outcomeOf(state.run, bytes, result.status);
  const { state: outcomeState, day } = told;
  // Nothing typed, the program reads the month first.
  const waitingFor = bytes.length === 0 ? 'the month' : told.waitingFor;
  outcome.dataset.state = outcomeState;
  // What the program waits for, plainly, its message a click away; a
  // failure's message in full view.
  errorsBox.open = outcomeState === 'failed';
  waitingStatus.textContent = String(result.status);
  const values = reportOf(output);
  state.answered = null;
  exact.hidden = true;
  answer.style.fontSize = '';
  // The exit status is said once the outcome settles, with y or the
  // failure, not while the program waits.
  const ended = `, exit status ${result.status}`;
  if (outcomeState === 'waiting') {
    answer.textContent = `Waiting for ${waitingFor}, which the program reads next.`;
    announce(answer.textContent);
    pictureOf(day, `No picture yet: the program waits for ${waitingFor}.`);
  } else if (outcomeState === 'ok') {
    if (values === null) {
      answer.textContent = 'See the standard output.';
    } else {
      showY(values.y);
    }
    announce(answer.textContent + ended);
    pictureOf(values);
  } else {
    answer.textContent = 'No y: the program failed.';
    announce(`No y: ${errors.textContent.split('\n')[0]}${ended}`);
    pictureOf(null);
  }
}

const clearCopied = copying(
  {
    copied: byId('copied'),
    link,
    report,
    copyLink: byId('copy-link'),
    copyReport: byId('copy-report'),
  },
  () => state.written,
);

// An example's link, or one pasted into the address bar: run at once, or
// once the program is ready.
window.addEventListener('hashchange', () => {
  const bytes = inputOf(location.hash);
  if (bytes === null) {
    return;
  }
  showGiven(bytes);
  if (state.run === null) {
    state.typedWhileLoading = true;
  } else {
    show(bytes);
  }
});

try {
  const program = await compileProgram('piecewise.wasm');
  state.run = runnerOf(program);
  state.pool = poolOf(program, (message) => {
    fail(`The picture cannot be drawn: ${message}. Serve the page's whole folder, then reload.`);
  });
  byId('version').textContent = versionOf(state.run(new Uint8Array(), ['--version']).output);
  // Nothing more to say once the program is ready.
  loading.textContent = '';
  loading.hidden = true;
  if (state.typedWhileLoading) {
    show(currentBytes());
  } else if (given !== null) {
    show(given);
  } else {
    showGiven(encoder.encode(example));
    state.exampleShown = true;
    show(currentBytes());
  }
  // The picture's workers, once the first report is shown.
  setTimeout(state.pool.start);
  document.body.dataset.loaded = 'true';
} catch (error) {
  fail(
    `The program, piecewise.wasm, could not be loaded: ${error.message}. ` +
      "Serve the page's whole folder, with piecewise.wasm beside index.html and given the type " +
      'application/wasm (python3 -m http.server in the folder does both), then reload.',
  );
  document.body.dataset.loaded = 'failed';
}
