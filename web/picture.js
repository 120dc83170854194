// The picture of y against b for one day m, each point a run of the program
// itself, so that it shows what the program reports. Each case has its own
// panel and its own y axis, so that a case of small values is not flattened
// by one of large values; a strip over the whole range of b shows where
// each case applies, where y is 0 and where it is a NaN. Every text is set
// as text, never as markup, and drawn at its own size: the picture is laid
// out for the width it has, one unit of the SVG to one CSS pixel.

const svgNamespace = 'http://www.w3.org/2000/svg';

// The cases of y(m, b), as the program's manual gives them; outside them
// y is 0. Each bound is excluded.
export const cases = [
  { low: 5, high: 9, formula: 'cos(m)·(b⁵/3 + m)', applies: (m) => m < 10 },
  { low: 10, high: 20, formula: '(m/b)^0.2', applies: () => true },
  { low: 25, high: 35, formula: 'm³ + b²', applies: () => true },
];

export const range = { low: 0, high: 40, step: 0.1 };

// The values of b that the picture's runs are made for, as typed.
export function sampledBs() {
  const count = Math.round((range.high - range.low) / range.step);
  return Array.from({ length: count + 1 }, (_, i) => (range.low + i * range.step).toFixed(1));
}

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

// A number as the report writes it, as a number: NaN for nan and -nan.
export function numberOf(written) {
  return written.endsWith('nan') ? NaN : Number(written.replace('inf', 'Infinity'));
}

// Runs the program for each b given, for the day m: each sample with the
// b and y as the program wrote them.
export function sample(run, m, bs) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
  return bs.map((typed) => {
    const values = reportValues(decoder.decode(run(encoder.encode(`m\n${m}\n${typed}\n`)).output));
    return { b: values.b, y: values.y };
  });
}

// Between 3 and 7 round values (1, 2 or 5 times a power of ten apart)
// from at most low to at least high, and the one format they share.
export function ticksOf(low, high) {
  if (!(high > low)) {
    const pad = Math.max(Math.abs(low) * 0.05, 1);
    return ticksOf(low - pad, high + pad);
  }
  let power = 10 ** Math.floor(Math.log10((high - low) / 4));
  for (;;) {
    for (const factor of [1, 2, 5]) {
      const step = factor * power;
      const first = Math.floor(low / step);
      const last = Math.ceil(high / step);
      if (last - first + 1 <= 7) {
        const values = [];
        for (let k = first; k <= last; ++k) {
          values.push(k * step);
        }
        return { values, step, labels: labelsOf(values, step) };
      }
    }
    power *= 10;
  }
}

