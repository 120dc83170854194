// The picture of y against b for one day m, each point a run of the program
// itself, so that it shows what the program reports. Each case has its own
// panel (panel.js) and its own y axis, so that a case of small values is
// not flattened by one of large values; a strip over the whole range of b
// (strip.js) shows where each case applies, where y is 0 and where it is a
// NaN. The picture is laid out for the width it has, one unit of the SVG
// to one CSS pixel.

import { caseOf, range } from './cases.js';
import { element } from './drawing.js';
import { gap, line, partsOf } from './layout.js';
import { casePanel } from './panel.js';
import { numberOf } from './report.js';
import { strip } from './strip.js';

// What the parts of the picture draw from: the samples as numbers, the
// typed point and its case, the width and the sizes of what the page
// lays in it.
function givenOf(width, m, samples, point, sizes) {
  const pointB = point.b === null ? NaN : numberOf(point.b);
  const pointY = point.y === null ? NaN : numberOf(point.y);
  const marked = pointB >= range.low && pointB <= range.high;
  return {
    m,
    width,
    sizes,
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

// Where svg ends with its parts drawn to top: its size set.
function sized(svg, width, top) {
  const height = Math.max(0, Math.ceil(top - gap + 4));
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(height));
}

// Draws into svg, width CSS pixels wide, the samples of day m (each
// { b, y } as the program wrote them) and the typed point, whose b and y
// are as the report wrote them (null while the program waits for b).
// options: narrow puts the typed b's panel before the strip (layout.js's
// partsOf); slider is the height of the slider's band, left under the
// panel it reads (the typed b's, else the strip); title is lines drawn
// first, for the picture as a file; rest, another svg, takes the parts
// after the slider's, so that the page lays the caption between them.
// Returns where each sample is drawn (places, and in which svg: part, 0
// or 1), for the page to read them off; whether the typed b is marked
// and its point shown, and where; the samples of the panel the slider
// reads (reads, first and last index) and where its band is (slider).
export function draw(svg, width, m, samples, point, options = {}) {
  const { narrow = false, slider = 0, title = [], rest = svg } = options;
  const given = givenOf(width, m, samples, point, { slider });
  const layout = partsOf(m, given.pointCase, narrow);
  svg.replaceChildren();
  rest.replaceChildren();
  svg.append(element('title', {}, `y(m, b) against b for m = ${m}`));
  let top = 0;
  for (const text of title) {
    top += line;
    svg.append(element('text', { class: 'heading title', x: 12, y: top }, text));
  }
  if (top > 0) {
    top += 12;
  }
  // Each svg sized to its parts, the gap after its last left out.
  const ends = [top, 0];
  const drawn = layout.parts.map((part, k) => {
    const into = k < layout.rest ? 0 : 1;
    const parent = into === 0 ? svg : rest;
    const from = rest === svg ? ends[0] : ends[into];
    const made =
      part.case < 0 ? strip(parent, from, given) : casePanel(parent, from, part.case, given);
    ends[rest === svg ? 0 : into] = made.bottom + (part.case < 0 ? 0 : gap);
    return { ...made, part: rest === svg ? 0 : into };
  });
  sized(svg, width, ends[0]);
  if (rest !== svg) {
    sized(rest, width, ends[1]);
  }
  const places = new Array(samples.length);
  for (const { places: placed, part } of drawn) {
    for (const [index, place] of placed) {
      places[index] = { ...place, part };
    }
  }
  const { pointShown, marked } = given;
  const read = drawn[layout.reads];
  const pointAt = drawn.find((made) => made.pointAt !== null)?.pointAt ?? null;
  return { places, pointShown, marked, pointAt, reads: read.reads, slider: read.slider };
}
