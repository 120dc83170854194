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

// The values of a report: its month, day, b and y, as the program wrote
// them.
export function reportValues(text) {
  const lines = text.split('\n');
  const month = /^Month\(s\) (.*)$/.exec(lines[0]);
  const day = /^Day\(m\) (-?[0-9]+)$/.exec(lines[1] ?? '');
  const real = /^Real number \(b\) (\S+)$/.exec(lines[2] ?? '');
  const y = /^y\(m, b\) = (\S+)$/.exec(lines[3] ?? '');
  if (!month || !day || !real || !y) {
    return null;
  }
  return { month: month[1], m: Number(day[1]), b: real[1], y: y[1] };
}

// How a run ended: ok, with a report; waiting, for the day m or the real
// number b, where the input ended before it (as the program would wait at
// a console); or failed.
export function outcomeOf(status, errors) {
  if (status === 0) {
    return { state: 'ok', waitingFor: null };
  }
  const ended = /: (day \(m\)|real number \(b\)): unexpected end of input\n$/.exec(errors);
  if (ended === null) {
    return { state: 'failed', waitingFor: null };
  }
  const waitingFor = ended[1] === 'day (m)' ? 'the day m' : 'the real number b';
  return { state: 'waiting', waitingFor };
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
    const output = decoder.decode(run(encoder.encode(`m\n${m}\n${typed}\n`)).output);
    // The report after its bell.
    const values = reportValues(output.slice(1));
    return { b: values.b, y: values.y };
  });
}

// Between 3 and 7 round values (1, 2 or 5 times a power of ten apart)
// from at most low to at least high, their labels in one format, and the
// one power of ten they are written in (0 when they need none).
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
        return { values, step, ...labelsOf(values, step) };
      }
    }
    power *= 10;
  }
}

// Large values are written as multiples of one power of ten, which the
// axis names once, so that no label has an exponent of its own.
function labelsOf(values, step) {
  const largest = Math.max(...values.map(Math.abs));
  const exponent = largest >= 1e6 ? Math.floor(Math.log10(largest)) : 0;
  const unit = 10 ** exponent;
  const decimals = Math.max(0, -Math.floor(Math.log10(step / unit) + 1e-9));
  const labels = values
    .map((v) => (v / unit).toFixed(decimals))
    .map((l) => (/^-0\.?0*$/.test(l) ? l.slice(1) : l));
  return { labels, exponent };
}

const superscripts = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const powerOfTen = (exponent) =>
  `10${[...String(exponent)].map((d) => (d === '-' ? '⁻' : superscripts[d])).join('')}`;

// An axis's name, with the power of ten its labels are written in.
export function axisName(name, exponent) {
  return exponent === 0 ? name : `${name} (×${powerOfTen(exponent)})`;
}

// A number written short, for a label: four significant digits, a large
// or small one as a multiple of its power of ten, as the axes write it.
export function shortNumber(value) {
  if (!Number.isFinite(value)) {
    return Number.isNaN(value) ? 'NaN' : String(value).replace('Infinity', 'inf');
  }
  if (value !== 0 && (Math.abs(value) >= 1e6 || Math.abs(value) < 1e-3)) {
    const [digits, exponent] = value.toExponential(3).split('e');
    return `${digits}×${powerOfTen(Number(exponent))}`;
  }
  return String(Number(value.toPrecision(4)));
}

// What the strip says of a case's y: its range over the runs, or that it
// is a NaN.
export function rangeText(yValues) {
  const finite = yValues.filter(Number.isFinite);
  if (finite.length === 0) {
    return 'y is a NaN';
  }
  const low = shortNumber(Math.min(...finite));
  const high = shortNumber(Math.max(...finite));
  const span = low === high ? `y = ${low}` : `y from ${low} to ${high}`;
  return finite.length < yValues.length ? `${span}, else a NaN` : span;
}

