// The page's own functions under Node.js: the address's bytes, the
// picture's ticks, the reader of the program's output and the table of
// its cases, each tried on the program itself, and the program given
// its memory, which must run as the program with a memory of its own
// does; then properties of the picture's numbers and of the picture
// itself, over every input. Run by CTest with PIECEWISE_PAGE, the built
// page, PIECEWISE_NATIVE, the native program, and PIECEWISE_NPM, where
// npm ci put the WASI shim that program.js imports, and fast-check.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire, register } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { addressOf, decodeBytes, encodeBytes, inputOf } from '../address.js';
import { axisName, shortNumber, ticksOf } from '../axes.js';
import { caseOf, cases, range, sampledBs } from '../cases.js';
import {
  caseRows,
  characterWidth,
  font,
  legendPlaces,
  narrowest,
  partsOf,
  pictureWidth,
  plotOf,
  sliderPlace,
  stripPlot,
  stripRows,
  widest,
} from '../layout.js';
import { importingMemory } from '../memory_import.js';
import { draw } from '../picture.js';
import { numberOf, outcomeOf, reportOf, versionOf } from '../report.js';
import { fileName, fileTitle, tableOf } from '../saved.js';
import { readingPlace, stopRead, stopsOf } from '../slider.js';
import { rangeText } from '../strip.js';

const page = process.env.PIECEWISE_PAGE;
// program.js from the sources, its WASI shim from npm (wasi_shim.mjs).
register('./wasi_shim.mjs', import.meta.url);
const { runnerOf } = await import('../program.js');
const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

test('Address: every byte is carried as it is, and read back', () => {
  const bytes = Uint8Array.from({ length: 256 }, (_, i) => i);
  const encoded = encodeBytes(bytes);
  assert.match(encoded, /^[A-Za-z0-9\-._~%]*$/);
  assert.deepEqual(decodeBytes(encoded), bytes);
  assert.deepEqual(inputOf(addressOf(bytes)), bytes);
});

test('Address: a form-encoded value, and the input among other fields', () => {
  const rows = [
    ['?input=Two+words%0A5', 'Two words\n5'],
    ['#input=%c3%a9t%C3%A9', 'été'],
    ['#input=été', 'été'],
    ['?x=1&input=a%0A1&y=2', 'a\n1'],
    // A % that does not start a byte is itself.
    ['#input=100%25%2%zz', '100%%2%zz'],
    ['#input=', ''],
  ];
  for (const [part, text] of rows) {
    assert.deepEqual(inputOf(part), encoder.encode(text), part);
  }
  assert.equal(inputOf(''), null);
  assert.equal(inputOf('#other=1'), null);
});

test('Picture: ticks at round numbers, 3 to 7 of them, in one format', () => {
  const rows = [
    [0.811, 0.929, ['0.80', '0.85', '0.90', '0.95']],
    [5, 9, ['5', '6', '7', '8', '9']],
    [10, 20, ['10', '12', '14', '16', '18', '20']],
    [977, 1570, ['800', '1000', '1200', '1400', '1600']],
    [-15000, -2, ['-15000', '-10000', '-5000', '0']],
    [-12160, 14040, ['-15000', '-10000', '-5000', '0', '5000', '10000', '15000']],
    // All one value: a range around it, with a 0 that is never -0.
    [0, 0, ['-1.0', '-0.5', '0.0', '0.5', '1.0']],
    // Large values in one power of ten, which the axis names: that of
    // the largest value, as it is written short.
    [9.9e27, 9.9e27, ['9.4', '9.6', '9.8', '10.0', '10.2', '10.4'], 27],
    [-2e6, 3e6, ['-2', '-1', '0', '1', '2', '3'], 6],
    // May, 1000000, 30: y = m³ + b², about 10¹⁸, over a range of 600,
    // which a double can hardly tell apart: one value, its ticks' index
    // past 2⁵³ where they were 100 apart.
    [1e18 + 625, 1e18 + 1225, ['0.94', '0.96', '0.98', '1.00', '1.02', '1.04', '1.06'], 18],
    // Ends past the largest double's round neighbours, and a denormal's.
    [-1e308, Number.MAX_VALUE, ['-1.0', '-0.5', '0.0', '0.5', '1.0', '1.5', '2.0'], 308],
    [5e-324, 1e-323, ['4', '5', '6', '7', '8', '9', '10'], -324],
    // fast-check's, each with a part of ticksOf broken: two denormals an
    // ulp apart, one value; the least denormal's negative and 0.
    [
      -6.9991683796477e-309,
      -6.999168379647707e-309,
      ['-7.4', '-7.2', '-7.0', '-6.8', '-6.6'],
      -309,
    ],
    [-5e-324, 0, ['-5', '-4', '-3', '-2', '-1', '0'], -324],
    // A tick's value a rounding past its end: 17 × 0.1 is
    // 1.7000000000000002, over 1.7, and 18 × 0.1 is 1.8, under
    // 1.8000000000000003; the tick beyond covers it.
    [1.7, 2.2, ['1.6', '1.7', '1.8', '1.9', '2.0', '2.1', '2.2']],
    [1.3, 1.8000000000000003, ['1.3', '1.4', '1.5', '1.6', '1.7', '1.8', '1.9']],
    // No finite end: the range is 0's.
    [NaN, -Infinity, ['-1.0', '-0.5', '0.0', '0.5', '1.0']],
  ];
  for (const [low, high, labels, exponent = 0] of rows) {
    const ticks = ticksOf(low, high);
    assert.deepEqual(ticks.labels, labels, `${low} to ${high}`);
    assert.equal(ticks.exponent, exponent, `${low} to ${high}`);
    for (const end of [low, high].filter(Number.isFinite)) {
      assert.ok(ticks.at(end) >= 0 && ticks.at(end) <= 1, `${low} to ${high}: ${end}`);
    }
  }
});

