// The picture of y against b for one day m, each point a run of the program
// itself, so that it shows what the program reports. Each case has its own
// panel (panel.js) and its own y axis, so that a case of small values is
// not flattened by one of large values; a strip over the whole range of b
// (strip.js) shows where each case applies, where y is 0 and where it is a
// NaN. The picture is laid out for the width it has, one unit of the SVG
// to one CSS pixel.

import { applies, caseOf, cases, range } from './cases.js';
import { element, gap, line } from './drawing.js';
import { casePanel } from './panel.js';
import { numberOf } from './report.js';
import { strip } from './strip.js';

// What the parts of the picture draw from: the samples as numbers, the
// typed point and its case, the width and the room the page asks for.
function givenOf(width, m, samples, point, room) {
  const pointB = point.b === null ? NaN : numberOf(point.b);
  const pointY = point.y === null ? NaN : numberOf(point.y);
  const marked = pointB >= range.low && pointB <= range.high;
  return {
    m,
    width,
    room: { slider: 0, caption: 0, narrow: false, title: [], ...room },
    numbers: samples.map((s, index) => ({
      ...s,
      index,
      bValue: numberOf(s.b),
      yValue: numberOf(s.y),
    })),
    point,
    pointB,
    pointY,
    pointCase: marked ? caseOf(m, pointB) : -1,
    marked,
    pointShown: marked && Number.isFinite(pointY),
  };
}

// Draws into svg, width CSS pixels wide, the samples of day m (each
// { b, y } as the program wrote them) and the typed point, whose b and y
// are as the report wrote them (null while the program waits for b).
// room says what the page lays over the picture, each an empty band of
// its height (drawing.js's sliderBand and captionBand): slider, under the
// panel it reads (the typed b's, else the strip), and caption, under that
// panel; narrow puts the typed b's panel before the strip; title is lines
// drawn first, for the picture as a file. Returns where each sample is
// drawn, for the page to read them off; whether the typed b is marked and
// its point shown, and where; and the samples of the panel the slider
// reads (first and last index).
export function draw(svg, width, m, samples, point, room = {}) {
  const given = givenOf(width, m, samples, point, room);
  svg.replaceChildren();
  svg.append(element('title', {}, `y(m, b) against b for m = ${m}`));
  let top = 0;
  for (const text of given.room.title) {
    top += line;
    svg.append(element('text', { class: 'heading title', x: 12, y: top }, text));
  }
  if (top > 0) {
    top += 12;
  }
  const typed = given.pointCase;
  const others = cases.map((_, i) => i).filter((i) => applies(cases[i], m) && i !== typed);
  const parts = [];
  const add = (part) => {
    parts.push(part);
    return part.bottom;
  };
  if (typed >= 0 && given.room.narrow) {
    top = add(casePanel(svg, top, typed, given)) + gap;
  }
  top = add(strip(svg, top, given));
  if (typed >= 0 && !given.room.narrow) {
    top = add(casePanel(svg, top, typed, given)) + gap;
  }
  for (const i of others) {
    top = add(casePanel(svg, top, i, given)) + gap;
  }
  const height = Math.ceil(top - gap + 4);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(height));
  const places = new Array(samples.length);
  for (const [index, place] of parts.flatMap((part) => part.places)) {
    places[index] = place;
  }
  const { pointShown, marked } = given;
  const pointAt = parts.find((part) => part.pointAt !== null)?.pointAt ?? null;
  const reads = parts.find((part) => part.reads !== null)?.reads ?? null;
  return { places, pointShown, marked, pointAt, reads };
}
