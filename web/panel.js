// A case's panel: its heading and formula, its curve at its own scale,
// and the typed point where its b is in the case, in a frame of its own
// with the slider's band under it.

import { axisName, ticksOf } from './axes.js';
import { cases } from './cases.js';
import { axis, backed, drawPoint, element, heading, runsOf } from './drawing.js';
import { caseRows, font, plotHeight, plotOf, sliderPlace } from './layout.js';

// The panel of case i, from top. Returns where it ends, where it draws
// each of its runs and the typed point, and, for the typed b's panel,
// the runs the slider reads (reads, their first and last index) and
// where the slider lies (slider, its band under the plot, in the frame).
export function casePanel(svg, top, i, given) {
  const c = cases[i];
  const typed = given.pointCase === i;
  const panel = element('g', { class: 'panel', 'data-case': i + 1 });
  if (typed) {
    panel.dataset.typed = 'true';
  }
  svg.append(panel);
  const rows = caseRows(top, typed);
  const inside = given.numbers.filter((s) => c.low < s.bValue && s.bValue < c.high);
  const finite = inside.filter((s) => Number.isFinite(s.yValue)).map((s) => s.yValue);
  if (given.pointShown && typed) {
    finite.push(given.pointY);
  }
  heading(panel, rows.heading, [
    `Case ${i + 1}: ${c.low} < b < ${c.high}${typed ? ', the typed b' : ''}`,
    `y = ${c.formula}`,
  ]);
  const yTicks = finite.length > 0 ? ticksOf(Math.min(...finite), Math.max(...finite)) : null;
  const { plot, x } = axes(panel, c, rows, yTicks, given.width);
  if (typed) {
    const d = `M${x(given.pointB)},${plot.plotTop}V${plot.axisY}`;
    panel.append(element('path', { class: 'typed-mark', 'data-mark': 'typed', d }));
  }
  const drawn =
    yTicks === null
      ? noCurve(panel, inside, x, plot)
      : curves(panel, i, inside, x, yTicks, plot, given);
  if (!typed) {
    return { ...drawn, bottom: rows.bottom, reads: null, slider: null };
  }
  const reads = { first: inside[0].index, last: inside.at(-1).index };
  const slider = { ...sliderPlace(plot), top: rows.bottom, height: given.sizes.slider };
  const frame = { class: 'typed-frame', x: 2, y: top, width: given.width - 4, rx: 6 };
  const bottom = slider.top + slider.height;
  panel.prepend(element('rect', { ...frame, height: bottom - top }));
  return { ...drawn, bottom, reads, slider };
}

// The panel's axes, their plot between its rows' plotTop and b axis,
// left of it room for the widest label of y; returns the plot and its x
// of b.
function axes(panel, c, { plotTop, axisY }, yTicks, width) {
  const widest = yTicks ? Math.max(...yTicks.labels.map((l) => l.length)) : 1;
  const { left, right: end } = plotOf(width, widest);
  const x = (b) => left + ((b - c.low) / (c.high - c.low)) * (end - left);
  const plot = { left, right: end, plotTop, axisY };
  const bTicks = ticksOf(c.low, c.high);
  const within = bTicks.values.map((b, k) => [b, bTicks.labels[k]]);
  const shown = within.filter(([b]) => b >= c.low && b <= c.high);
  axis(
    panel,
    plot,
    x,
    shown.map(([, label]) => label),
    shown.map(([b]) => b),
  );
  panel.append(
    element('line', { class: 'axis', x1: left, x2: left, y1: plotTop, y2: plot.axisY }),
    element(
      'text',
      { class: 'axis-name y-name', x: left + 6, y: plotTop - 16 },
      axisName('y', yTicks?.exponent ?? 0),
    ),
  );
  return { plot, x };
}

// Where y is a NaN for every b of the case: a note, and the runs on the
// b axis, where it returns they are drawn.
function noCurve(panel, inside, x, plot) {
  const { left, right: end, plotTop, axisY } = plot;
  const note = element(
    'text',
    { class: 'note', x: (left + end) / 2, y: plotTop + plotHeight / 2 },
    'y is a NaN for every b here',
  );
  panel.append(note);
  backed(note);
  return { places: inside.map((s) => [s.index, { x: x(s.bValue), y: axisY - 6 }]), pointAt: null };
}

// The panel's grid and y labels, its curves, a path for each run of
// finite y, and the typed point where it is in this panel; returns where
// each run (one whose y is not finite on the b axis) and the point are.
function curves(panel, i, inside, x, yTicks, plot, given) {
  const { left, right: end, plotTop } = plot;
  const y = (v) => plotTop + (1 - yTicks.at(v)) * plotHeight;
  for (const [k, label] of yTicks.labels.entries()) {
    const at = plotTop + (1 - k / (yTicks.labels.length - 1)) * plotHeight;
    panel.append(
      element('line', { class: 'grid', x1: left, x2: end, y1: at, y2: at }),
      element('text', { class: 'tick y-tick', x: left - 6, y: at + font / 3 }, label),
    );
  }
  for (const run of runsOf(inside, (s) => Number.isFinite(s.yValue))) {
    const d = run.map(
      (s, k) => `${k === 0 ? 'M' : 'L'}${x(s.bValue).toFixed(2)},${y(s.yValue).toFixed(2)}`,
    );
    panel.append(
      element('path', {
        class: 'curve',
        'data-case': i + 1,
        d: d.join(''),
        'data-from': run[0].b,
        'data-to': run.at(-1).b,
      }),
    );
  }
  const places = inside.map((s) => {
    const at = Number.isFinite(s.yValue) ? y(s.yValue) : plot.axisY - 6;
    return [s.index, { x: x(s.bValue), y: at }];
  });
  if (!given.pointShown || given.pointCase !== i) {
    return { places, pointAt: null };
  }
  const at = y(given.pointY);
  const row = at - 10 - font >= plotTop ? at - 10 : at + 10 + font;
  return { places, pointAt: drawPoint(panel, x(given.pointB), at, given.point, plot, row) };
}