test('Picture: an axis names its power of ten once; numbers short for labels', () => {
  assert.equal(axisName('y', 0), 'y');
  assert.equal(axisName('y', 28), 'y (×10²⁸)');
  assert.equal(axisName('y', -10), 'y (×10⁻¹⁰)');
  const rows = [
    [2921.096375, '2921'],
    [0.81137, '0.8114'],
    [-12160.25, '-12160'],
    [9.90352e27, '9.904×10²⁷'],
    [-1e38, '-1.000×10³⁸'],
    [0, '0'],
    [0.0001234, '1.234×10⁻⁴'],
    // The longest: the least denormal's negative.
    [-5e-324, '-4.941×10⁻³²⁴'],
    [Infinity, 'inf'],
    [-Infinity, '-inf'],
    [NaN, 'NaN'],
  ];
  for (const [value, text] of rows) {
    assert.equal(shortNumber(value), text, String(value));
  }
});

test("Picture: the strip's range of y for a case, its NaNs said", () => {
  assert.equal(rangeText([3, 1, 2]), 'y from 1 to 3');
  assert.equal(rangeText([2, 2]), 'y = 2');
  assert.equal(rangeText([NaN, 1, 5]), 'y from 1 to 5, else a NaN');
  assert.equal(rangeText([NaN, NaN]), 'y is a NaN');
});

test("Picture: a report's values as written, and the saved picture's title of them", () => {
  const values = reportOf(
    '\x07Month(s) Mai, 2%\nDay(m) -7\nReal number (b) 6.500000\ny(m, b) = -nan\nOk, lets Go!',
  );
  assert.deepEqual(values, { monthLine: 'Month(s) Mai, 2%', m: -7, b: '6.500000', y: '-nan' });
  assert.equal(reportOf('Month(s) x\nDay(m) 7\n'), null);
  assert.deepEqual(fileTitle(values, 400), [
    'Month(s) Mai, 2%',
    'm = -7, b = 6.500000',
    'y(m, b) = -nan',
  ]);
  // Too long for the width: short, as the axes write them.
  const y = '9903520314283042199192993792.000000';
  const long = {
    monthLine: 'Month(s) May',
    m: 2147483647,
    b: '340282346638528859811704183484516925440.000000',
    y,
  };
  assert.deepEqual(fileTitle(long, 358), [
    'Month(s) May',
    'm = 2147483647, b ≈ 3.403×10³⁸',
    'y(m, b) ≈ 9.904×10²⁷',
  ]);
  assert.deepEqual(fileTitle({ ...long, y }, 1200).at(-1), `y(m, b) = ${y}`);
  assert.deepEqual(fileTitle({ monthLine: 'Month(s) ', m: 7, b: null, y: null }, 358), [
    'Month(s) ',
    'm = 7, b not typed yet',
  ]);
});

test("Picture: a saved file's name, of the run's m and b", () => {
  const rows = [
    [{ m: 7, b: '6.500000' }, 'svg', 'piecewise-m7-b6.5.svg'],
    [{ m: -4, b: '30.000000' }, 'csv', 'piecewise-m-4-b30.csv'],
    [{ m: 7, b: '0.000000' }, 'csv', 'piecewise-m7-b0.csv'],
    [{ m: 7, b: '100.000000' }, 'csv', 'piecewise-m7-b100.csv'],
    [{ m: 1, b: '-inf' }, 'svg', 'piecewise-m1-b-inf.svg'],
    [{ m: 3, b: '-nan' }, 'svg', 'piecewise-m3-b-nan.svg'],
    [{ m: 7, b: null }, 'svg', 'piecewise-m7.svg'],
  ];
  for (const [values, kind, name] of rows) {
    assert.equal(fileName(values, kind), name);
  }
});

test('Picture: the runs as a table, as the program wrote them', () => {
  assert.equal(
    tableOf([
      { b: '0.000000', y: '0.000000' },
      { b: '12.000000', y: '-nan' },
    ]),
    'b,y\n0.000000,0.000000\n12.000000,-nan\n',
  );
});

