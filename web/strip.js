// The strip over the whole range of b: where each case applies, where y
// is 0 and where it is a NaN, each case's range of y, and the legend.

import { shortNumber } from './axes.js';
import { applies, caseOf, cases, range } from './cases.js';
import { axis, drawPoint, element, heading, runsOf } from './drawing.js';
import { gap, line, sliderPlace, stripHeight, stripPlot, stripRows } from './layout.js';
import { legend } from './legend.js';

// What the strip says of a case's y: its range over the runs, or that it
// is a NaN.
export function rangeText(yValues) {
  const finite = yValues.filter(Number.isFinite);
  if (finite.length === 0) {
    return 'y is a NaN';
  }
  const low = shortNumber(Math.min(...finite));
  const high = shortNumber(Math.max(...finite));
  const span = low === high ? `y = ${low}` : `y from ${low} to ${high}`;
  return finite.length < yValues.length ? `${span}, else a NaN` : span;
}

// The strip, from top. Returns where it ends, and where it draws each
// run outside the cases and the typed point where it has no panel.
// There, the slider reads the strip's runs (reads, their first and last
// index), and its band (slider) is left under the strip's axis.
export function strip(svg, top, given) {
  const { width, numbers, marked, pointB } = given;
  const panel = element('g', { class: 'panel' });
  svg.append(panel);
  const plot = stripPlot(width);
  const x = (b) =>
    plot.left + ((b - range.low) / (range.high - range.low)) * (plot.right - plot.left);
  heading(panel, top, [`The cases for ${range.low} ≤ b ≤ ${range.high}, y = 0 elsewhere`]);
  // A row for the typed point's value, when it is drawn here, between
  // the heading and the cases' numbers.
  const { valueRow, stripTop, middle, axisY } = stripRows(top);
  bands(panel, given.m, x, stripTop);
  const places = marks(panel, given, x, middle);
  if (marked) {
    const d = `M${x(pointB)},${stripTop - 4}V${stripTop + stripHeight + 4}`;
    panel.append(element('path', { class: 'typed-mark', 'data-mark': 'typed', d }));
  }
  axis(panel, { ...plot, axisY }, x, [0, 10, 20, 30, 40].map(String));
  const shown = given.pointShown && given.pointCase < 0;
  const pointAt = shown ? drawPoint(panel, x(pointB), middle, given.point, plot, valueRow) : null;
  top = stripRows(top).ranges;
  // The slider reads the strip's runs, but where the typed b has a panel.
  const reads = given.pointCase < 0 ? { first: 0, last: numbers.length - 1 } : null;
  const slider = reads && { ...sliderPlace(plot), top: top + 8, height: given.sizes.slider };
  if (slider?.height > 0) {
    top = slider.top + slider.height;
  }
  top = legend(svg, ranges(panel, top, given) + 12, width, marked);
  return { bottom: top + gap, places, reads, pointAt, slider };
}

// The bands where each case applies, with their numbers over them.
function bands(panel, m, x, stripTop) {
  for (const [i, c] of cases.entries()) {
    if (applies(c, m)) {
      const middle = (x(c.low) + x(c.high)) / 2;
      panel.append(
        element('rect', {
          class: 'interval',
          'data-band': i + 1,
          'data-low': c.low,
          'data-high': c.high,
          x: x(c.low),
          y: stripTop,
          width: x(c.high) - x(c.low),
          height: stripHeight,
        }),
        element('text', { class: 'case-number', x: middle, y: stripTop - 8 }, String(i + 1)),
      );
    }
  }
}

// The runs where no case holds and y is 0, the runs where y is a NaN;
// returns where each run outside the cases is, on the strip's middle
// line, by its index.
function marks(panel, { m, numbers }, x, middle) {
  for (const run of runsOf(numbers, (s) => s.yValue === 0 && caseOf(m, s.bValue) < 0)) {
    const d = `M${x(run[0].bValue)},${middle}H${x(run.at(-1).bValue)}`;
    panel.append(element('path', { class: 'zero', d }));
  }
  for (const run of runsOf(numbers, (s) => !Number.isFinite(s.yValue))) {
    const from = x(run[0].bValue) - 2;
    const to = x(run.at(-1).bValue) + 2;
    panel.append(
      element('rect', { class: 'nan', x: from, y: middle - 4, width: to - from, height: 8 }),
    );
  }
  return numbers
    .filter((s) => caseOf(m, s.bValue) < 0)
    .map((s) => [s.index, { x: x(s.bValue), y: middle }]);
}

// Each case's range of y, a line each, from top; returns where they end.
function ranges(panel, top, { m, numbers }) {
  for (const [i, c] of cases.entries()) {
    if (applies(c, m)) {
      const inside = numbers.filter((s) => c.low < s.bValue && s.bValue < c.high);
      top += line;
      const text = `${i + 1}: ${rangeText(inside.map((s) => s.yValue))}`;
      panel.append(element('text', { class: 'range', 'data-case': i + 1, x: 12, y: top }, text));
    }
  }
  return top;
}
