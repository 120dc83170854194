// The page: runs piecewise.wasm on the standard input typed or given in
// the address, shows what it wrote and draws y(m, b) for the typed day.

import { addressOf, inputOf } from './address.js';
import { draw, range, reportValues } from './picture.js';
import { compileProgram, runnerOf } from './program.js';

const input = document.getElementById('input');
const link = document.getElementById('link');
const report = document.getElementById('report');
const status = document.getElementById('status');
const errors = document.getElementById('errors');
const errorsBox = document.getElementById('errors-box');
const picture = document.getElementById('picture');
const caption = document.getElementById('picture-caption');

const encoder = new TextEncoder();
// A byte that is not UTF-8 shows as U+FFFD; a leading BOM is kept.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const bell = '\x07';

const module = await compileProgram('piecewise.wasm');
const run = runnerOf(module);
// The picture's runs are made by a worker, so that typing never waits for
// them; each request is numbered, and only the last one's answer drawn.
const sampler = new Worker('sampler.js', { type: 'module' });
let request = 0;
let pending = null;
let pictureTimer = 0;

function flashBell() {
  report.classList.remove('bell');
  void report.offsetWidth;
  report.classList.add('bell');
  report.dataset.bells = String(Number(report.dataset.bells ?? 0) + 1);
}

sampler.addEventListener('message', ({ data }) => {
  if (data.request === request) {
    drawPicture(pending, data.samples, data.milliseconds);
  }
});

function drawPicture(values, samples, milliseconds) {
  const shown = draw(picture, values.m, samples, values);
  const typed = `The typed point, b = ${values.b} and y = ${values.y},`;
  const where = shown
    ? `${typed} is marked.`
    : `${typed} is ${values.y.endsWith('nan') ? 'a NaN, not drawn' : 'outside the picture'}.`;
  caption.textContent =
    `y(m, b) for m = ${values.m} and b from ${range.low} to ${range.high}: ` +
    `${samples.length} runs of the program in ${Math.round(milliseconds)} ms. ` +
    'The shaded intervals of b are the cases, each labelled with its formula; ' +
    `outside them y is 0, and a NaN leaves a gap. ${where}`;
  picture.closest('figure').dataset.ready = 'true';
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
  status.textContent = String(result.status);
  errors.textContent = decoder.decode(result.errors);
  errorsBox.hidden = result.errors.length === 0;
  if (output.includes(bell)) {
    flashBell();
  }
  const address = addressOf(bytes);
  link.href = address;
  history.replaceState(null, '', address);

  clearTimeout(pictureTimer);
  request += 1;
  const values = result.status === 0 ? reportValues(output.replace(bell, '')) : null;
  if (values === null) {
    picture.replaceChildren();
    caption.textContent = 'No picture: the program reported no day.';
    picture.closest('figure').dataset.ready = 'true';
    return;
  }
  picture.closest('figure').dataset.ready = 'false';
  pending = values;
  pictureTimer = setTimeout(() => sampler.postMessage({ module, m: values.m, request }), 150);
}

input.addEventListener('input', () => show(encoder.encode(input.value)));

const given = inputOf(location.search);
if (given !== null) {
  input.value = decoder.decode(given);
  show(given);
}
document.body.dataset.loaded = 'true';