// The program as built, and as the page runs it.
const bytes = new Uint8Array(readFileSync(join(page, 'piecewise.wasm')));
const own = runnerOf({ module: new WebAssembly.Module(bytes), memory: null });
const importing = importingMemory(bytes);
const given = runnerOf({
  module: new WebAssembly.Module(importing.bytes),
  memory: importing.memory,
});

// The native program as the page's runner runs the module: its output
// and standard error as bytes, and its exit status.
function native(bytes, args = []) {
  const done = spawnSync(process.env.PIECEWISE_NATIVE, args, { input: Buffer.from(bytes) });
  if (done.error || done.status === null) {
    throw new Error(`the native program did not run to its end: ${done.error ?? done.signal}`);
  }
  return { output: new Uint8Array(done.stdout), errors: done.stderr, status: done.status };
}

// What the page reads off a run: the report's values, the outcome, and
// the case of the page's table for the report's m and b.
function readOff(run, input) {
  const bytes = encoder.encode(input);
  const result = run(bytes);
  const values = reportOf(decoder.decode(result.output));
  const outcome = outcomeOf(run, bytes, result.status);
  const page = values && caseOf(values.m, numberOf(values.b));
  return { values, outcome, case: page };
}

// Said when the reader fails: the file that reads the program's words.
const reader = (input) =>
  `web/report.js no longer reads what the program writes for ${JSON.stringify(input)}: ` +
  'change web/report.js to the shape of the new output (see src/main.cpp)';

test("Reader: the page reads the native program's report of every case", () => {
  // The input's month, m and b, y (a number, close enough), and the case.
  const rows = [
    ['March\n7\n6.5\n', 'March', 7, 6.5, 2921.096375, 0],
    ['Août, été\n9\n6\n', 'Août, été', 9, 6, -2369.849811, 0],
    ['x\n10\n6\n', 'x', 10, 6, 0, -1],
    ['x\n32\n16\n', 'x', 32, 16, 1.148698, 1],
    ['x\n-4\n12\n', 'x', -4, 12, NaN, 1],
    ['x\n2\n30\n', 'x', 2, 30, 908, 2],
    ['May\n2147483647\n30\n', 'May', 2147483647, 30, 9.903520314283042e27, 2],
    ['June\n7\n22\n', 'June', 7, 22, 0, -1],
    ['x\n3\n-nan\n', 'x', 3, NaN, 0, -1],
    ['x\n1\n-inf\n', 'x', 1, -Infinity, 0, -1],
  ];
  const close = (a, b) => Object.is(a, b) || Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(b));
  for (const [input, month, m, b, y, page] of rows) {
    const seen = readOff(native, input);
    assert.notEqual(seen.values, null, reader(input));
    assert.equal(seen.outcome.state, 'ok', reader(input));
    const { values } = seen;
    assert.ok(values.monthLine.endsWith(` ${month}`), reader(input));
    assert.equal(values.m, m, reader(input));
    assert.ok(close(numberOf(values.b), b) && close(numberOf(values.y), y), reader(input));
    assert.equal(seen.case, page, `${input}: web/cases.js`);
  }
  const version = native(new Uint8Array(), ['--version']).output;
  assert.match(versionOf(version), /^piecewise [0-9]/, reader('--version'));
});

test('Reader: input that ends early is waited on, any other failure is one', () => {
  // Waiting for b, the day read: its month's line and m, no b or y.
  const day = { month: 'x', m: 7 };
  const rows = [
    ['', 'waiting', 'the day m', null],
    ['x\n', 'waiting', 'the day m', null],
    ['x\n\n', 'waiting', 'the day m', null],
    ['x\n7', 'waiting', 'the real number b', day],
    ['x\n7\n', 'waiting', 'the real number b', day],
    ['x\n7\n  \n', 'waiting', 'the real number b', day],
    ['x\nabc\n', 'failed', null, null],
    ['x\n-', 'failed', null, null],
    ['x\n7\nabc\n', 'failed', null, null],
    ['x\n99999999999\n1\n', 'failed', null, null],
    [`x\n7\n${'1'.repeat(5000)}`, 'failed', null, null],
  ];
  for (const [input, state, waitingFor, values] of rows) {
    for (const [name, run] of [
      ['the native program', native],
      ['the page', given],
    ]) {
      const { outcome } = readOff(run, input);
      const said = `${name}: ${reader(input)}`;
      assert.deepEqual([outcome.state, outcome.waitingFor], [state, waitingFor], said);
      if (values === null) {
        assert.equal(outcome.day, null, said);
      } else {
        assert.ok(outcome.day.monthLine.endsWith(` ${values.month}`), said);
        assert.deepEqual([outcome.day.m, outcome.day.b, outcome.day.y], [values.m, null, null]);
      }
    }
  }
  // A read error: every run fails.
  const failing = () => ({ output: new Uint8Array(), errors: new Uint8Array(), status: 1 });
  assert.equal(outcomeOf(failing, new Uint8Array(), 1).state, 'failed');
});

