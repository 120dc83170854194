// The slider's geometry and words, from the picture drawn and nothing
// else: its stops, where a reading stands beside a run, and how a value
// is said. Each returns what it makes and changes nothing it is given.

import { shortNumber } from './axes.js';
import { numberOf } from './report.js';

// The stops of the slider: the runs of the panel it reads (reads, their
// first and last index in samples, each drawn at places[index]), and the
// typed point among them (values, reportOf's), where it is drawn
// (pointAt) and no run has its b.
export function stopsOf(samples, places, reads, pointAt, values) {
  const stops = samples
    .slice(reads.first, reads.last + 1)
    .map(({ b, y }, k) => ({ b, y, place: places[reads.first + k], typed: b === values.b }));
  if (pointAt === null || stops.some((stop) => stop.typed)) {
    return stops;
  }
  const at = stops.findIndex((stop) => numberOf(stop.b) > numberOf(values.b));
  const typed = { b: values.b, y: values.y, place: pointAt, typed: true };
  return at < 0 ? [...stops, typed] : [...stops.slice(0, at), typed, ...stops.slice(at)];
}

// The stop the slider reads: the one it read (read) while there is one,
// else the typed point's; null where there is neither.
export function stopRead(stops, read) {
  if (read !== null && read < stops.length) {
    return read;
  }
  const typed = stops.findIndex((stop) => stop.typed);
  return typed < 0 ? null : typed;
}

// Where a reading width × height stands for a run at place, in a picture
// room wide: beside it, level with it, on the side with more room, or the
// other where it does not fit there; over it where it fits neither.
export function readingPlace(place, width, height, room) {
  const { x, y } = place;
  const sides = [x - 14 - width, x + 14].filter((left) => left >= 0 && left + width <= room);
  const left = x > room / 2 ? sides[0] : sides.at(-1);
  if (left === undefined) {
    return { left: Math.min(Math.max(x - width / 2, 0), room - width), top: y - height - 14 };
  }
  return { left, top: y - height / 2 };
}

// A value as the program wrote it, with its = sign, or in four digits
// when it is too long for the reading's line: the report has it whole.
export function briefly(written) {
  return written.length <= 16 ? `= ${written}` : `≈ ${shortNumber(numberOf(written))}`;
}

// y as a person says it: two decimals, or four digits when it is large.
function valueText(written) {
  const value = numberOf(written);
  return Number.isFinite(value) && Math.abs(value) < 1e6 ? value.toFixed(2) : shortNumber(value);
}

// What the slider says (its value text) and the reading shows (text) at
// a stop.
export function stopWords(stop) {
  const typed = stop.typed ? ', the typed b' : '';
  return {
    said: `b = ${shortNumber(numberOf(stop.b))}, y = ${valueText(stop.y)}${typed}`,
    text: `b ${briefly(stop.b)}, y ${briefly(stop.y)}${typed}`,
  };
}

// What they say before the slider is moved, where the typed b (values',
// reportOf's) is not drawn.
export function nothingWords(values) {
  const said =
    values.b === null ? 'No b is typed yet' : `The typed b ${briefly(values.b)} is not drawn`;
  return { said, text: `${said}: move the slider to read a run.` };
}
