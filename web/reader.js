// The slider and the pointer over the picture: which run they read, as
// a change of the page's state; render.js shows the reading.

import { caseOf, cases } from './cases.js';
import { numberOf } from './report.js';
import { briefly } from './slider.js';

// sampleAt is the slider, svgs the picture's two parts; shown() gives
// the picture shown (render.js's: its samples, m, places and stops), and
// update changes the state.
export function reading(sampleAt, svgs, shown, update) {
  sampleAt.addEventListener('input', () => update({ read: Number(sampleAt.value), hover: null }));
  // The pointer reads the panel it is over, and never moves the slider;
  // elsewhere, and once it leaves, the reading is the slider's again.
  for (const [part, svg] of svgs.entries()) {
    svg.addEventListener('pointermove', (event) => {
      const picture = shown();
      if (picture !== null) {
        update({ hover: runUnder(svg, part, picture, event) });
      }
    });
    svg.addEventListener('pointerleave', () => update({ hover: null }));
  }
}

// The run under the pointer: on the strip, the run at the b under it,
// with its case; in a case's panel, its run nearest the pointer (the
// slider's stops, in the slider's panel); null elsewhere.
function runUnder(svg, part, picture, event) {
  const box = svg.getBoundingClientRect();
  const at = { x: event.clientX - box.left, y: event.clientY - box.top };
  const panel = [...svg.querySelectorAll('.panel')].find((p) => {
    const { top, bottom } = p.getBoundingClientRect();
    return event.clientY >= top && event.clientY <= bottom;
  });
  if (panel === undefined) {
    return null;
  }
  return panel.dataset.case === undefined
    ? stripRun(panel, part, at, picture)
    : panelRun(panel, at, picture);
}

// On the strip, the run at the b under the pointer, on the strip's
// middle line, with its case; null off its axis's ends.
function stripRun(panel, part, at, { samples, m }) {
  const axis = panel.querySelector('.axis');
  const band = panel.querySelector('rect.interval');
  if (axis === null || band === null) {
    return null;
  }
  const [from, to] = ['x1', 'x2'].map((name) => Number(axis.getAttribute(name)));
  const k = Math.round(((at.x - from) / (to - from)) * (samples.length - 1));
  if (!(k >= 0 && k < samples.length)) {
    return null;
  }
  const { b, y } = samples[k];
  const x = from + (k / (samples.length - 1)) * (to - from);
  const middle = Number(band.getAttribute('y')) + Number(band.getAttribute('height')) / 2;
  const c = caseOf(m, numberOf(b));
  const which = c < 0 ? 'no case' : `case ${c + 1}`;
  const run = { b, y, place: { x, y: middle, part }, typed: false };
  return { run, text: `b ${briefly(b)}, y ${briefly(y)}, ${which}` };
}

// In a case's panel, the run nearest the pointer.
function panelRun(panel, at, { samples, places, stops }) {
  const c = cases[Number(panel.dataset.case) - 1];
  const runs =
    panel.dataset.typed === 'true'
      ? stops
      : samples
          .map(({ b, y }, i) => ({ b, y, place: places[i], typed: false }))
          .filter((run) => c.low < numberOf(run.b) && numberOf(run.b) < c.high);
  const far = ({ x, y }) => (x - at.x) ** 2 + ((y - at.y) / 4) ** 2;
  const run = runs.reduce((a, r) => (far(r.place) < far(a.place) ? r : a));
  const typed = run.typed ? ', the typed b' : '';
  return { run, text: `b ${briefly(run.b)}, y ${briefly(run.y)}${typed}` };
}