// The program under WASI, as the page runs it, on each side of each bound
// of web/cases.js, at the report's resolution, 10⁻⁶, and at each b the
// picture draws: y is 0 exactly where the table has no case (at m = 7,
// y is 0 in none), and at a bound the case is that bound's.
test("Cases: the page's table gives the program's case on each side of each bound", () => {
  const probes = [];
  for (const [i, c] of cases.entries()) {
    for (const bound of [c.low, c.high]) {
      for (const side of [-1e-6, 1e-6]) {
        probes.push([7, (bound + side).toFixed(6), i]);
      }
    }
    const middle = String((c.low + c.high) / 2);
    if (Number.isFinite(c.mBelow)) {
      probes.push([c.mBelow - 1, middle, i], [c.mBelow, middle, i]);
    }
  }
  for (const b of sampledBs()) {
    probes.push([7, b, null], [10, b, null]);
  }
  for (const [m, b, bounded] of probes) {
    const input = `x\n${m}\n${b}\n`;
    const { values } = readOff(given, input);
    assert.notEqual(values, null, reader(input));
    const page = caseOf(values.m, numberOf(values.b));
    const holds = numberOf(values.y) !== 0;
    assert.equal(page >= 0, holds, `m = ${m}, b = ${b}: y = ${values.y}; web/cases.js`);
    if (bounded !== null) {
      assert.equal(page, holds ? bounded : -1, `m = ${m}, b = ${b}; web/cases.js`);
    }
  }
});

test('Program: given its memory, each run is as with a memory of its own', () => {
  const inputs = [
    'March\n7\n6.5\n',
    'x\n-4\n15\n',
    'x\nabc\n',
    '',
    'x\n99999999999\n1\n',
    'Month\n08\n',
    // A month long enough that the program grows its memory, and a run
    // after it, which must start from the first size again.
    `${'é'.repeat(300000)}\n3\n30\n`,
    'x\n3\n30\n',
  ];
  const shown = (result) => [
    decoder.decode(result.output),
    decoder.decode(result.errors),
    result.status,
  ];
  for (const input of inputs) {
    const bytes = encoder.encode(input);
    assert.deepEqual(shown(given(bytes)), shown(own(bytes)), input.slice(0, 20));
  }
  assert.deepEqual(
    shown(given(new Uint8Array(), ['--version'])),
    shown(own(new Uint8Array(), ['--version'])),
  );
});

// A module that counts its runs in its memory: its _start exits with 16
// times the byte at 100 (which it then adds 1 to) plus its memory's size
// in pages, and grows the memory by a page if told to. Each run with a
// fresh memory exits with 1.
function counting(grows) {
  const name = (text) => [text.length, ...encoder.encode(text)];
  const section = (id, body) => [id, body.length, ...body];
  const code = [
    ...[0x01, 0x01, 0x7f], // one local, an i32
    ...[0x41, 0xe4, 0x00, 0x2d, 0x00, 0x00, 0x21, 0x00], // local = byte at 100
    ...[0x41, 0xe4, 0x00, 0x20, 0x00, 0x41, 0x01, 0x6a, 0x3a, 0x00, 0x00], // byte at 100 = local + 1
    ...[0x20, 0x00, 0x41, 0x10, 0x6c, 0x3f, 0x00, 0x6a], // local * 16 + memory.size
    ...(grows ? [0x41, 0x01, 0x40, 0x00, 0x1a] : []), // memory.grow 1
    ...[0x10, 0x00, 0x0b], // proc_exit
  ];
  return Uint8Array.from([
    ...[0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00],
    ...section(1, [0x02, 0x60, 0x01, 0x7f, 0x00, 0x60, 0x00, 0x00]),
    ...section(2, [0x01, ...name('wasi_snapshot_preview1'), ...name('proc_exit'), 0x00, 0x00]),
    ...section(3, [0x01, 0x01]),
    ...section(5, [0x01, 0x00, 0x01]),
    ...section(7, [0x02, ...name('memory'), 0x02, 0x00, ...name('_start'), 0x00, 0x01]),
    ...section(10, [0x01, code.length, ...code]),
  ]);
}

test('Program: each run starts from a memory as the module makes it', () => {
  for (const grows of [false, true]) {
    const changed = importingMemory(counting(grows));
    const run = runnerOf({ module: new WebAssembly.Module(changed.bytes), memory: changed.memory });
    const statuses = [1, 2, 3].map(() => run(new Uint8Array()).status);
    assert.deepEqual(statuses, [1, 1, 1], grows ? 'growing its memory' : 'as it is');
  }
});