function labelsOf(values, step) {
  const largest = Math.max(...values.map(Math.abs));
  if (largest >= 1e6) {
    const digits = Math.max(0, Math.floor(Math.log10(largest)) - Math.floor(Math.log10(step)));
    return values.map((v) => v.toExponential(digits));
  }
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return values.map((v) => v.toFixed(decimals));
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

// The sizes, in CSS pixels, the layout is made of; the text's size is the
// style sheet's, 14 px.
const font = 14;
const characterWidth = 0.62 * font;
const gap = 28;
const plotHeight = 150;
const stripHeight = 26;
// How far below its axis the labels of b's ticks are set, and below them
// its name: apart enough for the lowest label of y, in every browser.
const tickBelow = font + 14;
const bNameBelow = 2 * font + 24;

const caseOf = (m, b) => cases.findIndex((c) => c.applies(m) && c.low < b && b < c.high);

// A panel's heading, a line for each text, so that each fits a phone;
// returns where the line after the heading's last is.
function heading(panel, top, lines) {
  for (const [k, line] of lines.entries()) {
    panel.append(
      element('text', { class: 'heading', x: 12, y: top + font + k * (font + 6) }, line),
    );
  }
  return top + (lines.length - 1) * (font + 6);
}

// The runs of consecutive samples for which keep holds.
function runsOf(samples, keep) {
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

// Draws into svg, width CSS pixels wide, the samples of day m (each
// { b, y } as the program wrote them) and the typed point, whose b and y
// are as the report wrote them. Returns where each sample is drawn, for the
// page to read them off, and whether the point is drawn.
export function draw(svg, width, m, samples, point) {
  const numbers = samples.map((s, index) => ({
    ...s,
    index,
    bValue: numberOf(s.b),
    yValue: numberOf(s.y),
  }));
  const pointB = numberOf(point.b);
  const pointY = numberOf(point.y);
  const pointCase = caseOf(m, pointB);
  const pointShown = pointB >= range.low && pointB <= range.high && Number.isFinite(pointY);
  const places = new Array(samples.length);
  svg.replaceChildren();
  svg.append(element('title', {}, `y(m, b) against b for m = ${m}`));
  let top = 0;
  const right = 12;

  // The strip: where each case applies, where y is 0, where it is a NaN.
  {
    const panel = element('g', { class: 'panel' });
    svg.append(panel);
    const left = 12;
    const x = (b) => left + ((b - range.low) / (range.high - range.low)) * (width - left - right);
    top = heading(panel, top, ['The cases for 0 ≤ b ≤ 40', 'and y = 0 elsewhere']);
    // A row for the typed point's value, when it is drawn here, between
    // the heading and the cases' numbers.
    const valueRow = top + font + 22;
    const stripTop = top + font + 50;
    const middle = stripTop + stripHeight / 2;
    for (const [i, c] of cases.entries()) {
      if (!c.applies(m)) {
        continue;
      }
      panel.append(
        element('rect', {
          class: 'interval',
          'data-low': c.low,
          'data-high': c.high,
          x: x(c.low),
          y: stripTop,
          width: x(c.high) - x(c.low),
          height: stripHeight,
        }),
      );
      panel.append(
        element(
          'text',
          { class: 'case-number', x: (x(c.low) + x(c.high)) / 2, y: stripTop - 8 },
          String(i + 1),
        ),
      );
    }
    for (const run of runsOf(numbers, (s) => s.yValue === 0 && caseOf(m, s.bValue) < 0)) {
      panel.append(
        element('path', {
          class: 'zero',
          d: `M${x(run[0].bValue)},${middle}H${x(run[run.length - 1].bValue)}`,
        }),
      );
    }
    for (const run of runsOf(numbers, (s) => !Number.isFinite(s.yValue))) {
      const from = x(run[0].bValue) - 2;
      const to = x(run[run.length - 1].bValue) + 2;
      panel.append(
        element('rect', {
          class: 'nan',
          x: from,
          y: middle - 4,
          width: to - from,
          height: 8,
        }),
      );
    }
    for (const s of numbers) {
      if (caseOf(m, s.bValue) < 0) {
        places[s.index] = { x: x(s.bValue), y: middle };
      }
    }
    const axisY = stripTop + stripHeight + 6;
    panel.append(
      element('line', { class: 'axis', x1: left, x2: width - right, y1: axisY, y2: axisY }),
    );
    for (const b of [0, 10, 20, 30, 40]) {
      panel.append(element('text', { class: 'tick', x: x(b), y: axisY + tickBelow }, String(b)));
    }
    panel.append(
      element('text', { class: 'axis-name', x: width - right, y: axisY + bNameBelow }, 'b'),
    );
    if (pointShown && pointCase < 0) {
      drawPoint(panel, x(pointB), middle, point, { left, right: width - right }, valueRow);
    }
    top = axisY + bNameBelow + gap;
  }

  // A panel for each case that applies: its curve at its own scale.
  for (const [i, c] of cases.entries()) {
    if (!c.applies(m)) {
      continue;
    }
    const panel = element('g', { class: 'panel', 'data-case': i + 1 });
    svg.append(panel);
    const inside = numbers.filter((s) => c.low < s.bValue && s.bValue < c.high);
    const finite = inside.filter((s) => Number.isFinite(s.yValue)).map((s) => s.yValue);
    if (pointShown && pointCase === i) {
      finite.push(pointY);
    }
    top = heading(panel, top, [`Case ${i + 1}: ${c.low} < b < ${c.high}`, `y = ${c.formula}`]);
    const plotTop = top + font + 36;
    const yTicks = finite.length > 0 ? ticksOf(Math.min(...finite), Math.max(...finite)) : null;
    const widest = yTicks ? Math.max(...yTicks.labels.map((l) => l.length)) : 1;
    const left = 12 + Math.ceil(widest * characterWidth) + 8;
    const bTicks = ticksOf(c.low, c.high);
    const x = (b) => left + ((b - c.low) / (c.high - c.low)) * (width - left - right);
    const axisY = plotTop + plotHeight;
    panel.append(
      element('line', { class: 'axis', x1: left, x2: width - right, y1: axisY, y2: axisY }),
    );
    panel.append(element('line', { class: 'axis', x1: left, x2: left, y1: plotTop, y2: axisY }));
    for (const [k, b] of bTicks.values.entries()) {
      if (b >= c.low && b <= c.high) {
        panel.append(
          element('text', { class: 'tick', x: x(b), y: axisY + tickBelow }, bTicks.labels[k]),
        );
      }
    }
    panel.append(
      element('text', { class: 'axis-name', x: width - right, y: axisY + bNameBelow }, 'b'),
    );
    panel.append(element('text', { class: 'axis-name y-name', x: left - 8, y: plotTop - 16 }, 'y'));
    if (yTicks === null) {
      panel.append(
        element(
          'text',
          { class: 'note', x: (left + width - right) / 2, y: plotTop + plotHeight / 2 },
          'y is a NaN for every b here',
        ),
      );
      for (const s of inside) {
        places[s.index] = { x: x(s.bValue), y: axisY - 6 };
      }
      top = axisY + bNameBelow + gap;
      continue;
    }
    const low = yTicks.values[0];
    const high = yTicks.values[yTicks.values.length - 1];
    const y = (v) => plotTop + ((high - v) / (high - low)) * plotHeight;
    for (const [k, v] of yTicks.values.entries()) {
      panel.append(
        element('line', { class: 'grid', x1: left, x2: width - right, y1: y(v), y2: y(v) }),
      );
      panel.append(
        element(
          'text',
          { class: 'tick y-tick', x: left - 6, y: y(v) + font / 3 },
          yTicks.labels[k],
        ),
      );
    }
    for (const run of runsOf(inside, (s) => Number.isFinite(s.yValue))) {
      const d = run.map(
        (s, k) => `${k === 0 ? 'M' : 'L'}${x(s.bValue).toFixed(2)},${y(s.yValue).toFixed(2)}`,
      );
      panel.append(
        element('path', {
          class: 'curve',
          'data-case': i + 1,
          d: d.join(''),
          'data-from': run[0].b,
          'data-to': run[run.length - 1].b,
        }),
      );
    }
    for (const s of inside) {
      places[s.index] = { x: x(s.bValue), y: y(s.yValue) };
    }
    if (pointShown && pointCase === i) {
      const above = y(pointY) - 10 - font >= plotTop;
      drawPoint(
        panel,
        x(pointB),
        y(pointY),
        point,
        { left, right: width - right },
        above ? y(pointY) - 10 : y(pointY) + 10 + font,
      );
    }
    top = axisY + bNameBelow + gap;
  }
  const height = Math.ceil(top - gap + 4);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(height));
  return { places, pointShown };
}

// The typed point, and its value on the row at y, beside the point and
// kept between the plot's left and right, as wide as it is drawn; its y
// alone where both do not fit.
function drawPoint(parent, cx, cy, point, plot, y) {
  parent.append(
    element('circle', { id: 'point', r: 5, cx, cy, 'data-b': point.b, 'data-y': point.y }),
  );
  const value = element('text', { class: 'point-value', y }, `(${point.b}, ${point.y})`);
  parent.append(value);
  if (value.getComputedTextLength() > plot.right - plot.left) {
    value.textContent = `y = ${point.y}`;
  }
  const textWidth = value.getComputedTextLength();
  value.setAttribute(
    'x',
    String(Math.max(Math.min(cx - textWidth / 2, plot.right - textWidth), plot.left)),
  );
}
