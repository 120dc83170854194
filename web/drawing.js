// What every part of the picture is drawn with: its elements, a panel's
// heading and b axis, and the typed point with its value, at the sizes
// of layout.js. Every text is set as text, never as markup.

import { shortNumber } from './axes.js';
import { bNameBelow, characterWidth, font, line, tickBelow } from './layout.js';
import { numberOf } from './report.js';

export const svgNamespace = 'http://www.w3.org/2000/svg';

export function element(name, attributes = {}, text = null) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== null) {
    node.textContent = text;
  }
  return node;
}

// A text's width as drawn, or as estimated where the browser has not laid
// it out yet.
const widthOf = (text) =>
  Math.max(text.getComputedTextLength(), text.textContent.length * characterWidth);

// A panel's heading, a line for each text, so that each fits a phone;
// returns where the line after the heading's last is.
export function heading(panel, top, lines) {
  for (const [k, text] of lines.entries()) {
    panel.append(element('text', { class: 'heading', x: 12, y: top + font + k * line }, text));
  }
  return top + (lines.length - 1) * line;
}

// The runs of consecutive samples for which keep holds.
export function runsOf(samples, keep) {
  const runs = [];
  let run = [];
  for (const s of samples) {
    if (keep(s)) {
      run.push(s);
    } else if (run.length > 0) {
      runs.push(run);
      run = [];
    }
  }
  if (run.length > 0) {
    runs.push(run);
  }
  return runs;
}

// A b axis: its line, the labels of its ticks and its name.
export function axis(panel, plot, x, labels, values = labels.map(Number)) {
  const { left, right: end, axisY } = plot;
  panel.append(element('line', { class: 'axis', x1: left, x2: end, y1: axisY, y2: axisY }));
  for (const [k, b] of values.entries()) {
    panel.append(element('text', { class: 'tick', x: x(b), y: axisY + tickBelow }, labels[k]));
  }
  panel.append(element('text', { class: 'axis-name', x: end, y: axisY + bNameBelow }, 'b'));
}

// A text inside a plot on a box of the background, as a line may pass
// between its letters, where its halo is not.
export function backed(text) {
  const box = text.getBBox();
  text.before(
    element('rect', {
      class: 'label-back',
      x: box.x - 2,
      y: box.y,
      width: box.width + 4,
      height: box.height,
    }),
  );
}

// The typed point, and its value on the row at y, beside the point and
// kept between the plot's left and right, as wide as it is drawn: its y
// alone where both do not fit, and y short where even that does not.
// Returns where the point is.
export function drawPoint(parent, cx, cy, point, plot, y) {
  parent.append(
    element('circle', {
      id: 'point',
      'data-mark': 'typed',
      r: 5,
      cx,
      cy,
      'data-b': point.b,
      'data-y': point.y,
    }),
  );
  const value = element('text', { class: 'point-value', y }, `(${point.b}, ${point.y})`);
  parent.append(value);
  // Kept clear of the axis's labels by its halo's width and more.
  const inset = 4;
  const room = plot.right - plot.left - 2 * inset;
  for (const text of [`y = ${point.y}`, `y ≈ ${shortNumber(numberOf(point.y))}`]) {
    if (widthOf(value) > room) {
      value.textContent = text;
    }
  }
  const textWidth = widthOf(value);
  value.setAttribute(
    'x',
    String(
      Math.max(Math.min(cx - textWidth / 2, plot.right - inset - textWidth), plot.left + inset),
    ),
  );
  backed(value);
  return { x: cx, y: cy };
}