test('Program: the module as changed, and the modules it leaves alone', () => {
  const header = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
  // A memory of 1 page and at most 3, exported; no import section.
  const memory = [0x05, 0x04, 0x01, 0x01, 0x01, 0x03];
  const exported = [0x07, 0x05, 0x01, 0x01, 0x6d, 0x02, 0x00];
  const changed = importingMemory(Uint8Array.from([...header, ...memory, ...exported]));
  assert.deepEqual(changed.memory, { initial: 1, maximum: 3 });
  const module = new WebAssembly.Module(changed.bytes);
  assert.deepEqual(WebAssembly.Module.imports(module), [
    { module: 'piecewise', name: 'memory', kind: 'memory' },
  ]);
  assert.deepEqual(WebAssembly.Module.exports(module), [{ name: 'm', kind: 'memory' }]);
  // No memory, or a shared one: nothing to change.
  assert.equal(importingMemory(Uint8Array.from(header)), null);
  assert.equal(
    importingMemory(Uint8Array.from([...header, 0x05, 0x04, 0x01, 0x03, 0x01, 0x03])),
    null,
  );
  // The program's imports kept, in their order, the memory last.
  const names = WebAssembly.Module.imports(new WebAssembly.Module(importing.bytes)).map(
    (i) => i.name,
  );
  const before = WebAssembly.Module.imports(new WebAssembly.Module(bytes)).map((i) => i.name);
  assert.deepEqual(names, [...before, 'memory']);
});

// Property tests, with fast-check: the functions that turn numbers into
// the picture, over every number, and the picture drawn for any day and
// b. A fixed seed; PIECEWISE_PROPERTY_RUNS=100000 (and a seed of its own,
// PIECEWISE_PROPERTY_SEED) asks for more. A counterexample found becomes
// a row of the tables above.
const npm = createRequire(join(process.env.PIECEWISE_NPM, 'package.json'));
const fc = await import(pathToFileURL(npm.resolve('fast-check')).href);
const runs = Number(process.env.PIECEWISE_PROPERTY_RUNS ?? 3000);
const seed = Number(process.env.PIECEWISE_PROPERTY_SEED ?? 38);
const checked = (property, numRuns = runs) => fc.assert(property, { seed, numRuns });

// A double k representable steps above x (below, for k negative).
const stepped = (x, k) => {
  const bits = new BigInt64Array(new Float64Array([x]).buffer);
  bits[0] += BigInt(x < 0 ? -k : k);
  return new Float64Array(bits.buffer)[0];
};

// Every double, NaN and the infinities included, and as often the ends
// of the ranges the picture meets: sub-ulp ranges, ranges a millionth of
// their ends, ranges of 10⁻³⁰⁰ and of 10³⁰⁸, ends past 2⁵³.
const anyDouble = fc.double();
const finiteDouble = fc.double({ noNaN: true, noDefaultInfinity: true });
const anyRange = fc.oneof(
  fc.tuple(anyDouble, anyDouble),
  fc.tuple(finiteDouble, fc.integer({ min: -1000, max: 1000 })).map(([x, k]) => [x, stepped(x, k)]),
  fc
    .tuple(finiteDouble, fc.double({ min: -1e-3, max: 1e-3, noNaN: true }))
    .map(([x, f]) => [x, x + x * f]),
  fc.tuple(fc.double({ min: -1e-300, max: 1e-300 }), fc.double({ min: -1e-300, max: 1e-300 })),
  fc.tuple(
    fc.constantFrom(2 ** 53, -(2 ** 53), 1e18, 9.9e27, Number.MAX_VALUE, -Number.MAX_VALUE),
    fc.double({ min: -1e308, max: 1e308, noNaN: true }),
  ),
);

// The power of ten a value is written in, short.
const writtenPower = (value) => /×(10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/.exec(shortNumber(value))?.[1] ?? null;

test('Properties: ticks for any two numbers, 3 to 7, increasing, distinct, covering', () => {
  checked(
    fc.property(anyRange, ([low, high]) => {
      const ticks = ticksOf(low, high);
      const { values, labels, exponent } = ticks;
      assert.ok(labels.length >= 3 && labels.length <= 7, labels.join());
      assert.equal(values.length, labels.length);
      assert.ok(values.every((v, k) => Number.isFinite(v) && (k === 0 || v > values[k - 1])));
      assert.equal(new Set(labels).size, labels.length, labels.join());
      // One format: as many decimals each, and no -0.
      const decimals = new Set(labels.map((l) => /^-?\d+(?:\.(\d+))?$/.exec(l)[1]?.length ?? 0));
      assert.equal(decimals.size, 1, labels.join());
      assert.ok(!labels.some((l) => /^-0\.?0*$/.test(l)), labels.join());
      const ends = [low, high].filter(Number.isFinite);
      for (const end of ends) {
        assert.ok(ticks.at(end) >= 0 && ticks.at(end) <= 1, `${end}: ${ticks.at(end)}`);
      }
      // The axis's power of ten is the one its largest value is written in.
      const largest = Math.max(0, ...ends.map(Math.abs));
      const named = /×(10\S+)\)$/.exec(axisName('y', exponent))?.[1] ?? null;
      assert.equal(named, writtenPower(largest));
    }),
  );
});

