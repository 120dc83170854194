// The legend under the strip: a swatch and a name for each kind of mark.

import { element } from './drawing.js';
import { font, legendPlaces } from './layout.js';

const entries = [
  ['band', 'where a case holds'],
  ['curve', 'y, a run each 0.1 of b'],
  ['zero', 'y = 0'],
  ['nan', 'y is a NaN'],
];

const swatches = {
  band: (x, middle) =>
    element('rect', { class: 'swatch-band', x, y: middle - 6, width: 18, height: 12 }),
  curve: (x, middle) => element('path', { class: 'swatch-curve', d: `M${x},${middle}h18` }),
  zero: (x, middle) => element('path', { class: 'swatch-zero', d: `M${x},${middle}h18` }),
  nan: (x, middle) =>
    element('rect', { class: 'swatch-nan', x, y: middle - 4, width: 18, height: 8 }),
  typed: (x, middle) => element('path', { class: 'swatch-typed', d: `M${x + 9},${middle - 7}v14` }),
};

// The legend, from top, laid in rows as the width allows, the typed b's
// mark named where it is drawn; returns where the line after it is.
export function legend(svg, top, width, marked) {
  const group = element('g', { class: 'legend', 'data-legend': '' });
  svg.append(group);
  const shown = marked ? [...entries, ['typed', 'the typed b']] : entries;
  const { places, bottom } = legendPlaces(
    top,
    width,
    shown.map(([, name]) => name),
  );
  for (const [k, [kind, name]] of shown.entries()) {
    const { x, y } = places[k];
    group.append(swatches[kind](x, y - font / 3), element('text', { x: x + 24, y }, name));
  }
  return bottom;
}
