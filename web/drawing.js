// What every part of the picture is drawn with: its elements, the sizes
// its layout is made of, a panel's heading and b axis, and the typed
// point with its value. Every text is set as text, never as markup.

import { shortNumber } from './axes.js';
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

// The sizes, in CSS pixels, the layout is made of; the text's size is the
// style sheet's, 14 px.
export const font = 14;
export const characterWidth = 0.62 * font;
export const gap = 28;
export const plotHeight = 150;
export const stripHeight = 26;
export const line = font + 10;
// How far below its axis the labels of b's ticks are set, and below them
// its name: apart enough for the lowest label of y, in every browser.
const tickBelow = font + 14;
export const bNameBelow = 2 * font + 24;
// From the picture's right edge to its plots' right ends: room for half of
// the last tick's label inside the typed panel's frame.
export const right = 24;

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

// The bands the page lays its slider and its caption over, each an
// unseen rect named for what lies over it, which the page finds where
// the picture is laid out: the slider's under the plot it reads, from
// top, as wide as the plot and half the slider's thumb (8 px) past each
// end, so that the thumb's middle is at the plot's ends; the caption's
// across the picture. Each returns where the band ends, or where the
// panel goes on without one (none past top).
export function sliderBand(svg, top, plot, height, none) {
  if (height === 0) {
    return top + none;
  }
  const band = { x: plot.left - 8, y: top + 8, width: plot.right - plot.left + 16, height };
  svg.append(element('rect', { class: 'band', 'data-band-for': 'slider', ...band }));
  return top + height + 8;
}

export function captionBand(svg, top, width, height) {
  if (height === 0) {
    return top;
  }
  const band = { x: 0, y: top + 12, width, height };
  svg.append(element('rect', { class: 'band', 'data-band-for': 'caption', ...band }));
  return top + 12 + height;
}