test('Properties: any number written short, near it, and any power of ten named', () => {
  checked(
    fc.property(anyDouble, (value) => {
      const text = shortNumber(value);
      // At most -d.ddd×10⁻ddd.
      assert.ok(text.length <= 13, text);
      const [digits, power = '10⁰'] = text.split('×');
      const exponent = Number(
        [...power.slice(2)].map((c) => (c === '⁻' ? '-' : '⁰¹²³⁴⁵⁶⁷⁸⁹'.indexOf(c))).join(''),
      );
      const read = numberOf(digits.replace('NaN', 'nan')) * 10 ** exponent;
      if (Number.isFinite(value) && exponent > -300 && exponent < 300) {
        assert.ok(Math.abs(read - value) <= Math.abs(value) * 5e-4, `${value}: ${text}`);
      } else {
        assert.ok(Object.is(read, value) || Number.isFinite(value), `${value}: ${text}`);
      }
    }),
  );
  checked(
    fc.property(fc.integer({ min: -400, max: 400 }), (exponent) => {
      const name = axisName('y', exponent);
      assert.equal(name === 'y', exponent === 0, name);
      assert.match(name, /^y( \(×10⁻?[⁰¹²³⁴⁵⁶⁷⁸⁹]+\))?$/);
    }),
  );
});

test("Properties: the strip's range of any values says their least and greatest", () => {
  checked(
    fc.property(fc.array(anyDouble, { maxLength: 401 }), (values) => {
      const text = rangeText(values);
      const finite = values.filter(Number.isFinite);
      if (finite.length === 0) {
        assert.equal(text, 'y is a NaN');
      } else {
        assert.ok(text.includes(shortNumber(Math.min(...finite))), text);
        assert.ok(text.includes(shortNumber(Math.max(...finite))), text);
      }
    }),
  );
});

// The layout takes the room the page measures (any number, a NaN or
// an infinity while the page is not laid out), any day, any case index
// and any labels, and gives geometry inside the picture.
const anyRoom = fc.oneof(anyDouble, fc.double({ min: -10, max: 5000, noNaN: true }));
const anyCase = fc.oneof(fc.integer({ min: -3, max: 5 }), fc.constant(NaN));
const anyTop = fc.double({ min: -1e6, max: 1e6, noNaN: true });

test('Properties: the picture as wide as its room, between its least and its widest', () => {
  checked(
    fc.property(anyRoom, (room) => {
      const width = pictureWidth(room);
      assert.ok(Number.isInteger(width) && width >= narrowest && width <= widest, `${width}`);
      assert.ok(!(room >= narrowest && room <= widest) || room - width < 1, `${room}`);
    }),
  );
});

test("Properties: the parts of any day's picture, each once, the slider's read first of them", () => {
  checked(
    fc.property(anyDay, anyCase, fc.boolean(), (m, typed, narrow) => {
      const { parts, reads, rest } = partsOf(m, typed, narrow);
      const holding = cases.map((c, i) => i).filter((i) => m < cases[i].mBelow);
      const drawn = parts.map((part) => part.case);
      assert.deepEqual(
        [...drawn].sort(),
        [-1, ...holding].sort(),
        `m = ${m}, typed ${typed}: ${drawn}`,
      );
      const typedHolds = holding.includes(typed);
      assert.equal(drawn[reads], typedHolds ? typed : -1);
      assert.equal(rest, reads + 1);
      // The typed case first on one column, else after the strip.
      assert.equal(reads, typedHolds && !narrow ? 1 : 0);
    }),
  );
});

test('Properties: any plot, its slider and its rows inside the picture, in order', () => {
  checked(
    fc.property(anyRoom, anyDouble, anyTop, fc.boolean(), (room, widestLabel, top, typed) => {
      const width = pictureWidth(room);
      for (const plot of [plotOf(width, widestLabel), stripPlot(width)]) {
        assert.ok(plot.left > 8 && plot.left < plot.right && plot.right <= width, `${width}`);
        const slider = sliderPlace(plot);
        assert.ok(slider.left >= 0 && slider.left + slider.width <= width, JSON.stringify(slider));
        // The thumb's middle at the plot's ends.
        assert.equal(slider.left + 8, plot.left);
        assert.equal(slider.left + slider.width - 8, plot.right);
      }
      const rows = caseRows(top, typed);
      const order = [top, rows.heading, rows.plotTop, rows.axisY, rows.bottom];
      assert.ok(order.every((v, k) => k === 0 || v > order[k - 1] || (k === 1 && !typed)));
      const strip = stripRows(top);
      const row = [top, strip.valueRow, strip.stripTop, strip.middle, strip.axisY, strip.ranges];
      assert.ok(row.every((v, k) => Number.isFinite(v) && (k === 0 || v > row[k - 1])));
    }),
  );
});

