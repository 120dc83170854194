// The picture and its runs as files of their own, for the page's links:
// the picture as SVG, drawn again with a title and its style, and the
// runs as a table (CSV).

import { shortNumber } from './axes.js';
import { element, svgNamespace } from './drawing.js';
import { characterWidth } from './layout.js';
import { draw } from './picture.js';
import { numberOf } from './report.js';

// The runs as a table: b and y as the program wrote them, a row for each.
export function tableOf(samples) {
  return ['b,y', ...samples.map((s) => `${s.b},${s.y}`)].join('\n') + '\n';
}

// A saved file's name, of the run's m and b (as the report writes b, its
// trailing zeros left out), or of m alone while b is not typed.
export function fileName({ m, b }, kind) {
  const typed = b === null ? '' : `-b${b.replace(/\.?0+$/, '')}`;
  return `piecewise-m${m}${typed}.${kind}`;
}

// The title of the picture as a file: the report's month line, and a
// line each for m and b, and y, as the report writes them, or short where
// a line would not fit the width.
export function fileTitle({ monthLine, m, b, y }, width) {
  const fits = (text) => text.length * characterWidth <= width - 24;
  const either = (long, short) => (fits(long) ? long : short);
  const value = (name, written) =>
    either(`${name} = ${written}`, `${name} ≈ ${shortNumber(numberOf(written))}`);
  // The month is at most 19 bytes: its line fits.
  const lines = [monthLine];
  if (b === null) {
    return [...lines, `m = ${m}, b not typed yet`];
  }
  const both = `m = ${m}, b = ${b}`;
  return [...lines, fits(both) ? both : `m = ${m}, ${value('b', b)}`, value('y(m, b)', y)];
}

// The rules of the page's style sheets that the picture's elements match,
// their colours the light scheme's: the style of the picture as a file.
function pictureStyle(svg, drawn) {
  const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
  const matching = rules.filter(
    (rule) =>
      rule instanceof CSSStyleRule &&
      rule.selectorText !== ':root' &&
      (svg.matches(rule.selectorText) || svg.querySelector(rule.selectorText) !== null),
  );
  const root = rules.find((rule) => rule instanceof CSSStyleRule && rule.selectorText === ':root');
  const colours = [...root.style]
    .filter((name) => name.startsWith('--'))
    .map((name) => `${name}: ${root.style.getPropertyValue(name).trim()};`);
  const fonts = `font-family: ${getComputedStyle(drawn).fontFamily};`;
  return [`svg { ${colours.join(' ')} ${fonts} }`, ...matching.map((r) => r.cssText)].join('\n');
}

// The picture as a file of its own: drawn again, with title (its lines)
// over it and no band for the page's slider, in a style
// element of the page's rules and on the light scheme's background, as
// the page's style sheet does not go with it.
function svgFileOf(svg, width, m, samples, point, title) {
  const copy = element('svg', { class: 'unseen', 'aria-hidden': 'true' });
  svg.after(copy);
  draw(copy, width, m, samples, point, { title });
  copy.remove();
  copy.removeAttribute('class');
  copy.removeAttribute('aria-hidden');
  copy.setAttribute('xmlns', svgNamespace);
  copy.prepend(element('style', {}, pictureStyle(copy, svg)));
  copy
    .querySelector('style')
    .after(element('rect', { class: 'label-back', width: '100%', height: '100%' }));
  return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(copy)}\n`;
}

// The page's links to the picture and its runs as files (links.svg and
// links.csv), made from the picture shown (render.js's, of the page's
// svg) when a link is followed or its menu opened, not at each key.
export function saving(links, svg, shown) {
  const files = {
    svg: ({ values, samples, width, m }) => {
      const point = values.b === null ? { b: null, y: null } : values;
      const file = svgFileOf(svg, width, m, samples, point, fileTitle(values, width));
      return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(file)}`;
    },
    csv: ({ samples }) => `data:text/csv;charset=utf-8,${encodeURIComponent(tableOf(samples))}`,
  };
  for (const [kind, link] of Object.entries(links)) {
    for (const event of ['click', 'auxclick', 'contextmenu']) {
      link.addEventListener(event, () => {
        const picture = shown();
        link.download = fileName(picture.values, kind);
        link.href = files[kind](picture);
      });
    }
  }
}