// The runs as a table: b and y as the program wrote them, a row for each.
export function tableOf(samples) {
  return ['b,y', ...samples.map((s) => `${s.b},${s.y}`)].join('\n') + '\n';
}

// The title of the picture as a file, a line each for the month, m and
// b, and y, as the report writes them, or short where a line would not
// fit the width.
export function fileTitle({ month, m, b, y }, width) {
  const fits = (text) => text.length * characterWidth <= width - 24;
  const either = (long, short) => (fits(long) ? long : short);
  const value = (name, written) =>
    either(`${name} = ${written}`, `${name} ≈ ${shortNumber(numberOf(written))}`);
  // The month is at most 19 bytes: its line fits.
  const lines = [`Month(s) ${month}`];
  if (b === null) {
    return [...lines, `m = ${m}, b not typed yet`];
  }
  const both = `m = ${m}, b = ${b}`;
  return [...lines, fits(both) ? both : `m = ${m}, ${value('b', b)}`, value('y(m, b)', y)];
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
const line = font + 10;
// How far below its axis the labels of b's ticks are set, and below them
// its name: apart enough for the lowest label of y, in every browser.
const tickBelow = font + 14;
const bNameBelow = 2 * font + 24;
// From the picture's right edge to its plots' right ends: room for half of
// the last tick's label inside the typed panel's frame.
const right = 24;

const caseOf = (m, b) => cases.findIndex((c) => c.applies(m) && c.low < b && b < c.high);

// A text's width as drawn, or as estimated where the browser has not laid
// it out yet.
const widthOf = (text) =>
  Math.max(text.getComputedTextLength(), text.textContent.length * characterWidth);

// A panel's heading, a line for each text, so that each fits a phone;
// returns where the line after the heading's last is.
function heading(panel, top, lines) {
  for (const [k, text] of lines.entries()) {
    panel.append(element('text', { class: 'heading', x: 12, y: top + font + k * line }, text));
  }
  return top + (lines.length - 1) * line;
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

// The legend: a swatch and a name for each kind of mark, laid in rows as
// the width allows; returns where the line after it is.
function legend(svg, top, width, entries) {
  const group = element('g', { class: 'legend', 'data-legend': '' });
  svg.append(group);
  let x = 12;
  let y = top + font;
  for (const [kind, name] of entries) {
    const wide = 24 + name.length * characterWidth + 16;
    if (x > 12 && x + wide > width - 12) {
      x = 12;
      y += line;
    }
    const middle = y - font / 3;
    const swatches = {
      band: () =>
        element('rect', { class: 'swatch-band', x, y: middle - 6, width: 18, height: 12 }),
      curve: () => element('path', { class: 'swatch-curve', d: `M${x},${middle}h18` }),
      zero: () => element('path', { class: 'swatch-zero', d: `M${x},${middle}h18` }),
      nan: () => element('rect', { class: 'swatch-nan', x, y: middle - 4, width: 18, height: 8 }),
      typed: () => element('path', { class: 'swatch-typed', d: `M${x + 9},${middle - 7}v14` }),
    };
    group.append(swatches[kind](), element('text', { x: x + 24, y }, name));
    x += wide;
  }
  return y;
}

// Draws into svg, width CSS pixels wide, the samples of day m (each
// { b, y } as the program wrote them) and the typed point, whose b and y
// are as the report wrote them (null while the program waits for b).
// room says what the page lays over the picture, each an empty band of
// its height: slider, under the panel it reads (the typed b's, else the
// strip), and caption, under that panel; narrow puts the typed b's panel
// before the strip; title is lines drawn first, for the picture as a file.
// Returns where each sample is drawn, for the page to read them off;
// whether the typed b is marked and its point shown, and where; the
// reader: the samples of the panel it reads (first and last index), its
// plot's left and right, the top of the slider's band; and the caption's.
export function draw(svg, width, m, samples, point, room = {}) {
  const pointB = point.b === null ? NaN : numberOf(point.b);
  const marked = pointB >= range.low && pointB <= range.high;
  const pictured = {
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
    pointY: point.y === null ? NaN : numberOf(point.y),
    pointCase: marked ? caseOf(m, pointB) : -1,
    marked,
    pointShown: marked && Number.isFinite(point.y === null ? NaN : numberOf(point.y)),
    places: new Array(samples.length),
    pointAt: null,
    reader: null,
    caption: null,
  };
  svg.replaceChildren();
  svg.append(element('title', {}, `y(m, b) against b for m = ${m}`));
  let top = 0;
  for (const text of pictured.room.title) {
    top += line;
    svg.append(element('text', { class: 'heading title', x: 12, y: top }, text));
  }
  if (top > 0) {
    top += 12;
  }
  const order = cases.map((_, i) => i).filter((i) => cases[i].applies(m));
  const typed = pictured.pointCase;
  if (typed >= 0) {
    order.splice(order.indexOf(typed), 1);
  }
  if (typed >= 0 && pictured.room.narrow) {
    top = casePanel(svg, top, typed, pictured) + gap;
  }
  top = strip(svg, top, pictured);
  if (typed >= 0 && !pictured.room.narrow) {
    top = casePanel(svg, top, typed, pictured) + gap;
  }
  for (const i of order) {
    top = casePanel(svg, top, i, pictured) + gap;
  }
  const height = Math.ceil(top - gap + 4);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(height));
  const { places, pointShown, pointAt, reader, caption } = pictured;
  return { places, pointShown, marked, pointAt, reader, caption };
}

// The strip: where each case applies, where y is 0, where it is a NaN,
// each case's range of y, and the legend; returns where it ends.
function strip(svg, top, pictured) {
  const { m, width, numbers, marked, pointB } = pictured;
  const panel = element('g', { class: 'panel' });
  svg.append(panel);
  const left = 12;
  const x = (b) => left + ((b - range.low) / (range.high - range.low)) * (width - left - right);
  top = heading(panel, top, [`The cases for ${range.low} ≤ b ≤ ${range.high}, y = 0 elsewhere`]);
  // A row for the typed point's value, when it is drawn here, between
  // the heading and the cases' numbers.
  const valueRow = top + font + 24;
  const stripTop = top + font + 56;
  const middle = stripTop + stripHeight / 2;
  bands(panel, m, x, stripTop);
  for (const run of runsOf(numbers, (s) => s.yValue === 0 && caseOf(m, s.bValue) < 0)) {
    const d = `M${x(run[0].bValue)},${middle}H${x(run.at(-1).bValue)}`;
    panel.append(element('path', { class: 'zero', d }));
  }
  for (const run of runsOf(numbers, (s) => !Number.isFinite(s.yValue))) {
    const from = x(run[0].bValue) - 2;
    const to = x(run.at(-1).bValue) + 2;
    panel.append(
      element('rect', { class: 'nan', x: from, y: middle - 4, width: to - from, height: 8 }),
    );
  }
  for (const s of numbers) {
    if (caseOf(m, s.bValue) < 0) {
      pictured.places[s.index] = { x: x(s.bValue), y: middle };
    }
  }
  if (marked) {
    const d = `M${x(pointB)},${stripTop - 4}V${stripTop + stripHeight + 4}`;
    panel.append(element('path', { class: 'typed-mark', 'data-mark': 'typed', d }));
  }
  const axisY = stripTop + stripHeight + 6;
  axis(panel, { left, right: width - right, axisY }, x, [0, 10, 20, 30, 40].map(String));
  const plot = { left, right: width - right };
  if (pictured.pointShown && pictured.pointCase < 0) {
    drawPoint(panel, x(pointB), middle, pictured, plot, valueRow);
  }
  top = axisY + bNameBelow;
  // The slider reads the strip's runs, but where the typed b has a panel.
  const reads = pictured.pointCase < 0;
  if (reads) {
    pictured.reader = { first: 0, last: numbers.length - 1, ...plot, top: top + 8 };
    top += pictured.room.slider > 0 ? pictured.room.slider + 8 : 0;
  }
  top = legend(svg, ranges(panel, top, pictured) + 12, width, legendEntries(marked));
  if (reads && pictured.room.caption > 0) {
    pictured.caption = top + 12;
    top = pictured.caption + pictured.room.caption;
  }
  return top + gap;
}

// The bands where each case applies, with their numbers over them.
function bands(panel, m, x, stripTop) {
  for (const [i, c] of cases.entries()) {
    if (c.applies(m)) {
      const middle = (x(c.low) + x(c.high)) / 2;
      panel.append(
        element('rect', {
          class: 'interval',
          'data-band': i + 1,
          'data-low': c.low,
          'data-high': c.high,
          x: x(c.low),
          y: stripTop,
          width: x(c.high) - x(c.low),
          height: stripHeight,
        }),
        element('text', { class: 'case-number', x: middle, y: stripTop - 8 }, String(i + 1)),
      );
    }
  }
}

// A b axis: its line, the labels of its ticks and its name.
function axis(panel, plot, x, labels, values = labels.map(Number)) {
  const { left, right: end, axisY } = plot;
  panel.append(element('line', { class: 'axis', x1: left, x2: end, y1: axisY, y2: axisY }));
  for (const [k, b] of values.entries()) {
    panel.append(element('text', { class: 'tick', x: x(b), y: axisY + tickBelow }, labels[k]));
  }
  panel.append(element('text', { class: 'axis-name', x: end, y: axisY + bNameBelow }, 'b'));
}

// Each case's range of y, a line each, from top; returns where they end.
function ranges(panel, top, { m, numbers }) {
  for (const [i, c] of cases.entries()) {
    if (c.applies(m)) {
      const inside = numbers.filter((s) => c.low < s.bValue && s.bValue < c.high);
      top += line;
      const text = `${i + 1}: ${rangeText(inside.map((s) => s.yValue))}`;
      panel.append(element('text', { class: 'range', 'data-case': i + 1, x: 12, y: top }, text));
    }
  }
  return top;
}

function legendEntries(marked) {
  const entries = [
    ['band', 'where a case holds'],
    ['curve', 'y, a run each 0.1 of b'],
    ['zero', 'y = 0'],
    ['nan', 'y is a NaN'],
  ];
  return marked ? [...entries, ['typed', 'the typed b']] : entries;
}

// A case's panel, its curve at its own scale, from top; the typed b's in
// a frame, with the bands for the slider and the caption under it.
// Returns where it ends.
function casePanel(svg, top, i, pictured) {
  const { width, numbers } = pictured;
  const c = cases[i];
  const typed = pictured.pointCase === i;
  const panel = element('g', { class: 'panel', 'data-case': i + 1 });
  if (typed) {
    panel.dataset.typed = 'true';
  }
  svg.append(panel);
  const panelTop = top;
  const inside = numbers.filter((s) => c.low < s.bValue && s.bValue < c.high);
  const finite = inside.filter((s) => Number.isFinite(s.yValue)).map((s) => s.yValue);
  if (pictured.pointShown && typed) {
    finite.push(pictured.pointY);
  }
  top = heading(panel, top + (typed ? 8 : 0), [
    `Case ${i + 1}: ${c.low} < b < ${c.high}${typed ? ', the typed b' : ''}`,
    `y = ${c.formula}`,
  ]);
  const plotTop = top + font + 40;
  const yTicks = finite.length > 0 ? ticksOf(Math.min(...finite), Math.max(...finite)) : null;
  const widest = yTicks ? Math.max(...yTicks.labels.map((l) => l.length)) : 1;
  const left = 12 + Math.ceil(widest * characterWidth) + 8;
  const x = (b) => left + ((b - c.low) / (c.high - c.low)) * (width - left - right);
  const plot = { left, right: width - right, plotTop, axisY: plotTop + plotHeight };
  const bTicks = ticksOf(c.low, c.high);
  const within = bTicks.values.map((b, k) => [b, bTicks.labels[k]]);
  const shown = within.filter(([b]) => b >= c.low && b <= c.high);
  axis(
    panel,
    plot,
    x,
    shown.map(([, label]) => label),
    shown.map(([b]) => b),
  );
  panel.append(
    element('line', { class: 'axis', x1: left, x2: left, y1: plotTop, y2: plot.axisY }),
    element(
      'text',
      { class: 'axis-name y-name', x: left + 6, y: plotTop - 16 },
      axisName('y', yTicks?.exponent ?? 0),
    ),
  );
  if (typed) {
    const d = `M${x(pictured.pointB)},${plotTop}V${plot.axisY}`;
    panel.append(element('path', { class: 'typed-mark', 'data-mark': 'typed', d }));
  }
  curves(panel, i, inside, x, yTicks, plot, pictured);
  top = plot.axisY + bNameBelow;
  if (typed) {
    pictured.reader = {
      first: inside[0].index,
      last: inside.at(-1).index,
      left,
      right: plot.right,
      top: top + 8,
    };
    top += pictured.room.slider > 0 ? pictured.room.slider + 8 : 8;
    const frame = { class: 'typed-frame', x: 2, y: panelTop, width: width - 4, rx: 6 };
    panel.prepend(element('rect', { ...frame, height: top - panelTop }));
    if (pictured.room.caption > 0) {
      pictured.caption = top + 12;
      top = pictured.caption + pictured.room.caption;
    }
  }
  return top;
}

// A panel's curves, or its note where y is a NaN for every b, and the
// typed point where it is in this panel.
function curves(panel, i, inside, x, yTicks, plot, pictured) {
  const { left, right: end, plotTop, axisY } = plot;
  if (yTicks === null) {
    const note = element(
      'text',
      { class: 'note', x: (left + end) / 2, y: plotTop + plotHeight / 2 },
      'y is a NaN for every b here',
    );
    panel.append(note);
    backed(note);
    for (const s of inside) {
      pictured.places[s.index] = { x: x(s.bValue), y: axisY - 6 };
    }
    return;
  }
  const low = yTicks.values[0];
  const high = yTicks.values.at(-1);
  const y = (v) => plotTop + ((high - v) / (high - low)) * plotHeight;
  for (const [k, v] of yTicks.values.entries()) {
    panel.append(
      element('line', { class: 'grid', x1: left, x2: end, y1: y(v), y2: y(v) }),
      element('text', { class: 'tick y-tick', x: left - 6, y: y(v) + font / 3 }, yTicks.labels[k]),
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
        'data-to': run.at(-1).b,
      }),
    );
  }
  for (const s of inside) {
    pictured.places[s.index] = { x: x(s.bValue), y: y(s.yValue) };
  }
  if (pictured.pointShown && pictured.pointCase === i) {
    const at = y(pictured.pointY);
    const above = at - 10 - font >= plotTop;
    drawPoint(panel, x(pictured.pointB), at, pictured, plot, above ? at - 10 : at + 10 + font);
  }
}

// The typed point, and its value on the row at y, beside the point and
// kept between the plot's left and right, as wide as it is drawn: its y
// alone where both do not fit, and y short where even that does not.
function drawPoint(parent, cx, cy, pictured, plot, y) {
  const { point } = pictured;
  pictured.pointAt = { x: cx, y: cy };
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
}

// A text inside a plot on a box of the background, as a line may pass
// between its letters, where its halo is not.
function backed(text) {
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
// over it and no bands for the page's slider and caption, in a style
// element of the page's rules and on the light scheme's background, as
// the page's style sheet does not go with it.
export function svgFileOf(svg, width, m, samples, point, title) {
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