test("Properties: the legend's entries in rows inside the picture, in order", () => {
  checked(
    fc.property(
      anyRoom,
      anyTop,
      fc.array(fc.string({ maxLength: 60 }), { maxLength: 8 }),
      (room, top, names) => {
        const width = pictureWidth(room);
        const { places, bottom } = legendPlaces(top, width, names);
        assert.equal(places.length, names.length);
        for (const [k, { x, y }] of places.entries()) {
          const end = x + 24 + names[k].length * characterWidth + 16;
          // A row's first entry at its left; any other fits the row.
          assert.ok(x === 12 || end <= width - 12, `${names[k]} at ${x} in ${width}`);
          const before = places[k - 1];
          assert.ok(k === 0 || y > before.y || (y === before.y && x > before.x));
        }
        assert.equal(bottom, places.at(-1)?.y ?? top + font);
      },
    ),
  );
});

// Just enough of a document for the picture to be drawn under Node.js:
// elements, their attributes, children and text, a text as wide as the
// page's style sheet estimates it.
class Drawn {
  constructor(name) {
    Object.assign(this, { name, attributes: new Map(), children: [], parent: null, dataset: {} });
    this.text = '';
  }
  setAttribute(key, value) {
    this.attributes.set(key, String(value));
  }
  getAttribute(key) {
    return this.attributes.get(key) ?? null;
  }
  get textContent() {
    return this.text + this.children.map((c) => c.textContent).join('');
  }
  set textContent(text) {
    this.text = text;
    this.children = [];
  }
  append(...nodes) {
    this.children.push(...nodes);
    nodes.forEach((node) => (node.parent = this));
  }
  prepend(...nodes) {
    this.children.unshift(...nodes);
    nodes.forEach((node) => (node.parent = this));
  }
  before(node) {
    node.parent = this.parent;
    this.parent.children.splice(this.parent.children.indexOf(this), 0, node);
  }
  replaceChildren() {
    this.textContent = '';
  }
  getComputedTextLength() {
    return this.text.length * characterWidth;
  }
  getBBox() {
    const [x, y] = ['x', 'y'].map((name) => Number(this.getAttribute(name)));
    return { x, y: y - font, width: this.getComputedTextLength(), height: font + 4 };
  }
  *all() {
    yield this;
    for (const child of this.children) {
      yield* child.all();
    }
  }
}
globalThis.document = { createElementNS: (namespace, name) => new Drawn(name) };

// The picture's runs for day m, made as its workers make them, once a day.
const runsOfDay = new Map();
function samplesOf(m) {
  if (!runsOfDay.has(m)) {
    const samples = sampledBs().map((b) => {
      const values = reportOf(decoder.decode(given(encoder.encode(`m\n${m}\n${b}\n`)).output));
      return { b: values.b, y: values.y };
    });
    runsOfDay.clear();
    runsOfDay.set(m, samples);
  }
  return runsOfDay.get(m);
}

// b as it may be typed: any double, and each case's bounds and their
// neighbours.
const bounds = cases.flatMap((c) => [c.low, c.high]).concat([range.low, range.high]);
const typedB = fc
  .oneof(
    anyDouble,
    fc.double({ min: range.low - 1, max: range.high + 1 }),
    fc
      .tuple(fc.constantFrom(...bounds), fc.integer({ min: -2, max: 2 }))
      .map(([bound, k]) => stepped(bound, k)),
  )
  .map((b) => (Number.isNaN(b) ? 'nan' : Object.is(b, -0) ? '-0' : String(b)));
// Every 32-bit day, and the days where the first case ends, the least
// and greatest, days whose cube is past 2⁵³ by a little and by much.
const anyDay = fc.oneof(
  fc.integer({ min: -(2 ** 31), max: 2 ** 31 - 1 }),
  fc.constantFrom(9, 10, 11, 0, -1, 2 ** 31 - 1, -(2 ** 31), 1000000, -970000, 2640000, 2 ** 21),
);

// What is wrong with a picture drawn: a coordinate or size that is not a
// finite number, a path through one, an axis of y with other than 3 to 7
// distinct labels, a run or the typed point not placed.
function faultsOf(svg, drawn, samples) {
  const faults = [];
  const numeric = ['x', 'y', 'x1', 'x2', 'y1', 'y2', 'cx', 'cy', 'r', 'width', 'height'];
  for (const node of svg.all()) {
    for (const [key, value] of node.attributes) {
      const number = numeric.includes(key);
      if (number ? !Number.isFinite(Number(value)) : /NaN|Infinity/.test(value)) {
        faults.push(`${node.name} ${key}="${value}"`);
      }
    }
  }
  for (const panel of svg.children.filter((c) => c.getAttribute('class') === 'panel')) {
    const labels = [...panel.all()]
      .filter((n) => n.getAttribute('class') === 'tick y-tick')
      .map((n) => n.text);
    if (
      labels.length > 0 &&
      (labels.length < 3 || labels.length > 7 || new Set(labels).size !== labels.length)
    ) {
      faults.push(`y labels ${labels.join()}`);
    }
  }
  const placed = samples.every((_, i) => Number.isFinite(drawn.places[i]?.x + drawn.places[i]?.y));
  if (!placed || drawn.reads === null || (drawn.pointShown && drawn.pointAt === null)) {
    faults.push('a run, the slider or the point not placed');
  }
  return faults;
}

