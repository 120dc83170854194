// The picture of y against b for one day m, each point a run of the program
// itself, so that it shows what the program reports: the cases' intervals
// of b marked and labelled, the typed point, a NaN as a gap. Every text is
// set as text, never as markup.

const svgNamespace = 'http://www.w3.org/2000/svg';

// The cases of y(m, b), as the program's manual gives them; outside them
// y is 0. Each bound is excluded.
const cases = [
  { low: 5, high: 9, formula: 'cos(m)·(b⁵/3 + m)', applies: (m) => m < 10 },
  { low: 10, high: 20, formula: '(m/b)^0.2', applies: () => true },
  { low: 25, high: 35, formula: 'm³ + b²', applies: () => true },
];

export const range = { low: 0, high: 40, step: 0.1 };

// The numbers of a report: its day, b and y, as the program wrote them.
export function reportValues(text) {
  const lines = text.split('\n');
  const day = /^Day\(m\) (-?[0-9]+)$/.exec(lines[1] ?? '');
  const real = /^Real number \(b\) (\S+)$/.exec(lines[2] ?? '');
  const y = /^y\(m, b\) = (\S+)$/.exec(lines[3] ?? '');
  if (!day || !real || !y) {
    return null;
  }
  return { m: Number(day[1]), b: real[1], y: y[1] };
}

// A figure of the report as a number: NaN for nan and -nan.
function numberOf(figure) {
  return figure.endsWith('nan') ? NaN : Number(figure.replace('inf', 'Infinity'));
}

// Runs the program for each b of the range, for the day m.
export function sample(run, m) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
  const samples = [];
  const count = Math.round((range.high - range.low) / range.step);
  for (let i = 0; i <= count; ++i) {
    const b = (range.low + i * range.step).toFixed(1);
    const result = run(encoder.encode(`m\n${m}\n${b}\n`));
    const values = reportValues(decoder.decode(result.output));
    samples.push({ b: numberOf(values.b), y: numberOf(values.y) });
  }
  return samples;
}

function element(name, attributes = {}, text = null) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== null) {
    node.textContent = text;
  }
  return node;
}

// Draws into svg (its viewBox 0 0 640 360) the samples of day m and the
// typed point, whose b and y are the report's figures.
export function draw(svg, m, samples, point) {
  const width = 640;
  const height = 360;
  const left = 84;
  const right = 20;
  const top = 40;
  const bottom = 40;
  const pointB = numberOf(point.b);
  const pointY = numberOf(point.y);
  const pointShown = pointB >= range.low && pointB <= range.high && Number.isFinite(pointY);
  const ys = samples.map((s) => s.y).filter(Number.isFinite);
  if (pointShown) {
    ys.push(pointY);
  }
  let low = Math.min(0, ...ys);
  let high = Math.max(0, ...ys);
  if (low === high) {
    low -= 1;
    high += 1;
  }
  const x = (b) => left + ((b - range.low) / (range.high - range.low)) * (width - left - right);
  const y = (v) => top + ((high - v) / (high - low)) * (height - top - bottom);

  svg.replaceChildren();
  svg.append(element('title', {}, `y(m, b) against b for m = ${m}`));
  for (const c of cases) {
    if (!c.applies(m)) {
      continue;
    }
    const band = element('rect', {
      class: 'interval',
      'data-low': c.low,
      'data-high': c.high,
      x: x(c.low),
      y: top,
      width: x(c.high) - x(c.low),
      height: height - top - bottom,
    });
    band.append(element('title', {}, `${c.low} < b < ${c.high}: y = ${c.formula}`));
    svg.append(band);
    svg.append(element('text', { class: 'formula', x: (x(c.low) + x(c.high)) / 2, y: top - 8 },
      c.formula));
  }

  // Axes: b along the zero line's level, with a tick every 5; y's bounds.
  svg.append(element('line', { class: 'axis', x1: left, x2: width - right, y1: y(0), y2: y(0) }));
  svg.append(element('line', { class: 'axis', x1: left, x2: left, y1: top, y2: height - bottom }));
  for (let b = range.low; b <= range.high; b += 5) {
    svg.append(element('text', { class: 'tick', x: x(b), y: height - bottom + 18 }, String(b)));
  }
  svg.append(element('text', { class: 'tick y-tick', x: left - 6, y: y(high) + 4 },
    high.toPrecision(4)));
  svg.append(element('text', { class: 'tick y-tick', x: left - 6, y: y(low) + 4 },
    low.toPrecision(4)));
  svg.append(element('text', { class: 'label', x: width - right, y: height - 6 }, 'b'));

  // The curve, one path for each run of samples between NaNs, lifted
  // where b passes from one case to another, so that no jump is drawn.
  const caseOf = (b) => cases.findIndex((c) => c.applies(m) && c.low < b && b < c.high);
  let run = [];
  const finish = () => {
    if (run.length > 0) {
      const d = run.map((s, i) => {
        const move = i === 0 || caseOf(s.b) !== caseOf(run[i - 1].b);
        return `${move ? 'M' : 'L'}${x(s.b).toFixed(2)},${y(s.y).toFixed(2)}`;
      });
      svg.append(element('path', {
        class: 'curve',
        d: d.join(''),
        'data-from': run[0].b,
        'data-to': run[run.length - 1].b,
      }));
    }
    run = [];
  };
  for (const s of samples) {
    if (Number.isFinite(s.y)) {
      run.push(s);
    } else {
      finish();
    }
  }
  finish();

  if (pointShown) {
    const dot = element('circle', {
      id: 'point', r: 5, cx: x(pointB), cy: y(pointY), 'data-b': point.b, 'data-y': point.y,
    });
    dot.append(element('title', {}, `The typed point: b = ${point.b}, y = ${point.y}`));
    svg.append(dot);
  }
  return pointShown;
}
