// The picture's layout, as numbers and nothing else: its width, the order
// of its panels, which of them the slider reads and where the slider and
// the caption go, each panel's rows and its plot's ends, and the legend's
// places. No function here touches the page: each takes sizes and
// returns geometry, for any numbers it is given.

import { applies, cases } from './cases.js';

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
export const tickBelow = font + 14;
export const bNameBelow = 2 * font + 24;
// From the picture's right edge to its plots' right ends: room for half of
// the last tick's label inside the typed panel's frame.
export const right = 24;
// The picture is drawn no narrower than a small phone's column, and no
// wider than a wide screen's.
export const narrowest = 280;
export const widest = 4096;

// The width the picture is drawn at in a room of that many CSS pixels.
export function pictureWidth(room) {
  return Number.isFinite(room)
    ? Math.min(widest, Math.max(narrowest, Math.floor(room)))
    : narrowest;
}

// The parts of the picture for day m, in the order drawn: the strip and
// a panel for each case that holds, the typed b's case (typed, -1 for
// none) first where the page is one column (narrow), else after the
// strip. The slider reads the typed case's panel, else the strip; it and
// the caption lie under that part, the first of the parts drawn after
// them (the index of the first of the rest).
export function partsOf(m, typed, narrow) {
  const holds = cases.map((c, i) => i).filter((i) => applies(cases[i], m));
  const typedCase = holds.includes(typed) ? typed : -1;
  const strip = { case: -1 };
  const others = holds.filter((i) => i !== typedCase).map((i) => ({ case: i }));
  if (typedCase < 0) {
    return { parts: [strip, ...others], reads: 0, rest: 1 };
  }
  const first = narrow ? [{ case: typedCase }, strip] : [strip, { case: typedCase }];
  const reads = narrow ? 0 : 1;
  return { parts: [...first, ...others], reads, rest: reads + 1 };
}

// A case's plot, in a picture width wide, left of it room for the widest
// of its labels of y (in characters): its ends.
export function plotOf(width, widestLabel) {
  const characters = Number.isFinite(widestLabel) ? Math.min(Math.max(widestLabel, 1), 40) : 1;
  const left = Math.min(12 + Math.ceil(characters * characterWidth) + 8, width / 2);
  return { left, right: width - right };
}

// The strip's plot, from the picture's left edge.
export const stripPlot = (width) => ({ left: 12, right: width - right });

// Where the slider lies under a plot: as wide as the plot and half its
// thumb (8 px) past each end, so that the thumb's middle is at the
// plot's ends.
export function sliderPlace(plot) {
  return { left: plot.left - 8, width: plot.right - plot.left + 16 };
}

// A case's panel's rows, from top: its heading's first line, its plot's
// top and its b axis, and where it ends; the typed b's a little lower,
// in its frame.
export function caseRows(top, typed) {
  const heading = top + (typed ? 8 : 0);
  const plotTop = heading + line + font + 40;
  const axisY = plotTop + plotHeight;
  const end = axisY + bNameBelow;
  return { heading, plotTop, axisY, bottom: typed ? end + 8 : end };
}

// The strip's rows, from top: the typed point's value, the strip's band
// and its middle, its b axis, and where the ranges of y start.
export function stripRows(top) {
  const valueRow = top + font + 24;
  const stripTop = top + font + 56;
  const axisY = stripTop + stripHeight + 6;
  return {
    valueRow,
    stripTop,
    middle: stripTop + stripHeight / 2,
    axisY,
    ranges: axisY + bNameBelow,
  };
}

// The legend's entries (their names) from top, in rows as the width
// allows: where each entry's swatch starts and its line, and the last
// line.
export function legendPlaces(top, width, names) {
  let x = 12;
  let y = top + font;
  const places = names.map((name) => {
    const wide = 24 + name.length * characterWidth + 16;
    if (x > 12 && x + wide > width - 12) {
      x = 12;
      y += line;
    }
    const place = { x, y };
    x += wide;
    return place;
  });
  return { places, bottom: y };
}

// The slider's height: a finger's where the pointer is coarse.
export const sliderHeight = (coarse) => (coarse ? 44 : 24);