test('Properties: the picture of any day and any b is drawn, every number in it finite', () => {
  checked(
    fc.property(
      anyDay,
      typedB,
      fc.record({
        width: fc.integer({ min: 280, max: 2000 }),
        narrow: fc.boolean(),
        slider: fc.integer({ min: 0, max: 120 }),
        apart: fc.boolean(),
        waiting: fc.boolean(),
      }),
      (m, b, { width, waiting, apart, ...options }) => {
        const report = reportOf(decoder.decode(given(encoder.encode(`x\n${m}\n${b}\n`)).output));
        fc.pre(report !== null);
        const samples = samplesOf(m);
        const point = waiting ? { b: null, y: null } : report;
        // The page's two parts, or the file's one.
        const svg = new Drawn('svg');
        const rest = apart ? new Drawn('svg') : svg;
        const drawn = draw(svg, width, m, samples, point, { ...options, rest });
        const faults = [svg, rest].flatMap((part) => faultsOf(part, drawn, samples));
        assert.deepEqual(faults, [], `m = ${m}, b = ${b}`);
        // The slider's band in the first part, under the panel it reads.
        const { left, top, width: wide, height } = drawn.slider;
        assert.ok(left >= 0 && left + wide <= width, `m = ${m}, b = ${b}: ${left}, ${wide}`);
        assert.ok(top >= 0 && top + height <= Number(svg.getAttribute('height')));
        assert.equal(height, options.slider);
        // The page's second part holds every panel after the one read.
        const panels = (part) => part.children.filter((c) => c.getAttribute('class') === 'panel');
        const read = drawn.reads.first === 0 && drawn.reads.last === samples.length - 1 ? 1 : 2;
        assert.ok(!apart || panels(svg).length === (options.narrow ? 1 : read), `m = ${m}`);
      },
    ),
    Math.ceil(runs / 10),
  );
});

test("Properties: the slider's stops of any picture, the typed b among them once", () => {
  checked(
    fc.property(anyDay, typedB, fc.boolean(), fc.boolean(), (m, b, narrow, waiting) => {
      const report = reportOf(decoder.decode(given(encoder.encode(`x\n${m}\n${b}\n`)).output));
      fc.pre(report !== null);
      const samples = samplesOf(m);
      const point = waiting ? { b: null, y: null } : report;
      const drawn = draw(new Drawn('svg'), 390, m, samples, point, { narrow });
      const before = JSON.stringify([samples, drawn]);
      const stops = stopsOf(samples, drawn.places, drawn.reads, drawn.pointAt, point);
      assert.equal(JSON.stringify([samples, drawn]), before, 'what it was given is changed');
      // In order of b; the typed b may be a run's, as -0 is 0's.
      const bs = stops.map((stop) => numberOf(stop.b));
      const ordered = (v, k) => k === 0 || v > bs[k - 1] || (v === bs[k - 1] && stops[k].typed);
      assert.ok(bs.every(ordered), `m = ${m}, b = ${b}: ${bs.join()}`);
      assert.ok(stops.every(({ place }) => Number.isFinite(place.x + place.y)));
      const typed = stops.filter((stop) => stop.typed);
      assert.ok(typed.length === 1 || (typed.length === 0 && drawn.pointAt === null), `b = ${b}`);
      const read = stopRead(stops, null);
      assert.equal(read === null ? null : stops[read], typed[0] ?? null);
    }),
    Math.ceil(runs / 10),
  );
});

// The counterexamples found, as rows: the typed b a run's b by value, not
// as written, is a stop of its own beside it, and the one read first.
test('Slider: the typed b, beside the run of the same value, is the one read', () => {
  for (const [m, b, at] of [
    [0, '-0', '0.000000'],
    [7, '-0.0', '0.000000'],
  ]) {
    const point = reportOf(decoder.decode(given(encoder.encode(`x\n${m}\n${b}\n`)).output));
    const samples = samplesOf(m);
    const drawn = draw(new Drawn('svg'), 390, m, samples, point, {});
    const stops = stopsOf(samples, drawn.places, drawn.reads, drawn.pointAt, point);
    const read = stopRead(stops, null);
    assert.deepEqual([stops[read - 1].b, stops[read].b], [at, point.b], `m = ${m}, b = ${b}`);
  }
});

test('Properties: a reading beside any run, inside the picture where it fits', () => {
  const size = fc.double({ min: 0, max: 3000, noNaN: true });
  checked(
    fc.property(size, size, size, size, size, (x, y, width, height, room) => {
      fc.pre(x <= room);
      const { left, top } = readingPlace({ x, y }, width, height, room);
      assert.ok(Number.isFinite(left + top));
      if (width <= room) {
        assert.ok(left >= 0 && left + width <= room, `${left} in ${room}`);
      }
      // Beside the run, or over it: never on it.
      const near = 1e-9 * (room + 14);
      const beside = left + width <= x - 14 + near || left >= x + 14 - near;
      assert.ok(beside || top + height <= y - 14 + near, `${left}, ${top}`);
    }),
  );
});
