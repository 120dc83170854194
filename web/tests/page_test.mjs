// The page in a browser, Chromium or Firefox: what it shows for an input,
// typed or in its address, must be what the native program writes for the
// same bytes, and nothing may reach the console. Run by CTest with
// PIECEWISE_PAGE (the built page), PIECEWISE_NATIVE (the native program),
// PIECEWISE_BROWSER (chrome or firefox) and PIECEWISE_BROWSER_PATH,
// PIECEWISE_NPM (where npm ci put puppeteer-core and axe-core) and
// PIECEWISE_SCREENSHOTS.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { addressOf } from '../address.js';
import { shortNumber } from '../axes.js';
import { numberOf, reportOf } from '../report.js';
import { servePage } from './static_server.mjs';

const required = createRequire(join(process.env.PIECEWISE_NPM, 'package.json'));
const puppeteer = required('puppeteer-core');
const axeSource = readFileSync(required.resolve('axe-core/axe.min.js'), 'utf8');
const browserName = process.env.PIECEWISE_BROWSER;
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const encoder = new TextEncoder();

let server;
const browsers = {};

// A browser in the light scheme, or one in the dark scheme with reduced
// motion: Chromium sets them for each page, Firefox only at its start, and
// so its coarse pointer, a phone's (Chromium's is a viewport's with touch).
function browserOf(dark, coarse = false) {
  const scheme = browserName === 'firefox' && dark ? 'dark' : 'light';
  const key = browserName === 'firefox' && coarse ? `${scheme}, coarse` : scheme;
  browsers[key] ??= puppeteer.launch({
    browser: browserName,
    executablePath: process.env.PIECEWISE_BROWSER_PATH,
    headless: true,
    // Chromium starts as root only without its sandbox; a user's keeps it.
    args: browserName === 'chrome' && process.getuid?.() === 0 ? ['--no-sandbox'] : [],
    extraPrefsFirefox: {
      ...(scheme === 'dark'
        ? { 'layout.css.prefers-color-scheme.content-override': 0, 'ui.prefersReducedMotion': 1 }
        : { 'layout.css.prefers-color-scheme.content-override': 1 }),
      ...(coarse ? { 'ui.primaryPointerCapabilities': 1 } : {}),
    },
  });
  return browsers[key];
}

before(async () => {
  mkdirSync(process.env.PIECEWISE_SCREENSHOTS, { recursive: true });
  server = await servePage(process.env.PIECEWISE_PAGE);
});

// All at once, as Firefox may take seconds to close.
after(async () => {
  await Promise.all(Object.values(browsers).map(async (browser) => (await browser).close()));
  server?.close();
});

// What the native program writes for bytes, as the page shows it: the
// report less the bell and the number of bells, standard error and the
// exit status as text, and the report as written. A
// program that could not be started, that was stopped by a signal or whose
// output did not fit fails the test with what happened, never passes for
// an empty report.
function native(bytes, args = []) {
  const done = spawnSync(process.env.PIECEWISE_NATIVE, args, {
    input: Buffer.from(bytes),
    maxBuffer: 64 * 1024 * 1024,
  });
  if (done.error || done.signal !== null || done.status === null) {
    const what = done.error?.message ?? `stopped by ${done.signal}`;
    throw new Error(`the native program did not run to its end: ${what}`);
  }
  const output = decoder.decode(done.stdout);
  return {
    report: output.replaceAll('\x07', ''),
    bells: output.split('\x07').length - 1,
    written: output,
    status: String(done.status),
    errors: decoder.decode(done.stderr),
  };
}

const desktop = { width: 1280, height: 900 };
const phone = { width: 390, height: 844 };

// A page that fails the test on any console message or page error (but
// those a test expects, matched by allowed), on any dialog a script may
// open, and that records every request.
async function openPage(t, suffix = '', options = {}) {
  const { viewport = desktop, dark = false, origin = server.origin, allowed = null } = options;
  // A fresh context has a cache of its own, empty: a first visit.
  const browser = await browserOf(dark, options.coarse);
  const owner = options.fresh ? await browser.createBrowserContext() : browser;
  const page = await owner.newPage();
  page.requests = [];
  page.messages = [];
  page.dialogs = 0;
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('console', (message) => page.messages.push(message.text()));
  page.on('pageerror', (error) => page.messages.push(`page error: ${error.message}`));
  page.on('dialog', (dialog) => {
    page.dialogs += 1;
    void dialog.dismiss();
  });
  t.after(async () => {
    if (!page.isClosed()) {
      await page.close();
    }
    if (owner !== browser) {
      await owner.close();
    }
    const unexpected = page.messages.filter((text) => allowed === null || !allowed.test(text));
    assert.deepEqual(unexpected, [], 'nothing is written to the console');
    assert.equal(page.dialogs, 0);
  });
  if (dark && browserName === 'chrome') {
    await page.emulateMediaFeatures([
      { name: 'prefers-color-scheme', value: 'dark' },
      { name: 'prefers-reduced-motion', value: 'reduce' },
    ]);
  }
  await page.setViewport(viewport);
  if (options.beforeLoad) {
    await options.beforeLoad(page);
  }
  await page.goto(`${origin}/index.html${suffix}`);
  if (options.wait !== false) {
    await page.waitForSelector('body[data-loaded="true"]');
  }
  return page;
}

// The report shown, its bells apart: each a mark of its own.
async function shown(page) {
  return page.evaluate(() => {
    const report = document.getElementById('report');
    const text = [...report.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE);
    return {
      report: text.map((node) => node.textContent).join(''),
      status: document.getElementById('status').textContent,
      errors: document.getElementById('errors').textContent,
      errorsShown: !document.getElementById('errors-box').hidden,
      bells: report.querySelectorAll('.bell-mark').length,
      marks: report.children.length,
    };
  });
}

function expectSame(seen, expected) {
  assert.equal(seen.report, expected.report);
  assert.equal(seen.bells, expected.bells);
  assert.equal(seen.marks, seen.bells);
  assert.equal(seen.status, expected.status);
  assert.equal(seen.errors, expected.errors);
  assert.equal(seen.errorsShown, expected.errors !== '');
}

// Puts the text in the box at once, as a paste does.
function fill(page, text) {
  return page.evaluate((value) => {
    const input = document.getElementById('input');
    input.value = value;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

const shortNumberOf = (written) => shortNumber(numberOf(written));

const fragmentOf = (page) => page.evaluate(() => location.hash);

// Typed inputs: each line as typed, with its line feed.
const typed = [
  ['Typical', 'March\n7\n6.5\n'],
  ['DayWithALeadingZero', 'Month\n08\n'],
  ['HexadecimalDay', 'May\n0x1f\n12.25\n'],
  ['SpacesAround', '  June  \n   3 \n  30.5  \n'],
  ['BlankLinesBetween', 'July\n\n\n4\n\n\n15\n'],
  ['LongUtf8Month', 'Août, été très chaud\n2\n27\n'],
  ['NegativeDayInTheSecondCase', 'x\n-4\n12\n'],
  ['NegativeNotANumber', 'x\n3\n-nan\n'],
  ['Infinity', 'x\n1\ninf\n'],
  ['DayNotANumber', 'x\nabc\n'],
  ['EndOfInput', 'x\n'],
  ['DayOutOfRange', 'x\n99999999999\n1\n'],
  ['CosineOfTheLeastDay', 'x\n-2147483648\n6.5\n'],
  ['CubePastTwoTo53', 'x\n251379\n33.822727\n'],
];

test('Report: each typed input as the native program reports it', async (t) => {
  const page = await openPage(t);
  for (const [name, input] of typed) {
    await fill(page, input);
    const expected = native(encoder.encode(input));
    const seen = await shown(page);
    expectSame(seen, expected);
    // The bell first, where the program writes it, as a mark of its own.
    const first = await page.$eval('#report', (r) => r.firstChild?.className ?? null);
    assert.equal(first, expected.bells > 0 ? 'bell-mark' : null, name);
  }
});

test('Report: typed key by key, the report follows each key', async (t) => {
  const page = await openPage(t);
  await page.type('#input', 'Nov\n9\n8.5\n');
  expectSame(await shown(page), native(encoder.encode('Nov\n9\n8.5\n')));
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  expectSame(await shown(page), native(encoder.encode('Nov\n9\n8.')));
});

// The page served with its program held back until release is called.
async function serveHeldProgram(t) {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const slow = await servePage(process.env.PIECEWISE_PAGE, {
    '/piecewise.wasm': async (response) => {
      await held;
      response.writeHead(200, { 'Content-Type': 'application/wasm' });
      response.end(readFileSync(join(process.env.PIECEWISE_PAGE, 'piecewise.wasm')));
    },
  });
  t.after(() => slow.close());
  return { slow, release };
}

test('Report: what is typed while the program loads is run once it is ready', async (t) => {
  const { slow, release } = await serveHeldProgram(t);
  const page = await openPage(t, '', { origin: slow.origin, wait: false });
  await page.waitForFunction(() =>
    document.getElementById('state').textContent.startsWith('Loading'),
  );
  await page.type('#input', 'Jan\n2\n30\n');
  assert.equal((await shown(page)).report, '');
  release();
  await page.waitForSelector('body[data-loaded="true"]');
  expectSame(await shown(page), native(encoder.encode('Jan\n2\n30\n')));
  // Ready, the page says nothing more of its loading.
  assert.deepEqual(await page.$eval('#state', (state) => [state.textContent, state.hidden]), [
    '',
    true,
  ]);
});

test('Report: an example followed while the program loads is run once it is ready', async (t) => {
  const { slow, release } = await serveHeldProgram(t);
  const page = await openPage(t, '', { origin: slow.origin, wait: false });
  await page.waitForSelector('.examples a');
  await page.click('.examples a[href="#input=May%0A7%0A30%0A"]');
  await page.waitForFunction(() => document.getElementById('input').value === 'May\n7\n30\n');
  release();
  await page.waitForSelector('body[data-loaded="true"]');
  expectSame(await shown(page), native(encoder.encode('May\n7\n30\n')));
});

// Bytes in the address, some of which no one can type: a CR, bytes that
// are not UTF-8, a NUL in the month, a + for a space.
const addressed = [
  ['Typical', encoder.encode('March\n7\n6.5\n')],
  ['CrLfLineEnds', encoder.encode('March\r\n7\r\n30\r\n')],
  ['NotUtf8', Uint8Array.from([0x4d, 0xc0, 0x80, 0xff, 0x0a, 0x33, 0x0a, 0x31, 0x32, 0x0a])],
  ['NulInTheMonth', Uint8Array.from([0x61, 0x00, 0x62, 0x0a, 0x31, 0x0a, 0x36, 0x0a])],
  ['NoLineFeedAtEnd', encoder.encode('April\n2\n26')],
  ['Empty', new Uint8Array()],
];

test('Address: the bytes after #input= are run as they are', async (t) => {
  for (const [name, bytes] of addressed) {
    const page = await openPage(t, addressOf(bytes));
    expectSame(await shown(page), native(bytes));
    assert.equal(await fragmentOf(page), addressOf(bytes), name);
  }
});

test('Address: an old ?input= link opens, a + a space, and becomes a #input= one', async (t) => {
  const page = await openPage(t, '?input=Two+words%0A5%0A7');
  expectSame(await shown(page), native(encoder.encode('Two words\n5\n7')));
  const address = new URL(page.url());
  assert.equal(address.search, '');
  assert.equal(address.hash, addressOf(encoder.encode('Two words\n5\n7')));
});

test('Address: the link follows the typing, and opens the same run', async (t) => {
  const page = await openPage(t);
  const input = 'Dec 08\n0x10\n 31 \n';
  await fill(page, input);
  const link = await page.$eval('#link', (a) => a.getAttribute('href'));
  assert.equal(link, addressOf(encoder.encode(input)));
  assert.equal(await fragmentOf(page), link);
  const opened = await openPage(t, link);
  expectSame(await shown(opened), native(encoder.encode(input)));
  assert.equal(await opened.$eval('#input', (box) => box.value), input);
});

test('Address: bytes the box cannot show are kept until the box is edited', async (t) => {
  for (const bytes of [addressed[1][1], addressed[2][1]]) {
    const page = await openPage(t, addressOf(bytes));
    assert.equal(await page.$eval('#kept', (note) => note.hidden), false);
    assert.equal(await fragmentOf(page), addressOf(bytes));
    await page.focus('#input');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    const text = await page.$eval('#input', (box) => box.value);
    expectSame(await shown(page), native(encoder.encode(text)));
    assert.equal(await page.$eval('#kept', (note) => note.hidden), true);
  }
  const plain = await openPage(t, addressOf(encoder.encode('x\n1\n2\n')));
  assert.equal(await plain.$eval('#kept', (note) => note.hidden), true);
});

test('Address: an input too long for a link is run, and said to have none', async (t) => {
  const page = await openPage(t);
  // 400,000 bytes of month, 2,400,000 characters of address.
  const input = `${'é'.repeat(200000)}\n3\n30\n`;
  await fill(page, input);
  expectSame(await shown(page), native(encoder.encode(input)));
  // The address of so long an input is written once the typing pauses.
  await page.waitForFunction(() =>
    document.getElementById('link').textContent.startsWith('No link'),
  );
  const link = await page.$eval('#link', (a) => ({
    href: a.getAttribute('href'),
    text: a.textContent,
  }));
  assert.deepEqual(link, {
    href: null,
    text: 'No link to this run: its input is too long for an address (400006 bytes).',
  });
  assert.equal(await fragmentOf(page), '');
  await page.click('#copy-link');
  assert.equal(await page.$eval('#copied', (p) => p.textContent), 'This run has no link to copy.');
  await fill(page, 'x\n3\n30\n');
  assert.equal(await fragmentOf(page), addressOf(encoder.encode('x\n3\n30\n')));
  assert.equal(await page.$eval('#link', (a) => a.textContent), 'A link to this run');
});

test('Address: each example link runs its input', async (t) => {
  const page = await openPage(t);
  const examples = await page.$$eval('.examples a', (links) =>
    links.map((a) => a.getAttribute('href')),
  );
  assert.equal(examples.length, 6);
  const statuses = [];
  for (const href of examples) {
    const text = decodeURIComponent(href.slice('#input='.length));
    await page.click(`.examples a[href="${href}"]`);
    // The box is given the link's input in the task that runs it: the
    // address alone changes before.
    await page.waitForFunction(
      (h, value) => location.hash === h && document.getElementById('input').value === value,
      {},
      href,
      text,
    );
    const bytes = encoder.encode(text);
    const expected = native(bytes);
    expectSame(await shown(page), expected);
    statuses.push(expected.status);
  }
  // The last is the failure.
  assert.ok(statuses.slice(0, -1).every((s) => s === '0') && statuses.at(-1) !== '0');
});

test('Address: the copy buttons say what they copied', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('x\n7\n6\n')));
  if (browserName === 'chrome') {
    await (
      await browserOf(false)
    )
      .defaultBrowserContext()
      .overridePermissions(server.origin, ['clipboard-read', 'clipboard-sanitized-write']);
  }
  await page.click('#copy-link');
  await page.waitForFunction(() => document.getElementById('copied').textContent !== '');
  assert.equal(await page.$eval('#copied', (p) => p.textContent), 'The link is copied.');
  if (browserName === 'chrome') {
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
  }
  await page.click('#copy-report');
  await page.waitForFunction(() =>
    document.getElementById('copied').textContent.includes('report'),
  );
  assert.equal(await page.$eval('#copied', (p) => p.textContent), 'The report is copied.');
  // The report as the program wrote it, its bell first.
  if (browserName === 'chrome') {
    const written = native(encoder.encode('x\n7\n6\n')).written;
    assert.ok(written.startsWith('\x07'));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), written);
  }
});

async function pictureOf(page) {
  await page.waitForSelector('#picture-figure[data-ready="true"]');
  return page.evaluate(() => {
    // The picture's two parts: up to the slider's panel, and the rest.
    const svg = document.getElementById('picture-figure');
    const point = document.getElementById('point');
    const scale = document.getElementById('picture').getScreenCTM()?.a ?? 0;
    return {
      intervals: [...svg.querySelectorAll('rect.interval')].map((r) => [
        Number(r.dataset.low),
        Number(r.dataset.high),
      ]),
      headings: [...svg.querySelectorAll('text.heading')].map((h) => h.textContent),
      curves: [...svg.querySelectorAll('path.curve')].map((p) => {
        const box = p.getBoundingClientRect();
        return { case: p.dataset.case, from: p.dataset.from, to: p.dataset.to, height: box.height };
      }),
      nans: svg.querySelectorAll('rect.nan').length,
      point: point && { b: point.dataset.b, y: point.dataset.y },
      pointValue: svg.querySelector('text.point-value')?.textContent ?? null,
      texts: [...svg.querySelectorAll('text')].map((text) => {
        const box = text.getBoundingClientRect();
        return {
          text: text.textContent,
          size: parseFloat(getComputedStyle(text).fontSize) * scale,
          box: { left: box.left, right: box.right, top: box.top, bottom: box.bottom },
        };
      }),
      milliseconds: document.getElementById('picture-figure').dataset.milliseconds,
      caption: document.getElementById('picture-caption').textContent,
    };
  });
}

// The b and y of a report, as the page reads them.
function reportedValues(report) {
  const { b, y } = reportOf(report);
  return { b, y };
}

// The tick labels of each panel's axes, in the order drawn: the b axis
// of the strip, then for each case its b axis and its y axis.
function tickLabels(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#picture-figure .panel')].flatMap((panel) => {
      const b = [...panel.querySelectorAll('text.tick:not(.y-tick)')].map((l) => l.textContent);
      const y = [...panel.querySelectorAll('text.y-tick')].map((l) => l.textContent);
      return y.length > 0 ? [b, y] : [b];
    }),
  );
}

test('Picture: a panel for each case, each curve in its own, the point on its curve', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n15\n')));
  const picture = await pictureOf(page);
  assert.deepEqual(picture.intervals, [
    [5, 9],
    [10, 20],
    [25, 35],
  ]);
  // The typed b's case first.
  assert.deepEqual(picture.headings, [
    'The cases for 0 ≤ b ≤ 40, y = 0 elsewhere',
    'Case 2: 10 < b < 20, the typed b',
    'y = (m/b)^0.2',
    'Case 1: 5 < b < 9',
    'y = cos(m)·(b⁵/3 + m)',
    'Case 3: 25 < b < 35',
    'y = m³ + b²',
  ]);
  // Each from the first run inside its interval to the last, as the
  // program writes b (a float: 34.9 is 34.900002).
  assert.deepEqual(
    picture.curves.map(({ case: c, from, to }) => [c, from, to]),
    [
      ['2', '10.100000', '19.900000'],
      ['1', '5.100000', '8.900000'],
      ['3', '25.100000', '34.900002'],
    ],
  );
  // The middle case, near 0.9, is drawn at its own scale, not flat.
  assert.ok(
    picture.curves.every((curve) => curve.height > 100),
    JSON.stringify(picture.curves),
  );
  const values = reportedValues((await shown(page)).report);
  assert.deepEqual({ b: picture.point.b, y: picture.point.y }, values);
  assert.equal(picture.pointValue, `(${values.b}, ${values.y})`);
  // On its case's curve: the reading under the point is the point's.
  const at = await page.$eval('#point', (point) => {
    point.scrollIntoView({ block: 'center' });
    const box = point.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await page.mouse.move(at.x, at.y);
  assert.equal(
    await page.$eval('#reading', (r) => r.textContent),
    `b = ${values.b}, y = ${values.y}, the typed b`,
  );
  const onCurve = await page.evaluate(() => {
    const point = document.getElementById('point');
    const curve = document.querySelector('path.curve[data-case="2"]');
    const at = new DOMPoint(Number(point.getAttribute('cx')), Number(point.getAttribute('cy')));
    curve.style.strokeWidth = '4';
    return curve.isPointInStroke(at);
  });
  assert.ok(onCurve);
  assert.ok(Number(picture.milliseconds) > 0);
});

test('Picture: NaNs are gaps, and a day of 10 or more has no first case', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('x\n-4\n30\n')));
  const picture = await pictureOf(page);
  // (m/b)^0.2 is a NaN for every b of the second case; the typed b's
  // case first.
  assert.deepEqual(
    picture.curves.map((c) => c.case),
    ['3', '1'],
  );
  assert.ok(picture.nans >= 1);
  assert.ok(picture.texts.some((text) => text.text === 'y is a NaN for every b here'));
  await fill(page, 'x\n12\n22\n');
  const later = await pictureOf(page);
  assert.deepEqual(later.intervals, [
    [10, 20],
    [25, 35],
  ]);
  assert.deepEqual(
    later.curves.map((c) => c.case),
    ['2', '3'],
  );
  // y = 0 at b = 22: the point on the strip.
  assert.deepEqual({ b: later.point.b, y: later.point.y }, { b: '22.000000', y: '0.000000' });
  await fill(page, 'x\n12\n41\n');
  assert.equal(await page.$('#point'), null);
  assert.match((await pictureOf(page)).caption, /b = 41\.000000 is outside 0 ≤ b ≤ 40/);
  await fill(page, 'x\nabc\n');
  assert.equal(
    (await pictureOf(page)).caption,
    'No picture, as the program failed: see its standard error.',
  );
  // A pointer over the empty picture reads nothing, and throws nothing.
  await page.hover('#picture-figure');
  assert.equal(await page.$eval('#reading', (r) => r.textContent), '');
});

test('Picture: 3 to 7 round ticks on each axis, in one format', async (t) => {
  const formats = [
    [/^-?\d+$/, 0],
    [/^-?\d+\.\d$/, 1],
    [/^-?\d+\.\d\d$/, 2],
    [/^-?\d\.\d+e[+-]\d+$/, 3],
  ];
  for (const input of ['March\n7\n6.5\n', 'x\n-4\n30\n', 'x\n0\n12\n', 'x\n2147483647\n30\n']) {
    const page = await openPage(t, addressOf(encoder.encode(input)));
    await pictureOf(page);
    for (const labels of await tickLabels(page)) {
      assert.ok(labels.length >= 3 && labels.length <= 7, `${input}: ${labels}`);
      const kinds = new Set(labels.map((l) => formats.findIndex(([pattern]) => pattern.test(l))));
      assert.equal(kinds.size, 1, `${input}: ${labels}`);
      assert.ok(!kinds.has(-1) && !labels.includes('-0'), `${input}: ${labels}`);
    }
  }
});

test('Picture: every text at least 12 px, none over another, on a phone and a desktop', async (t) => {
  for (const viewport of [phone, desktop]) {
    for (const dark of [false, true]) {
      for (const input of ['March\n7\n6.5\n', 'x\n-4\n22\n', 'x\n-2147483648\n5.1\n']) {
        const page = await openPage(t, addressOf(encoder.encode(input)), { viewport, dark });
        const { texts } = await pictureOf(page);
        const where = `${viewport.width} px, ${input}`;
        for (const text of texts) {
          assert.ok(text.size >= 12, `${where}: ${text.text} is ${text.size} px`);
        }
        const box = await page.$eval('#picture', (svg) => svg.getBoundingClientRect().right);
        for (const [i, a] of texts.entries()) {
          assert.ok(a.box.right <= box + 0.5, `${where}: ${a.text} is cut off`);
          for (const b of texts.slice(i + 1)) {
            const apart =
              a.box.right <= b.box.left ||
              b.box.right <= a.box.left ||
              a.box.bottom <= b.box.top ||
              b.box.bottom <= a.box.top;
            assert.ok(
              apart,
              `${where}: ${a.text} overlaps ${b.text} ${JSON.stringify([a.box, b.box])}`,
            );
          }
        }
        const fits = await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth);
        assert.ok(fits, where);
        await page.close();
      }
    }
  }
});

// The reading, what the slider says, and whether the reading is shown
// beside its marker (at the typed point, the point's own text says it).
const readingOf = (page) =>
  page.evaluate(() => {
    const reading = document.getElementById('reading');
    const cursor = document.querySelector('#picture-figure .cursor').getBoundingClientRect();
    const box = reading.getBoundingClientRect();
    const beside =
      !reading.hidden &&
      Math.abs((box.top + box.bottom) / 2 - (cursor.top + cursor.bottom) / 2) < 2 &&
      Math.min(Math.abs(box.left - cursor.right), Math.abs(cursor.left - box.right)) < 20;
    return {
      text: reading.textContent,
      said: document.getElementById('sample-at').getAttribute('aria-valuetext'),
      shown: beside ? 'beside' : reading.hidden ? 'hidden' : 'elsewhere',
    };
  });

const runOf = (m, b) => reportedValues(native(encoder.encode(`x\n${m}\n${b}\n`)).report);

test('Picture: the keyboard reads each run off, one b at a time', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  await page.focus('#sample-at');
  const read = async () => (await readingOf(page)).text;
  assert.equal(await read(), 'b = 6.500000, y = 2921.096375, the typed b');
  await page.keyboard.press('ArrowRight');
  const next = runOf(7, 6.6);
  assert.deepEqual(await readingOf(page), {
    text: `b = ${next.b}, y = ${next.y}`,
    said: `b = 6.6, y = ${Number(next.y).toFixed(2)}`,
    shown: 'beside',
  });
  // The slider moves along the typed b's panel, case 1's: 5 < b < 9.
  for (const [key, b] of [
    ['Home', '5.1'],
    ['End', '8.9'],
  ]) {
    await page.keyboard.press(key);
    const ends = runOf(7, b);
    assert.equal(await read(), `b = ${ends.b}, y = ${ends.y}`, key);
  }
  // A page down: a run further down, as the program wrote it.
  await page.keyboard.press('PageDown');
  const [, b, y] = /^b = (\S+), y = (\S+)$/.exec(await read());
  assert.ok(Number(b) < 8.9 && Number(b) > 5, b);
  assert.equal(runOf(7, b).y, y);
});

test('Picture: the reading starts at the typed b, which no run has, and never moves y', async (t) => {
  const input = 'March\n7\n8.75\n';
  const page = await openPage(t, addressOf(encoder.encode(input)));
  await pictureOf(page);
  const typed = reportedValues(native(encoder.encode(input)).report);
  assert.deepEqual(await readingOf(page), {
    text: `b = ${typed.b}, y = ${typed.y}, the typed b`,
    said: `b = 8.75, y = ${Number(typed.y).toFixed(2)}, the typed b`,
    shown: 'hidden',
  });
  // The marker rings the typed point itself.
  const ringed = await page.evaluate(() => {
    const cursor = document.querySelector('#picture-figure .cursor');
    const point = document.getElementById('point');
    return ['cx', 'cy'].every((name) => cursor.getAttribute(name) === point.getAttribute(name));
  });
  assert.ok(ringed);
  await page.focus('#sample-at');
  const answer = () => page.$eval('#answer', (a) => a.textContent);
  const y = await answer();
  for (const [key, b] of [
    ['ArrowRight', 8.8],
    ['ArrowLeft', null],
    ['ArrowLeft', 8.7],
    ['ArrowDown', 8.6],
    ['ArrowUp', 8.7],
  ]) {
    await page.keyboard.press(key);
    const run = b === null ? typed : runOf(7, b);
    const seen = await readingOf(page);
    assert.equal(seen.text, `b = ${run.b}, y = ${run.y}${b === null ? ', the typed b' : ''}`, key);
    assert.equal(seen.shown, b === null ? 'hidden' : 'beside', key);
    assert.equal(await answer(), y, 'the large y stays the typed b’s');
  }
});

test('Picture: timings and screenshots for a person to look at', async (t) => {
  const directory = process.env.PIECEWISE_SCREENSHOTS;
  const lines = [];
  for (const [name, viewport, input] of [
    ['desktop', desktop, 'March\n7\n6.5\n'],
    ['phone', phone, 'x\n-4\n12\n'],
  ]) {
    for (const dark of [false, true]) {
      const started = Date.now();
      const page = await openPage(t, addressOf(encoder.encode(input)), { viewport, dark });
      const loaded = Date.now() - started;
      const picture = await pictureOf(page);
      const drawn = Date.now() - started;
      const report = await page.$eval('#report', (r) => r.dataset.milliseconds);
      const scheme = dark ? 'dark' : 'light';
      lines.push(
        `${name} ${scheme}: link to report ${loaded} ms, to picture ${drawn} ms; ` +
          `one run ${report} ms; the picture's runs ${picture.milliseconds} ms`,
      );
      await page.screenshot({
        path: join(directory, `${browserName}-${name}-${scheme}.png`),
        fullPage: true,
      });
    }
  }
  const page = await openPage(t);
  // From each key's event to its report shown, by a listener after the page's.
  await page.evaluate(() => {
    globalThis.keys = [];
    document.getElementById('input').addEventListener('input', (event) => {
      globalThis.keys.push(performance.now() - event.timeStamp);
    });
  });
  await page.type('#input', 'Nov\n9\n8.5\n');
  const keys = await page.evaluate(() => globalThis.keys);
  lines.push(
    `keystroke to report: at most ${Math.max(...keys).toFixed(1)} ms over ${keys.length} keys`,
  );
  writeFileSync(join(directory, `${browserName}-timings.txt`), `${lines.join('\n')}\n`);
});

// The screens a person opens the page on.
const screens = [
  ['desktop', { width: 1280, height: 800 }],
  ['phone', phone],
];

// Where each part of the page is, in the viewport's pixels.
function layoutOf(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const rect = document.querySelector(selector).getBoundingClientRect();
      return { top: rect.top, bottom: rect.bottom, left: rect.left, right: rect.right };
    };
    return {
      height: innerHeight,
      fits: document.documentElement.scrollWidth <= innerWidth,
      input: box('#input'),
      answer: box('.answer'),
      picture: box('#picture'),
      typed: document.querySelector('[data-typed="true"]') && box('[data-typed="true"]'),
      strip: box('#picture-figure .panel:not([data-case])'),
      caption: box('#picture-caption'),
      downloads: box('#downloads'),
      examples: box('.examples'),
    };
  });
}

test('Report: the input, y and the picture on the first screen, nothing sideways', async (t) => {
  for (const [name, viewport] of screens) {
    for (const dark of [false, true]) {
      const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')), {
        viewport,
        dark,
      });
      await pictureOf(page);
      const where = `${name} ${dark ? 'dark' : 'light'}`;
      const layout = await layoutOf(page);
      assert.ok(layout.input.bottom <= layout.height, `${where}: ${JSON.stringify(layout)}`);
      assert.ok(layout.answer.bottom <= layout.height, `${where}: ${JSON.stringify(layout)}`);
      assert.ok(layout.picture.top + 100 <= layout.height, `${where}: ${JSON.stringify(layout)}`);
      assert.ok(layout.fits, where);
      const seen = `${where}: ${JSON.stringify(layout)}`;
      if (name === 'desktop') {
        // The typed b's panel whole, beside the input.
        assert.ok(layout.typed.bottom <= layout.height, seen);
        assert.ok(layout.picture.left >= layout.input.right, seen);
      } else {
        // Stacked: the input, y, the picture, then the examples; the
        // typed b's panel before the strip, its top on the first screen.
        const tops = ['input', 'answer', 'picture', 'examples'].map((part) => layout[part].top);
        assert.deepEqual(
          tops,
          [...tops].sort((a, b) => a - b),
          seen,
        );
        assert.ok(layout.typed.bottom <= layout.strip.top, seen);
        assert.ok(layout.typed.top + 100 <= layout.height, seen);
      }
      // The caption and the downloads right under the typed b's panel.
      assert.ok(layout.caption.top >= layout.typed.bottom, seen);
      assert.ok(layout.caption.top - layout.typed.bottom < 40, seen);
      assert.ok(layout.downloads.top >= layout.caption.bottom, seen);
      // One scroll, the page's: nothing else scrolls but the input box.
      const scrolling = await page.evaluate(() =>
        [...document.querySelectorAll('body *')]
          .filter((e) => /auto|scroll/.test(getComputedStyle(e).overflowY))
          .filter((e) => e.scrollHeight > e.clientHeight)
          .map((e) => e.id || e.tagName),
      );
      assert.deepEqual(scrolling, [], where);
      assert.equal(
        await page.$eval('.answer', (p) => p.textContent.replace(/\s+/g, ' ').trim()),
        'y = 2921.096375 exit status 0',
      );
      await page.close();
    }
  }
});

// y on one line, never broken inside its digits: smaller where it is
// long, or short and large with its exact digits beside it.
test('Report: y is one number, on one line, its digits exact one copy away', async (t) => {
  for (const [name, viewport] of screens) {
    const page = await openPage(t, '', { viewport });
    for (const input of [
      'March\n7\n6.5\n',
      'May\n7\n1e38\n',
      'May\n2147483647\n30\n',
      `x\n7\n${'1'.repeat(60)}\n`,
      'x\n-2147483648\n5.1\n',
    ]) {
      await fill(page, input);
      await pictureOf(page);
      const expected = native(encoder.encode(input));
      expectSame(await shown(page), expected);
      const { y } = reportedValues(expected.report);
      const seen = await page.evaluate(() => {
        const answer = document.getElementById('answer');
        const exact = document.getElementById('exact');
        const style = getComputedStyle(answer);
        return {
          text: answer.textContent,
          lines: answer.getClientRects().length,
          size: parseFloat(style.fontSize),
          inside:
            answer.getBoundingClientRect().right <=
            answer.parentElement.getBoundingClientRect().right + 0.5,
          exact: exact.hidden ? null : document.getElementById('exact-y').textContent,
          selectsAll: getComputedStyle(document.getElementById('exact-y')).userSelect,
          fits: document.documentElement.scrollWidth <= innerWidth,
        };
      });
      const where = `${name}: ${JSON.stringify(input)} ${JSON.stringify(seen)}`;
      assert.equal(seen.lines, 1, where);
      assert.ok(seen.inside && seen.fits, where);
      assert.ok(seen.size >= 18, where);
      if (seen.exact === null) {
        assert.equal(seen.text, `y = ${y}`, where);
      } else {
        assert.equal(seen.text, `y ≈ ${shortNumberOf(y)}`, where);
        assert.equal(seen.exact, y, where);
        assert.equal(seen.selectsAll, 'all', where);
      }
      if (y.length > 40) {
        assert.notEqual(seen.exact, null, where);
      }
    }
    await page.close();
  }
});

test('Report: a first visit opens on the typical example, replaced by what is typed', async (t) => {
  const page = await openPage(t);
  const example = 'March\n7\n6.5\n';
  await pictureOf(page);
  assert.equal(await page.$eval('#input', (box) => box.value), example);
  expectSame(await shown(page), native(encoder.encode(example)));
  assert.equal(await page.$eval('#outcome', (o) => o.dataset.state), 'ok');
  assert.notEqual(await page.$('[data-typed="true"]'), null);
  // Focused, the example is selected whole: typing replaces it.
  await page.focus('#input');
  await page.keyboard.type('May\n7\n30\n');
  expectSame(await shown(page), native(encoder.encode('May\n7\n30\n')));
  // Once edited, a focus selects nothing.
  await page.focus('#link');
  await page.focus('#input');
  await page.keyboard.down('Control');
  await page.keyboard.press('End');
  await page.keyboard.up('Control');
  await page.keyboard.type('x');
  assert.equal(await page.$eval('#input', (box) => box.value), 'May\n7\n30\nx');
});

// Inputs and the state each leaves: ok, waiting for a value the input
// ended before, or failed, with what the page says, and whether there is
// a picture (of the day, once the program has read one).
const waitingForM = 'Waiting for the day m, which the program reads next.';
const prompt = 'Waiting for the month, which the program reads next.';
const waitingForB = 'Waiting for the real number b, which the program reads next.';
const outcomes = [
  ['March\n7\n6.5\n', 'ok', 'y = 2921.096375', true],
  ['', 'waiting', prompt, false],
  ['June\n', 'waiting', waitingForM, false],
  ['June\n7', 'waiting', waitingForB, true],
  ['June\n7\n\n', 'waiting', waitingForB, true],
  ['August\nseven\n', 'failed', 'No y: the program failed.', false],
  ['June\n7\nabc\n', 'failed', 'No y: the program failed.', false],
];

test('Report: input that ends early waits, as at a console; a failure is one', async (t) => {
  const page = await openPage(t);
  for (const [input, state, said, pictured] of outcomes) {
    await fill(page, input);
    expectSame(await shown(page), native(encoder.encode(input)));
    const seen = await page.evaluate(() => ({
      state: document.getElementById('outcome').dataset.state,
      answer: document.getElementById('answer').textContent,
      open: document.getElementById('errors-box').open,
      errorsVisible: document.getElementById('errors').checkVisibility(),
    }));
    assert.deepEqual(
      seen,
      { state, answer: said, open: state === 'failed', errorsVisible: state === 'failed' },
      JSON.stringify(input),
    );
    const picture = await pictureOf(page);
    const height = await page.$eval('#picture', (svg) => svg.getBoundingClientRect().height);
    if (!pictured) {
      // The picture collapses to its one line.
      assert.equal(height, 0, JSON.stringify(input));
      assert.match(picture.caption, /^No picture/);
    } else {
      assert.ok(height > 0, JSON.stringify(input));
    }
  }
  // Waiting for b: day 7's picture, with nothing marked as typed.
  await fill(page, 'June\n7\n');
  await pictureOf(page);
  assert.equal(await page.$$eval('[data-mark="typed"]', (marks) => marks.length), 0);
  assert.equal(await page.$$eval('[data-band]', (bands) => bands.length), 3);
  // The standard error and the status one click away.
  await page.click('#errors-box summary');
  const waiting = native(encoder.encode('June\n7\n'));
  assert.equal(
    await page.$eval('#errors-box', (box) => box.innerText.replace(/\s+/g, ' ').trim()),
    `Standard error and exit status Exit status: ${waiting.status} ${waiting.errors.trim()}`,
  );
});

test('Picture: the typed b marked on the strip and its panel, first, the legend', async (t) => {
  const page = await openPage(t);
  for (const [input, band] of [
    ['March\n7\n6.5\n', '1'],
    ['April\n7\n15\n', '2'],
    ['May\n7\n30\n', '3'],
  ]) {
    await fill(page, input);
    await pictureOf(page);
    const seen = await page.evaluate(() => {
      const svg = document.getElementById('picture-figure');
      const panels = [...svg.querySelectorAll('.panel[data-case]')];
      return {
        bands: [...svg.querySelectorAll('[data-band]')].map((b) => b.dataset.band),
        marks: [...svg.querySelectorAll('[data-mark="typed"]')].map((m) =>
          m.closest('.panel').dataset.case ? 'panel' : 'strip',
        ),
        typed: panels.filter((p) => p.dataset.typed === 'true').map((p) => p.dataset.case),
        first: panels[0].dataset.case,
        pointInTyped: document.getElementById('point').closest('[data-typed="true"]') !== null,
        ranges: [...svg.querySelectorAll('text.range')].map((r) => r.textContent),
        legend: [...svg.querySelectorAll('[data-legend] text')].map((l) => l.textContent),
      };
    });
    assert.deepEqual(seen.bands, ['1', '2', '3']);
    assert.deepEqual(seen.marks, ['strip', 'panel', 'panel'], input);
    assert.deepEqual(seen.typed, [band]);
    assert.equal(seen.first, band);
    assert.ok(seen.pointInTyped);
    assert.deepEqual(
      seen.ranges.map((r) => r.slice(0, 9)),
      ['1: y from', '2: y from', '3: y from'],
    );
    assert.deepEqual(seen.legend, [
      'where a case holds',
      'y, a run each 0.1 of b',
      'y = 0',
      'y is a NaN',
      'the typed b',
    ]);
  }
});

test('Picture: a b outside 0 to 40, infinite or a NaN is said, and nothing marked', async (t) => {
  const page = await openPage(t, '', { viewport: phone });
  for (const b of ['inf', '1e38', 'nan', '-inf', '41', '-0.5']) {
    const input = `June\n7\n${b}\n`;
    await fill(page, input);
    const picture = await pictureOf(page);
    const values = reportedValues(native(encoder.encode(input)).report);
    // Long values short, as the program wrote them otherwise.
    const typedB = b === '1e38' ? `≈ ${shortNumberOf(values.b)}` : `= ${values.b}`;
    const seen = await page.evaluate(() => ({
      marks: document.querySelectorAll('#picture-figure [data-mark], #picture .cursor').length,
      reading: document.getElementById('reading').textContent,
      said: document.getElementById('sample-at').getAttribute('aria-valuetext'),
      fits: document.documentElement.scrollWidth <= innerWidth,
    }));
    assert.deepEqual(
      seen,
      {
        marks: 0,
        reading: `The typed b ${typedB} is not drawn: move the slider to read a run.`,
        said: `The typed b ${typedB} is not drawn`,
        fits: true,
      },
      b,
    );
    assert.match(picture.caption, new RegExp(`b = ${values.b} is outside 0 ≤ b ≤ 40`));
    // Moved, the slider reads the strip's runs.
    await page.focus('#sample-at');
    await page.keyboard.press('Home');
    assert.equal(await page.$eval('#reading', (r) => r.textContent), 'b = 0.000000, y = 0.000000');
  }
});

test('Picture: the slider lies under its panel, at its scale, and says b and y', async (t) => {
  const page = await openPage(t);
  for (const [input, said] of [
    ['March\n7\n6.5\n', 'b = 6.5, y = 2921.10, the typed b'],
    ['June\n7\n22\n', 'b = 22, y = 0.00, the typed b'],
  ]) {
    await fill(page, input);
    await pictureOf(page);
    const seen = await page.evaluate(() => {
      const slider = document.getElementById('sample-at').getBoundingClientRect();
      const typed = document.querySelector('#picture-figure [data-typed="true"]');
      const panel = (
        typed ?? document.querySelector('#picture-figure .panel')
      ).getBoundingClientRect();
      const axis = (typed ?? document.querySelector('#picture-figure .panel'))
        .querySelector('.axis')
        .getBoundingClientRect();
      return {
        said: document.getElementById('sample-at').getAttribute('aria-valuetext'),
        under: slider.top >= axis.bottom && slider.top - axis.bottom < 80,
        inside: slider.left >= panel.left - 8 && slider.right <= panel.right + 8,
        // As wide as the plot, the thumb's half past each end.
        wide: Math.abs(slider.width - axis.width - 16) < 1,
      };
    });
    assert.deepEqual(seen, { said, under: true, inside: true, wide: true }, input);
  }
  // The pointer reads any run, but moves the slider only along its panel.
  await fill(page, 'March\n7\n6.5\n');
  await pictureOf(page);
  const before = await page.$eval('#sample-at', (slider) => slider.value);
  // The last run of y = 0, from b = 35 to 40, in the strip.
  const zero = await page.$$eval('#picture-figure path.zero', (paths) => {
    const box = paths.at(-1).getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await page.mouse.move(zero.x, zero.y);
  assert.match(
    await page.$eval('#reading', (r) => r.textContent),
    /^b = 3\d\.\d+, y = 0\.000000, no case$/,
  );
  assert.equal(await page.$eval('#sample-at', (slider) => slider.value), before);
});

// The contrast of each band, curve and mark with the page's background.
test('Picture: bands, curves and marks at 3:1 or more, light and dark', async (t) => {
  for (const dark of [false, true]) {
    const page = await openPage(t, addressOf(encoder.encode('July\n-4\n15\n')), { dark });
    await pictureOf(page);
    await fill(page, 'July\n-4\n6\n');
    await pictureOf(page);
    const colors = await page.evaluate(() => {
      const paint = (selector, property) =>
        [...document.querySelectorAll(selector)].map((e) => [
          selector,
          getComputedStyle(e)[property],
        ]);
      return {
        background: getComputedStyle(document.documentElement).backgroundColor,
        paints: [
          ...paint('#picture-figure [data-band]', 'fill'),
          ...paint('#picture-figure path.curve', 'stroke'),
          ...paint('#picture-figure rect.nan', 'fill'),
          ...paint('#picture-figure path[data-mark="typed"]', 'stroke'),
          ...paint('#point', 'fill'),
        ],
      };
    });
    const kinds = new Set(colors.paints.map(([selector]) => selector));
    assert.equal(kinds.size, 5, [...kinds].join());
    for (const [selector, color] of colors.paints) {
      const ratio = contrast(color, colors.background);
      assert.ok(ratio >= 3, `${dark ? 'dark' : 'light'}: ${selector} ${color} ${ratio}`);
    }
    // NaNs in a colour of their own.
    const paintOf = (kind) => colors.paints.find(([selector]) => selector === kind)[1];
    assert.notEqual(paintOf('#picture-figure rect.nan'), paintOf('#picture-figure path.curve'));
    // The typed b's mark as plain on the band it crosses.
    const band = contrast(
      paintOf('#picture-figure path[data-mark="typed"]'),
      paintOf('#picture-figure [data-band]'),
    );
    assert.ok(band >= 3, `${dark ? 'dark' : 'light'}: the typed mark on its band ${band}`);
    await page.close();
  }
});

test('Picture: labels inside the picture, an axis with one power of ten', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('May\n2147483647\n30\n')));
  await pictureOf(page);
  const seen = await page.evaluate(() => {
    const svg = document.getElementById('picture').getBoundingClientRect();
    const label = document
      .querySelector('#picture-figure text.point-value')
      .getBoundingClientRect();
    const typed = document.querySelector('#picture-figure [data-typed="true"]');
    return {
      inside: label.left >= svg.left && label.right <= svg.right,
      ticks: [...typed.querySelectorAll('text.y-tick')].map((l) => l.textContent),
      name: typed.querySelector('text.y-name').textContent,
      halo: getComputedStyle(document.querySelector('#picture-figure text.point-value')).paintOrder,
    };
  });
  assert.ok(seen.inside);
  assert.ok(
    seen.ticks.every((l) => !/e/.test(l)),
    seen.ticks.join(),
  );
  assert.match(seen.name, /^y \(×10[⁰¹²³⁴⁵⁶⁷⁸⁹]+\)$/);
  assert.match(seen.halo, /^stroke/);
});

// The saved picture: its file, and the same file drawn as an image. The
// links are made when clicked: each is clicked, and kept from opening.
async function savedPicture(page) {
  const links = await page.$$eval('#downloads a', (as) =>
    as.map((a) => {
      a.addEventListener('click', (event) => event.preventDefault(), { once: true });
      a.click();
      return { name: a.getAttribute('download'), href: a.href, text: a.textContent };
    }),
  );
  const contents = links.map((l) => decodeURIComponent(l.href.slice(l.href.indexOf(',') + 1)));
  return { links, svg: contents[0], csv: contents[1] };
}

test('Picture: saved as a picture of its own (SVG), its runs as a table (CSV)', async (t) => {
  const input = 'March\n7\n6.5\n';
  for (const dark of [false, true]) {
    const page = await openPage(t, addressOf(encoder.encode(input)), { dark });
    await pictureOf(page);
    const { links, svg, csv } = await savedPicture(page);
    assert.deepEqual(
      links.map((l) => [l.name, l.text]),
      [
        ['piecewise-m7-b6.5.svg', 'Save the picture (SVG)'],
        ['piecewise-m7-b6.5.csv', 'Save the runs as a table (CSV)'],
      ],
    );
    assert.ok(links[0].href.startsWith('data:image/svg+xml'));
    assert.match(svg, /^<\?xml [^>]*>\n<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
    // Drawn as on the page, its style in one element, the light scheme's.
    assert.match(svg, /data-typed="true"/);
    assert.match(svg, /\(6\.500000, 2921\.096375\)/);
    assert.equal(svg.match(/<style>/g).length, 1);
    assert.doesNotMatch(svg, / (style|fill|stroke)="/);
    assert.match(svg, /--background: #ffffff;/);
    assert.match(svg, /--curve: #b3261e;/);
    // Its title, the run's, and no band for a slider: its height is the
    // page's picture's, less the slider's band, more the title's.
    // Drawn on a page of its own, as the page's policy allows no style
    // element.
    const blank = await (await browserOf(dark)).newPage();
    if (dark && browserName === 'chrome') {
      await blank.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    }
    await blank.setContent('<!doctype html><title>A picture</title><body></body>');
    const seen = await blank.evaluate((file) => {
      const image = new DOMParser().parseFromString(file, 'image/svg+xml').documentElement;
      document.body.append(image);
      const titles = [...image.querySelectorAll('text.title')].map((text) => text.textContent);
      const typed = image.querySelector('[data-typed="true"] .typed-frame').getBBox();
      const axis = [...image.querySelectorAll('[data-typed="true"] text.axis-name:not(.y-name)')]
        .at(-1)
        .getBBox();
      const background = getComputedStyle(image.querySelector('rect.label-back')).fill;
      return { titles, below: typed.y + typed.height - (axis.y + axis.height), background };
    }, svg);
    await blank.close();
    const written = native(encoder.encode(input)).report.split('\n');
    assert.deepEqual(seen.titles, [written[0], 'm = 7, b = 6.500000', 'y(m, b) = 2921.096375']);
    assert.ok(seen.below < 16, JSON.stringify(seen));
    assert.equal(seen.background, 'rgb(255, 255, 255)');
    assert.ok(svg.length < 20000, `${svg.length} bytes`);
    const rows = csv.split('\n');
    assert.equal(rows[0], 'b,y');
    assert.equal(rows.length, 1 + 401 + 1);
    assert.equal(rows.at(-1), '');
    const typed = reportedValues(native(encoder.encode(input)).report);
    assert.equal(rows[1 + 65], `${typed.b},${typed.y}`);
    await page.close();
  }
});

test('Picture: a saved picture of a long y, and of a day with no b yet, titled', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('May\n2147483647\n30\n')), {
    viewport: phone,
  });
  await pictureOf(page);
  const titles = async () => {
    const { svg } = await savedPicture(page);
    return [...svg.matchAll(/<text class="heading title"[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
  };
  // The month's line as the program writes it.
  const monthLine = (input) => native(encoder.encode(input)).report.split('\n')[0];
  assert.deepEqual(await titles(), [
    monthLine('May\n2147483647\n30\n'),
    'm = 2147483647, b = 30.000000',
    'y(m, b) ≈ 9.904×10²⁷',
  ]);
  await fill(page, 'June\n7\n');
  await pictureOf(page);
  assert.deepEqual(await titles(), [monthLine('June\n7\n0\n'), 'm = 7, b not typed yet']);
});

test('Access: the picture has a short name, its description said once', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  const seen = await page.evaluate(() => {
    const svg = document.getElementById('picture');
    const referenced = [
      ...document.querySelectorAll('[aria-labelledby], [aria-describedby]'),
    ].flatMap((e) =>
      `${e.getAttribute('aria-labelledby')} ${e.getAttribute('aria-describedby')}`.split(' '),
    );
    return {
      name: svg.getAttribute('aria-label'),
      captionReferenced: referenced.includes('picture-caption'),
    };
  });
  assert.deepEqual(seen, {
    name: 'y(m, b) against b for m = 7: y = 2921 at the typed b',
    captionReferenced: false,
  });
});

// Records, in the page's own clock, when its report is first shown and
// its picture first drawn, as the page changes them.
function recordTimes() {
  const times = {};
  globalThis.shownTimes = times;
  new MutationObserver(() => {
    const report = document.getElementById('report');
    const figure = document.getElementById('picture-figure');
    if (times.report === undefined && report !== null && report.textContent !== '') {
      times.report = performance.now();
    }
    // Ready with a panel: the figure is ready too while it says why
    // there is no picture yet.
    const drawn = figure?.dataset.ready === 'true' && figure.querySelector('.panel') !== null;
    if (times.picture === undefined && drawn) {
      times.picture = performance.now();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

// Those times from the page's start (its navigation) and from its load
// event.
const timesOf = (page) =>
  page.evaluate(() => {
    const { loadEventStart } = performance.getEntriesByType('navigation')[0];
    const { report, picture } = globalThis.shownTimes;
    const from = (time) => `${time.toFixed(0)} (${(time - loadEventStart).toFixed(0)})`;
    return { report: from(report), picture: picture === undefined ? '-' : from(picture) };
  });

// Each key's time, from its event to its report shown, measured by a
// listener after the page's; the page's box given focus at its end.
async function keystrokes(page, keys) {
  await page.evaluate(() => {
    globalThis.keys = [];
    const input = document.getElementById('input');
    input.addEventListener('input', (event) => {
      globalThis.keys.push(performance.now() - event.timeStamp);
    });
    input.focus();
    input.setSelectionRange(input.value.length, input.value.length);
  });
  await page.keyboard.type(keys);
  const times = await page.evaluate(() => globalThis.keys);
  assert.equal(times.length, keys.length);
  return times;
}

// The times are recorded, for a person to compare, never asserted; what
// is loaded is: a first visit fetches each file once.
test('Timing: a first visit to a link, its requests and bytes, and a link of 1 MB', async (t) => {
  const lines = [];
  const input = encoder.encode('March\n7\n6.5\n');
  for (let visit = 0; visit < 3; ++visit) {
    const counted = await servePage(process.env.PIECEWISE_PAGE);
    t.after(() => counted.close());
    const page = await openPage(t, addressOf(input), {
      origin: counted.origin,
      fresh: true,
      beforeLoad: (p) => p.evaluateOnNewDocument(recordTimes),
    });
    const picture = await pictureOf(page);
    expectSame(await shown(page), native(input));
    const times = await timesOf(page);
    lines.push(
      `first visit: report at ${times.report} ms, picture at ${times.picture} ms ` +
        `(after the load event); the picture's 401 runs ${picture.milliseconds} ms; ` +
        `${counted.paths.length} requests, ${counted.bytes} bytes`,
    );
    assert.ok(counted.bytes <= 160000, `${counted.bytes} bytes: ${counted.paths.join(' ')}`);
    await page.close();
  }
  // A link of 1 MB, as long as an address may be: its month.
  const long = encoder.encode(`${'a'.repeat(990000)}\n3\n30\n`);
  const page = await openPage(t, addressOf(long), {
    beforeLoad: (p) => p.evaluateOnNewDocument(recordTimes),
  });
  expectSame(await shown(page), native(long));
  const times = await timesOf(page);
  await pictureOf(page);
  const keys = await keystrokes(page, '12');
  const typed = await page.$eval('#input', (box) => box.value);
  expectSame(await shown(page), native(encoder.encode(typed)));
  lines.push(
    `a link of ${long.length} bytes: report at ${times.report} ms (after the load event); ` +
      `keystrokes ${keys.map((k) => k.toFixed(1)).join(', ')} ms`,
  );
  writeFileSync(
    join(process.env.PIECEWISE_SCREENSHOTS, `${browserName}-first-visit.txt`),
    `${lines.join('\n')}\n`,
  );
});

// The README's screenshot, made only when asked for (the screenshot
// target of web/CMakeLists.txt): the first screen of a typical link. Its
// record beside it holds the input and what the page showed of the run,
// for the dev build's test that the program still writes it.
test(
  'Screenshot: the first screen at 1280 px, for the README',
  { skip: process.env.PIECEWISE_README_SCREENSHOT === undefined },
  async (t) => {
    const input = 'March\n7\n6.5\n';
    const page = await openPage(t, addressOf(encoder.encode(input)), {
      viewport: { width: 1280, height: 800 },
    });
    await pictureOf(page);
    const run = native(encoder.encode(input));
    expectSame(await shown(page), run);
    await page.screenshot({ path: process.env.PIECEWISE_README_SCREENSHOT });
    const record = { input, output: run.written, errors: run.errors, status: Number(run.status) };
    writeFileSync(
      process.env.PIECEWISE_README_SCREENSHOT_RECORD,
      `${JSON.stringify(record, null, 2)}\n`,
    );
  },
);

const hostile = '<img src=x onerror=alert(1)>';

test('Hostile: a month of markup in a link is shown as typed and runs nothing', async (t) => {
  const bytes = encoder.encode(`${hostile}\n7\n6.5\n`);
  const page = await openPage(t, addressOf(bytes));
  expectSame(await shown(page), native(bytes));
  // The month as the program cut it, at 19 bytes.
  assert.ok(reportOf((await shown(page)).report).monthLine.endsWith(` ${hostile.slice(0, 19)}`));
  assert.equal(await page.$eval('#input', (box) => box.value), `${hostile}\n7\n6.5\n`);
  await pictureOf(page);
  assert.equal(await page.$$eval('img', (images) => images.length), 0);
});

test('Hostile: the page runs no inline script, even one put into it', async (t) => {
  // The browser reports each refusal on the console: those are expected.
  const page = await openPage(t, '', {
    allowed:
      /Content[- ]Security[- ]Policy|^Failed to load resource: the server responded with a status of 404/i,
  });
  const blocked = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      violations.push(event.effectiveDirective);
    });
    // Done once the image has failed, after the handler it was given
    // would have run, and the script has been refused.
    const refused = new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (event) => {
        if (event.effectiveDirective === 'script-src-elem') {
          resolve();
        }
      });
    });
    const box = document.createElement('div');
    box.innerHTML = '<img src="x" onerror="window.ran = true">';
    const failed = new Promise((resolve) => box.firstChild.addEventListener('error', resolve));
    document.body.append(box);
    const script = document.createElement('script');
    script.textContent = 'window.ran = true;';
    document.body.append(script);
    await Promise.all([failed, refused]);
    return { ran: window.ran === true, violations };
  });
  assert.equal(blocked.ran, false);
  assert.ok(blocked.violations.includes('script-src-elem'), blocked.violations.join());
});

test('Hostile: nothing is fetched but the page, and nothing once it is loaded', async (t) => {
  const before = server.bytes;
  const page = await openPage(t, addressOf(encoder.encode('x\n7\n6\n')));
  await pictureOf(page);
  const loaded = page.requests.length;
  // Firefox loads a font of its own from a data: address.
  assert.ok(
    page.requests.every((url) => url.startsWith(server.origin) || url.startsWith('data:')),
    page.requests.join(),
  );
  assert.ok(!server.paths.some((path) => path.includes('input')), 'the input stays in the browser');
  await fill(page, 'y\n3\n30\n');
  await pictureOf(page);
  assert.equal(page.requests.length, loaded, page.requests.join());
  writeFileSync(
    join(process.env.PIECEWISE_SCREENSHOTS, `${browserName}-bytes.txt`),
    `${server.bytes - before} bytes in ${loaded} requests\n${page.requests.join('\n')}\n`,
  );
});

// A first visit asks for a few files, each a round trip on a real
// network: the page, its styles and its icon, its first script, its
// module and its workers' (each bundled whole) and the program. Counted
// by the server until the picture is drawn, in each scheme at each size.
const firstVisitFiles = 8;
test('FirstVisit: a first visit asks for 8 files at most, in each scheme and size', async (t) => {
  const lines = [];
  for (const [screen, viewport] of Object.entries({ desktop, phone })) {
    for (const dark of [false, true]) {
      const counted = await servePage(process.env.PIECEWISE_PAGE);
      t.after(() => counted.close());
      const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')), {
        origin: counted.origin,
        fresh: true,
        viewport,
        dark,
      });
      await pictureOf(page);
      const files = new Set(counted.paths.map((path) => new URL(path, counted.origin).pathname));
      const visit =
        `${screen}, ${dark ? 'dark' : 'light'}: ${files.size} files in ` +
        `${counted.paths.length} requests, ${counted.bytes} bytes: ${[...files].join(' ')}`;
      lines.push(visit);
      assert.ok(files.size <= firstVisitFiles, visit);
      await page.close();
    }
  }
  writeFileSync(
    join(process.env.PIECEWISE_SCREENSHOTS, `${browserName}-first-visit-files.txt`),
    `${lines.join('\n')}\n`,
  );
});

test('Keyboard: the input comes first, labelled, and the page fits a phone', async (t) => {
  const page = await openPage(t, '', { viewport: phone });
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
  await page.keyboard.type('Feb\n3\n7\n');
  expectSame(await shown(page), native(encoder.encode('Feb\n3\n7\n')));
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'link');
  assert.equal(await page.$eval('label[for="input"]', (l) => l.textContent), 'Standard input');
  await pictureOf(page);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
});

// The contrast of two CSS colours, as WCAG 2 has it.
function contrast(a, b) {
  const luminance = (color) => {
    const [r, g, b] = color
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map(Number)
      .map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

test('Keyboard: the focus ring is 3:1 on the background, the bell never looks like it', async (t) => {
  for (const dark of [false, true]) {
    const page = await openPage(t, addressOf(encoder.encode('Month\n08\n')), { dark });
    await page.focus('#input');
    const colors = await page.evaluate(() => ({
      ring: getComputedStyle(document.activeElement).outlineColor,
      ringStyle: getComputedStyle(document.activeElement).outlineStyle,
      background: getComputedStyle(document.documentElement).backgroundColor,
      report: getComputedStyle(document.getElementById('report')).outlineStyle,
      animation: getComputedStyle(document.getElementById('report')).animationName,
    }));
    assert.equal(colors.ringStyle, 'solid');
    assert.ok(contrast(colors.ring, colors.background) >= 3, JSON.stringify(colors));
    // A day of 08 rings the bell: a mark in the report, and nothing that
    // moves or looks like the focus.
    assert.equal((await shown(page)).bells, 1);
    assert.deepEqual([colors.report, colors.animation], ['none', 'none']);
    await fill(page, 'Month\n08\n1');
    assert.equal(
      await page.$eval('#report', (r) => getComputedStyle(r).animationName),
      'none',
      'no flash at a key',
    );
  }
});

// The targets a finger hits: 24 px tall at least, 44 px where the
// pointer is coarse (a phone's, which Chromium can be made to have).
test('Keyboard: buttons, the actions row and the slider are targets a finger can hit', async (t) => {
  const touch = { ...phone, hasTouch: true, isMobile: true };
  for (const [viewport, least] of [
    [desktop, 24],
    [phone, 24],
    ...(browserName === 'chrome' ? [[touch, 44]] : []),
  ]) {
    const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')), { viewport });
    await pictureOf(page);
    const heights = await page.$$eval('button, .actions a, #sample-at, #downloads a', (all) =>
      all.map((e) => [e.id || e.textContent, e.getBoundingClientRect().height]),
    );
    for (const [name, height] of heights) {
      assert.ok(height >= least, `${viewport.width} px: ${name} is ${height} px`);
    }
    await page.close();
  }
});

// How each failure to load is shown: in an alert, with what to do.
const wasm = () => readFileSync(join(process.env.PIECEWISE_PAGE, 'piecewise.wasm'));
const notFound = (response) => {
  response.writeHead(404);
  response.end();
};
const failures = [
  [
    'MissingProgram',
    '/piecewise.wasm',
    notFound,
    /^The program, piecewise\.wasm, could not be loaded: piecewise\.wasm: the server answered 404 Not Found\. Serve the page's whole folder/,
  ],
  [
    'WrongType',
    '/piecewise.wasm',
    (response) => {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(wasm());
    },
    /the server gave it the type text\/plain, not application\/wasm\. Serve/,
  ],
  [
    'FailedCompile',
    '/piecewise.wasm',
    (response) => {
      response.writeHead(200, { 'Content-Type': 'application/wasm' });
      response.end('not a program');
    },
    /^The program, piecewise\.wasm, could not be loaded: .+\. Serve/,
  ],
  [
    'MissingScript',
    '/page.js',
    notFound,
    /^The page's script, page\.js, could not be loaded\. Serve its folder/,
  ],
  [
    'MissingWorker',
    '/sampler.js',
    notFound,
    /^The picture cannot be drawn: .+\. Serve the page's whole folder/,
  ],
];

for (const [name, path, answer, message] of failures) {
  test(`Failure: ${name} is shown in an alert`, async (t) => {
    const failing = await servePage(process.env.PIECEWISE_PAGE, { [path]: answer });
    t.after(() => failing.close());
    // The browser's own note of the refused file is the one message
    // allowed: Chromium's of the 404, Firefox's of the script's type.
    const page = await openPage(t, addressOf(encoder.encode('x\n7\n6\n')), {
      origin: failing.origin,
      wait: false,
      allowed: new RegExp(
        '^Failed to load resource: the server responded with a status of 404|' +
          `^page error: Loading (module|Worker) from “${failing.origin}${path}” was blocked because of a disallowed MIME type`,
      ),
    });
    await page.waitForSelector('[role="alert"]:not([hidden])');
    assert.match(await page.$eval('[role="alert"]', (box) => box.textContent), message);
    const state = await page.$eval('#state', (p) => p.textContent);
    if (path === '/sampler.js') {
      // The program runs; only the picture cannot be drawn.
      expectSame(await shown(page), native(encoder.encode('x\n7\n6\n')));
      assert.equal(state, '');
    } else {
      assert.equal(state, 'The program could not start.');
    }
  });
}

test('Failure: the sources served, not the built page, name the file missing', async (t) => {
  // The page's sources, web/, hold neither the program nor the shim that
  // the build bundles with them.
  const sources = await servePage(join(import.meta.dirname, '..'));
  t.after(() => sources.close());
  const page = await openPage(t, '', {
    origin: sources.origin,
    wait: false,
    allowed: new RegExp(
      '^Failed to load resource: the server responded with a status of 404|' +
        'was preloaded using link preload but not used|' +
        `^(page error: )?Loading (module|failed for the module with source) .*“${sources.origin}/browser_wasi_shim/index\\.js”`,
    ),
  });
  await page.waitForSelector('[role="alert"]:not([hidden])');
  assert.match(
    await page.$eval('[role="alert"]', (box) => box.textContent),
    /^The page's script, browser_wasi_shim\/index\.js, could not be loaded\./,
  );
});

test('Failure: a browser without WebAssembly is told so', async (t) => {
  const page = await openPage(t, '', {
    wait: false,
    beforeLoad: (p) => p.evaluateOnNewDocument(() => delete globalThis.WebAssembly),
  });
  await page.waitForFunction(() => !document.getElementById('failure').hidden);
  assert.match(await page.$eval('#failure', (box) => box.textContent), /cannot run WebAssembly/);
});

test('Failure: opened as a file, the page says it must be served, and how', async (t) => {
  const page = await openPage(t, '', {
    origin: pathToFileURL(process.env.PIECEWISE_PAGE).href,
    wait: false,
  });
  await page.waitForFunction(() => !document.getElementById('failure').hidden);
  assert.match(
    await page.$eval('#failure', (box) => box.textContent),
    /opened as a file.*python3 -m http\.server.*http:\/\/localhost:8000\//,
  );
});

// axe-core over the page's states, in the light scheme and in the dark.
const states = [
  ['Empty', null],
  ['Typical', 'March\n7\n6.5\n'],
  ['Failing', 'August\nseven\n'],
  ['Waiting', 'June\n7\n'],
  ['NotANumber', 'July\n-4\n15\n'],
  ['LargeY', 'May\n2147483647\n30\n'],
  ['LongMonth', `${'September, '.repeat(40)}\n9\n31\n`],
];

for (const dark of [false, true]) {
  test(`Access: axe-core finds nothing, ${dark ? 'dark' : 'light'}`, async (t) => {
    for (const [name, input] of states) {
      const suffix = input === null ? '' : addressOf(encoder.encode(input));
      const page = await openPage(t, suffix, {
        dark,
        viewport: name === 'LongMonth' || name === 'LargeY' ? phone : desktop,
      });
      await pictureOf(page).catch(() => null);
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => {
        const results = await globalThis.axe.run(document);
        return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
      });
      assert.deepEqual(violations, [], name);
      await page.close();
    }
  });
}

test('Access: the outcome and the load are announced, the version links to the manual', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('x\nabc\n')));
  const live = await page.evaluate(() => ({
    state: document.getElementById('state').getAttribute('role'),
    outcome: document.querySelector('#outcome[aria-live], #outcome [aria-live]'),
    announcement: document.getElementById('announcement').getAttribute('role'),
    inside: document.getElementById('outcome').contains(document.getElementById('errors')),
    failure: document.getElementById('failure').getAttribute('role'),
    version: document.getElementById('version').textContent,
    manual: document.querySelector('footer a').getAttribute('href'),
  }));
  assert.deepEqual(live, {
    state: 'status',
    outcome: null,
    announcement: 'status',
    inside: true,
    failure: 'alert',
    version: native(new Uint8Array(), ['--version']).report.split('\n')[0],
    manual: `piecewise.html${addressOf(encoder.encode('x\nabc\n'))}`,
  });
  // The manual is in the folder served, the program's own page.
  const manual = await page.evaluate(async () => {
    const response = await fetch(document.querySelector('footer a').href);
    return {
      status: response.status,
      type: response.headers.get('Content-Type'),
      text: await response.text(),
    };
  });
  assert.equal(manual.status, 200);
  assert.match(manual.type, /^text\/html/);
  assert.match(manual.text, /<title>PIECEWISE\(1\)/);
});

// The manual, served beside the page: in its schemes, at a phone's width,
// linked back to the page, every file it names served.
test('Access: the manual follows the light and dark schemes, fits a phone, links back', async (t) => {
  const backgrounds = [];
  for (const dark of [false, true]) {
    const page = await openPage(t, '', { viewport: phone, dark });
    const failed = [];
    page.on('response', (response) => response.status() >= 400 && failed.push(response.url()));
    await page.goto(`${server.origin}/piecewise.html`, { waitUntil: 'load' });
    const seen = await page.evaluate(() => ({
      background: getComputedStyle(document.documentElement).backgroundColor,
      text: getComputedStyle(document.body).color,
      fits: document.documentElement.scrollWidth <= innerWidth,
      back: document.querySelector('.back a').getAttribute('href'),
      icon: document.querySelector('link[rel="icon"]').getAttribute('href'),
      styled: [...document.styleSheets].map((sheet) => sheet.href.split('/').at(-1)),
    }));
    assert.ok(contrast(seen.background, seen.text) >= 4.5, JSON.stringify(seen));
    assert.deepEqual(
      [seen.fits, seen.back, seen.icon, seen.styled],
      [true, 'index.html', 'favicon.svg', ['manual.css']],
    );
    backgrounds.push(seen.background);
    await page.click('.back a');
    await page.waitForSelector('body[data-loaded="true"]');
    assert.deepEqual(failed, []);
    await page.close();
  }
  assert.deepEqual(backgrounds, ['rgb(255, 255, 255)', 'rgb(18, 18, 18)']);
});

// The announcements made while a person types: each one short line, each
// new, the last the outcome the typing ended on.
test('Access: one short word of each new outcome, not the whole outcome at each key', async (t) => {
  const page = await openPage(t);
  await pictureOf(page);
  const typical = 'y = 2921.096375, exit status 0';
  await page.waitForFunction(
    (said) => document.getElementById('announcement').textContent === said,
    {},
    typical,
  );
  await page.evaluate(() => {
    globalThis.said = [];
    const announcement = document.getElementById('announcement');
    new MutationObserver(() => globalThis.said.push(announcement.textContent)).observe(
      announcement,
      { childList: true, characterData: true, subtree: true },
    );
  });
  // Focused, the example is selected whole: typing replaces it.
  await page.focus('#input');
  await page.keyboard.type('Nov\nx');
  await page.waitForFunction(() =>
    document.getElementById('announcement').textContent.startsWith('No y'),
  );
  const said = await page.evaluate(() => globalThis.said);
  const failed = native(encoder.encode('Nov\nx')).errors.split('\n')[0];
  assert.equal(said.at(-1), `No y: ${failed}, exit status 1`);
  for (const [k, text] of said.entries()) {
    assert.ok(text.length <= 80 && !text.includes('\n'), text);
    assert.notEqual(text, said[k - 1] ?? typical, said.join(' | '));
  }
});

// The screens, light and dark, with a fine pointer and a coarse one:
// Chromium's is coarse where the viewport has touch, Firefox's by a
// preference (browserOf). A target is 24 px tall at least, 44 px where
// the pointer is coarse.
const pointed = screens.flatMap(([name, viewport]) =>
  [false, true].flatMap((dark) =>
    [false, true].map((coarse) => ({
      where: `${name} ${dark ? 'dark' : 'light'}${coarse ? ', coarse' : ''}`,
      options: {
        dark,
        coarse,
        viewport:
          coarse && browserName === 'chrome'
            ? { ...viewport, hasTouch: true, isMobile: true }
            : viewport,
      },
      least: coarse ? 44 : 24,
      narrow: name === 'phone',
    })),
  ),
);

// A page of a screen, its pointer checked: a coarse one that is not
// would pass every target.
async function openPointed(t, suffix, { options }) {
  const page = await openPage(t, suffix, options);
  assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), options.coarse);
  return page;
}

// The page's states that could make it wide: a failure's words, a waiting
// run's, y's longest digits, a month of wide characters (19 bytes, all
// that the program keeps), a long month.
const wideMonth = 'ＭＡＲＣＨ月x';
const widening = [
  ['Typical', 'March\n7\n6.5\n'],
  ['Empty', ''],
  ['Failure', 'August\nseven\n'],
  ['WaitingForM', 'June\n'],
  ['WaitingForB', 'June\n7\n'],
  ['LargestY', 'May\n2147483647\n30\n'],
  ['LeastY', 'May\n-2147483648\n30\n'],
  ['NotANumber', 'July\n-4\n15\n'],
  ['WideMonth', `${wideMonth}\n7\n6.5\n`],
  ['LongMonth', `${'September, '.repeat(40)}\n9\n31\n`],
];

// A screenshot of the first screen, for a person to look at.
function firstScreen(page, ...names) {
  const name = [browserName, ...names].join(' ').replaceAll(/[^A-Za-z]+/g, '-');
  return page.screenshot({ path: join(process.env.PIECEWISE_SCREENSHOTS, `${name}.png`) });
}

// What sticks out of the page sideways, or is hidden in a box narrower
// than it (a screen reader's text apart, which is hidden by design).
function sidewaysOf(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const name = (e) => e.id || `${e.tagName} ${e.getAttribute('class') ?? ''}`;
    const shown = [...document.body.querySelectorAll('*')].filter(
      (e) => e.checkVisibility() && e.closest('.unseen') === null,
    );
    return {
      page: root.scrollWidth - root.clientWidth,
      outside: shown
        .filter((e) =>
          [...e.getClientRects()].some((r) => r.left < -0.5 || r.right > root.clientWidth + 0.5),
        )
        .map(name),
      clipped: shown
        .filter((e) => e instanceof HTMLElement && getComputedStyle(e).overflowX !== 'visible')
        .filter((e) => e.scrollWidth > e.clientWidth + 0.5)
        .map(name),
      y: document.getElementById('exact').hidden
        ? document.getElementById('answer').textContent
        : `y = ${document.getElementById('exact-y').textContent}`,
    };
  });
}

test('Phone: nothing scrolls sideways in any state, y whole in view', async (t) => {
  assert.equal(encoder.encode(wideMonth).length, 19);
  for (const { where, options } of pointed.filter(({ options: { coarse } }) => !coarse)) {
    const page = await openPointed(t, '', { options });
    for (const [name, input] of widening) {
      await fill(page, input);
      await pictureOf(page);
      const expected = native(encoder.encode(input));
      const seen = await sidewaysOf(page);
      const said = `${where}, ${name}: ${JSON.stringify(seen)}`;
      assert.deepEqual([seen.page, seen.outside, seen.clipped], [0, [], []], said);
      if (expected.status === '0') {
        // Every digit the program wrote, in view; a NaN said in words too.
        const { y } = reportedValues(expected.report);
        assert.equal(seen.y, `y = ${y}${y.endsWith('nan') ? ', not a number' : ''}`, said);
      }
      await firstScreen(page, where, name);
    }
    await page.close();
  }
});

// Where the report is, and the panels and the slider.
function placesOf(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const { top, bottom, left, right } = e.getBoundingClientRect();
      return { top, bottom, left, right };
    };
    const boxOf = (selector) => {
      const e = document.querySelector(selector);
      return e === null ? null : box(e);
    };
    return {
      height: innerHeight,
      answer: boxOf('.answer'),
      report: boxOf('.output'),
      picture: boxOf('#picture'),
      typed: boxOf('[data-typed="true"]'),
      slider: boxOf('#sample-at'),
      panels: [...document.querySelectorAll('#picture-figure .panel')].map(box),
    };
  });
}

test('Phone: the report before all but one panel, the slider on the first screen', async (t) => {
  for (const { where, options, least, narrow } of pointed) {
    const page = await openPointed(t, '', { options });
    // The typed b's panel, or the strip where there is no typed b.
    for (const input of ['March\n7\n6.5\n', 'June\n7\n', 'x\n-4\n12\n']) {
      await fill(page, input);
      await pictureOf(page);
      const places = await placesOf(page);
      const said = `${where}, ${JSON.stringify(input)}: ${JSON.stringify(places)}`;
      const [read, ...others] = places.panels;
      if (narrow) {
        // The panel the slider reads, its caption and the report, then
        // the others.
        assert.ok(places.report.top >= read.bottom, said);
        for (const panel of others) {
          assert.ok(panel.top >= places.report.bottom, said);
        }
      } else {
        // Under y, beside the picture, on the first screen.
        assert.ok(places.report.top >= places.answer.bottom, said);
        assert.ok(places.report.right <= places.picture.left, said);
        assert.ok(places.report.bottom <= places.height, said);
      }
      if (places.typed !== null) {
        // The typed b's panel whole on the first screen, its slider in it.
        assert.ok(places.typed.top >= 0 && places.typed.bottom <= places.height, said);
        assert.ok(places.slider.top >= places.typed.top, said);
        assert.ok(places.slider.bottom <= places.typed.bottom, said);
      }
      assert.ok(places.slider.bottom - places.slider.top >= least, said);
      await firstScreen(page, where, input.split('\n')[0]);
    }
    await page.close();
  }
});

// The height of each link, button, summary and slider shown that is less
// than least.
function smallTargets(page, least) {
  return page.$$eval(
    'a, button, summary, input',
    (all, least) =>
      all
        .filter((e) => e.checkVisibility())
        .map((e) => [e.id || e.textContent.trim().slice(0, 40), e.getBoundingClientRect().height])
        .filter(([, height]) => height < least),
    least,
  );
}

test('Targets: every link, button, summary and slider, on the page and the manual', async (t) => {
  for (const { where, options, least } of pointed) {
    const page = await openPointed(t, '', { options });
    // The summary is shown for a failure, the slider and the saving links
    // for a picture.
    for (const input of ['March\n7\n6.5\n', 'August\nseven\n']) {
      await fill(page, input);
      await pictureOf(page);
      assert.deepEqual(await smallTargets(page, least), [], `${where}: ${JSON.stringify(input)}`);
    }
    assert.equal(
      await page.$$eval('summary', (all) => all.filter((e) => e.checkVisibility()).length),
      1,
    );
    await page.goto(`${server.origin}/piecewise.html`, { waitUntil: 'load' });
    assert.deepEqual(await smallTargets(page, least), [], `${where}: the manual`);
    await page.close();
  }
});

// The manual in each scheme, at each size: its language and landmarks,
// and axe-core's rules.
test('Manual: in English, its landmarks, and axe-core finds nothing', async (t) => {
  for (const { where, options } of pointed.filter(({ options: { coarse } }) => !coarse)) {
    const page = await openPointed(t, '', { options });
    await page.goto(`${server.origin}/piecewise.html`, { waitUntil: 'load' });
    const seen = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      landmarks: [...document.body.children]
        .filter((e) => ['HEADER', 'MAIN', 'FOOTER'].includes(e.tagName))
        .map((e) => e.tagName),
      sections: document.querySelectorAll('main h1').length,
      outside: document.querySelectorAll('h1:not(main h1)').length,
    }));
    assert.deepEqual(seen.lang, 'en');
    assert.deepEqual(seen.landmarks, ['HEADER', 'MAIN', 'FOOTER'], where);
    assert.ok(seen.sections > 0 && seen.outside === 0, `${where}: ${JSON.stringify(seen)}`);
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => {
      const results = await globalThis.axe.run(document);
      return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
    });
    assert.deepEqual(violations, [], where);
    await firstScreen(page, 'manual', where);
    await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    await firstScreen(page, 'manual', where, 'end');
    await page.close();
  }
});

// From a run to the manual and back, by the link at its top and by the
// one at its end, a section of it read on the way.
test('Manual: its links back, at its top and its end, return to the run', async (t) => {
  for (const { where, options } of pointed.filter(({ options: { coarse } }) => !coarse)) {
    const page = await openPointed(t, '', { options });
    const input = 'May\n7\n30\n';
    for (const end of ['top', 'end']) {
      await fill(page, input);
      await pictureOf(page);
      await Promise.all([page.waitForNavigation(), page.click('#manual')]);
      const backs = await page.$$eval('.back a', (all) =>
        all.map((a) => ({
          within: a.closest('header, footer').tagName,
          href: a.getAttribute('href').replace(location.origin, ''),
        })),
      );
      const back = `/index.html${addressOf(encoder.encode(input))}`;
      assert.deepEqual(
        backs,
        [
          { within: 'HEADER', href: back },
          { within: 'FOOTER', href: back },
        ],
        where,
      );
      await page.click('a.permalink[href="#EXAMPLES"]');
      await Promise.all([
        page.waitForNavigation(),
        page.click(end === 'top' ? 'header .back a' : 'footer .back a'),
      ]);
      await page.waitForSelector('body[data-loaded="true"]');
      assert.equal(await page.$eval('#input', (box) => box.value), input, `${where}, ${end}`);
      expectSame(await shown(page), native(encoder.encode(input)));
      // The next run's, not this one's.
      await fill(page, 'x\n3\n30\n');
      assert.equal(
        await page.$eval('#manual', (a) => a.getAttribute('href')),
        `piecewise.html${addressOf(encoder.encode('x\n3\n30\n'))}`,
      );
    }
    await page.close();
  }
  // Opened on its own, the manual links back to the page as it opens; so
  // does the manual of a run too long for a link.
  const page = await openPage(t, '', { viewport: phone });
  const input = `${'é'.repeat(200000)}\n3\n30\n`;
  await fill(page, input);
  await page.waitForFunction(() =>
    document.getElementById('link').textContent.startsWith('No link'),
  );
  assert.equal(await page.$eval('#manual', (a) => a.getAttribute('href')), 'piecewise.html');
  await Promise.all([page.waitForNavigation(), page.click('#manual')]);
  assert.deepEqual(await page.$$eval('.back a', (all) => all.map((a) => a.getAttribute('href'))), [
    'index.html',
    'index.html',
  ]);
});

// Inputs that no picture may hang on or be silenced by: a drawing that
// throws, the largest day typed key by key, and days of every size.

test('Failure: a picture that cannot be drawn says so, y stays, and the next key draws', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  // Every text's box is asked for as the picture is drawn: broken on
  // purpose, so that drawing throws.
  await page.evaluate(() => {
    const { getBBox } = SVGGraphicsElement.prototype;
    SVGGraphicsElement.prototype.getBBox = function () {
      if (globalThis.breakPicture) {
        throw new Error('broken on purpose');
      }
      return getBBox.call(this);
    };
    globalThis.breakPicture = true;
  });
  // The same day's runs, and a new day's.
  for (const [input, b] of [
    ['March\n7\n6.6\n', '6.600000'],
    ['April\n8\n15\n', '15.000000'],
  ]) {
    await fill(page, input);
    const picture = await pictureOf(page);
    const m = reportOf(native(encoder.encode(input)).report).m;
    assert.match(
      picture.caption,
      new RegExp(
        `^The picture could not be drawn for this input, m = ${m}, b = ${b}: broken on purpose\\.`,
      ),
    );
    expectSame(await shown(page), native(encoder.encode(input)));
    const { y } = reportedValues(native(encoder.encode(input)).report);
    assert.equal(await page.$eval('#answer', (a) => a.textContent), `y = ${y}`);
    assert.equal(await page.$eval('#picture', (svg) => svg.hasAttribute('hidden')), true);
  }
  await page.evaluate(() => (globalThis.breakPicture = false));
  const input = 'April\n8\n15.5\n';
  await fill(page, input);
  const picture = await pictureOf(page);
  assert.deepEqual(picture.point, reportedValues(native(encoder.encode(input)).report));
  assert.match(picture.caption, /^Each point is a run of the program for m = 8/);
});

test('Picture: May, 2147483647, 30 typed key by key, the report at each key, then its picture', async (t) => {
  const page = await openPage(t);
  await pictureOf(page);
  await fill(page, '');
  // At each key, by a listener after the page's: the time from its event
  // to its report shown, and whether the picture is drawn by then. It
  // never is, as it is drawn in a task of its own.
  await page.evaluate(() => {
    globalThis.atKey = [];
    const figure = document.getElementById('picture-figure');
    document.getElementById('input').addEventListener('input', (event) => {
      globalThis.atKey.push([performance.now() - event.timeStamp, figure.dataset.ready === 'true']);
    });
  });
  await page.focus('#input');
  await page.keyboard.type('May\n2147483647\n');
  // The day's runs made, b's keys redraw them.
  await pictureOf(page);
  await page.keyboard.type('30');
  const input = 'May\n2147483647\n30';
  const atKey = await page.evaluate(() => globalThis.atKey);
  assert.equal(atKey.length, input.length);
  assert.deepEqual(
    atKey.slice(-2).map(([, drawn]) => drawn),
    [false, false],
  );
  expectSame(await shown(page), native(encoder.encode(input)));
  const picture = await pictureOf(page);
  const { b, y } = reportedValues(native(encoder.encode(input)).report);
  assert.deepEqual(picture.point, { b, y });
  assert.ok(picture.headings.includes('Case 3: 25 < b < 35, the typed b'), picture.headings.join());
  // y and its axis in one power of ten.
  const seen = await page.evaluate(() => ({
    answer: document.getElementById('answer').textContent,
    axis: document.querySelector('#picture-figure [data-typed="true"] text.y-name').textContent,
  }));
  assert.equal(seen.answer, `y ≈ ${shortNumberOf(y)}`);
  assert.equal(seen.axis, 'y (×10²⁷)');
  assert.ok(shortNumberOf(y).endsWith('×10²⁷'));
  const times = atKey.map(([time]) => time.toFixed(1)).join(', ');
  writeFileSync(
    join(process.env.PIECEWISE_SCREENSHOTS, `${browserName}-largest-day.txt`),
    `keystroke to report, ${JSON.stringify(input)}: ${times} ms\n`,
  );
});

// Days of every size, each with a b in each case and in none: a link to
// each, opened in turn, the report the program's, the picture drawn.
const days = [1, 1e3, 1e6, 1e9, 2 ** 31 - 1, 2 ** 31].flatMap((m) => [m, -m]);

test('Hostile: links to days of every size, in each case, each drawn', async (t) => {
  const page = await openPage(t);
  await pictureOf(page);
  for (const m of days) {
    for (const b of ['6.5', '15', '30', '22']) {
      const input = `May\n${m}\n${b}\n`;
      const expected = native(encoder.encode(input));
      await page.evaluate((h) => (location.hash = h), addressOf(encoder.encode(input)));
      await page.waitForFunction(
        (value) =>
          document.getElementById('input').value === value &&
          document.getElementById('picture-figure').dataset.ready === 'true',
        {},
        input,
      );
      expectSame(await shown(page), expected);
      const picture = await pictureOf(page);
      if (expected.status !== '0') {
        assert.match(picture.caption, /^No picture, as the program failed/, input);
        continue;
      }
      assert.match(picture.caption, /^Each point is a run of the program/, input);
      for (const labels of await tickLabels(page)) {
        assert.ok(labels.length >= 3 && labels.length <= 7, `${input}: ${labels}`);
        assert.equal(new Set(labels).size, labels.length, `${input}: ${labels}`);
      }
      const values = reportedValues(expected.report);
      if (Number.isFinite(numberOf(values.y))) {
        assert.deepEqual(picture.point, values, input);
      }
    }
  }
});

// Reading, copying and the words the page says of what it waits for.

test('Picture: the pointer on the strip reads the strip, its case, and leaving clears it', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  const slider = () => page.$eval('#sample-at', (s) => [s.value, s.getAttribute('aria-valuetext')]);
  const before = await slider();
  const band = await page.$eval('#picture-figure rect.interval[data-band="3"]', (rect) => {
    rect.scrollIntoView({ block: 'center' });
    const box = rect.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await page.mouse.move(band.x, band.y);
  const [, b, y] = /^b = (\S+), y = (\S+), case 3$/.exec(
    await page.$eval('#reading', (r) => r.textContent),
  );
  assert.ok(Number(b) > 25 && Number(b) < 35, b);
  assert.equal(runOf(7, b).y, y);
  assert.deepEqual(await slider(), before);
  // Off the picture, the reading is the slider's again: the typed point,
  // which says its own value.
  const input = await page.$eval('#input', (box) => {
    const rect = box.getBoundingClientRect();
    return { x: rect.x + 10, y: rect.y + 10 };
  });
  await page.mouse.move(input.x, input.y);
  await page.waitForFunction(() => document.getElementById('reading').hidden);
  assert.equal(
    await page.$eval('#reading', (r) => r.textContent),
    'b = 6.500000, y = 2921.096375, the typed b',
  );
});

test('Access: the live regions are the outcome, the load and the copy, not the reading', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  const live = await page.evaluate(() =>
    [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"], output')]
      .filter((e) => e.getAttribute('aria-live') !== 'off')
      .map((e) => e.id),
  );
  assert.deepEqual(live.sort(), ['announcement', 'copied', 'failure', 'state']);
});

test('Address: copying says what it copied, or that there is nothing, then clears', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('June\n7\n')));
  assert.equal((await shown(page)).report, '');
  await page.click('#copy-report');
  assert.equal(
    await page.$eval('#copied', (p) => p.textContent),
    'The program has written nothing yet: there is no report to copy.',
  );
  // The next key clears it.
  const input = 'x\n7\n6\n';
  await fill(page, input);
  assert.equal(await page.$eval('#copied', (p) => p.textContent), '');
  // The report selected by hand and copied: the program's text, its bell
  // as the bell.
  const copiedByHand = await page.evaluate(() => {
    const report = document.getElementById('report');
    document.getSelection().selectAllChildren(report);
    const event = new ClipboardEvent('copy', {
      clipboardData: new DataTransfer(),
      bubbles: true,
      cancelable: true,
    });
    report.dispatchEvent(event);
    return event.clipboardData.getData('text/plain');
  });
  const { written } = native(encoder.encode(input));
  assert.ok(written.startsWith('\x07'));
  assert.equal(copiedByHand, written);
});

test('Report: the awaited value named alike by the box, the answer and the picture; a NaN said', async (t) => {
  const page = await openPage(t);
  await fill(page, '');
  const said = await page.evaluate(() => ({
    placeholder: document.getElementById('input').placeholder,
    answer: document.getElementById('answer').textContent,
  }));
  assert.ok(said.placeholder.startsWith('The month'), said.placeholder);
  assert.equal(said.answer, 'Waiting for the month, which the program reads next.');
  assert.equal((await pictureOf(page)).caption, 'No picture yet: the program waits for the month.');
  for (const [input, waiting] of [
    ['June\n', 'the day m'],
    ['June\n7\n', 'the real number b'],
  ]) {
    await fill(page, input);
    const answer = await page.$eval('#answer', (a) => a.textContent);
    assert.equal(answer, `Waiting for ${waiting}, which the program reads next.`);
    const { caption } = await pictureOf(page);
    const where = waiting === 'the day m' ? 'No picture yet: the program' : 'The program';
    assert.ok(caption.includes(`${where} waits for ${waiting}`), caption);
  }
  await fill(page, 'x\n-4\n15\n');
  const { y } = reportedValues(native(encoder.encode('x\n-4\n15\n')).report);
  assert.ok(y.endsWith('nan'), y);
  assert.equal(await page.$eval('#answer', (a) => a.textContent), `y = ${y}, not a number`);
});

// Where the picture is laid out: its first part's width and the room it
// has, its first panel, and the slider beside the axis of the panel it
// reads.
const laidOut = (page) =>
  page.evaluate(() => {
    const svg = document.getElementById('picture');
    const slider = document.getElementById('sample-at').getBoundingClientRect();
    const typed = document.querySelector('#picture-figure [data-typed="true"]');
    const axis = typed.querySelector('.axis').getBoundingClientRect();
    return {
      drawnAt: Number(svg.getAttribute('width')),
      room: Math.floor(document.getElementById('picture-figure').clientWidth),
      typedFirst: svg.querySelector('.panel') === typed,
      under: slider.top >= axis.bottom && slider.top - axis.bottom < 80,
      wide: Math.abs(slider.width - axis.width - 16) < 1,
      reading: document.getElementById('reading').textContent,
    };
  });

test('Picture: drawn again at each width, the slider under its panel, its stop kept', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  await page.focus('#sample-at');
  await page.keyboard.press('ArrowRight');
  const next = runOf(7, 6.6);
  const reading = `b = ${next.b}, y = ${next.y}`;
  for (const [viewport, typedFirst] of [
    [phone, true],
    [desktop, false],
  ]) {
    await page.setViewport(viewport);
    await page.waitForFunction(() => {
      const svg = document.getElementById('picture');
      const room = Math.floor(document.getElementById('picture-figure').clientWidth);
      return Number(svg.getAttribute('width')) === room;
    });
    await pictureOf(page);
    const seen = await laidOut(page);
    assert.deepEqual(
      seen,
      { drawnAt: seen.room, room: seen.room, typedFirst, under: true, wide: true, reading },
      `${viewport.width} px`,
    );
  }
});

// The workers' runs held until let go, as on a slow machine.
function holdRuns(page) {
  return page.evaluate(() => {
    const { postMessage } = Worker.prototype;
    globalThis.held = [];
    globalThis.holding = true;
    Worker.prototype.postMessage = function (message) {
      const send = () => postMessage.call(this, message);
      return globalThis.holding ? globalThis.held.push(send) : send();
    };
  });
}

// What the figure shows and says of itself.
function figureSeen(page) {
  return page.evaluate(() => {
    const figure = document.getElementById('picture-figure');
    return {
      answer: document.getElementById('answer').textContent,
      ready: figure.dataset.ready,
      busy: figure.getAttribute('aria-busy'),
      hidden: ['picture', 'picture-more', 'reader'].map((id) =>
        document.getElementById(id).hasAttribute('hidden'),
      ),
      label: document.getElementById('picture').getAttribute('aria-label'),
      panels: figure.querySelectorAll('.panel').length,
      caption: document.getElementById('picture-caption').textContent,
    };
  });
}

test("Picture: while another day's runs are made, the last picture stays, busy and not ready", async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  await pictureOf(page);
  const before = await figureSeen(page);
  await holdRuns(page);
  const input = 'April\n8\n15\n';
  await fill(page, input);
  await page.waitForFunction(() => globalThis.held.length > 0);
  const { y } = reportedValues(native(encoder.encode(input)).report);
  // Nothing hidden, so nothing under the picture moves; its caption still
  // names the day it was drawn for.
  assert.deepEqual(await figureSeen(page), {
    ...before,
    answer: `y = ${y}`,
    ready: 'false',
    busy: 'true',
  });
  assert.equal(before.hidden[0], false);
  assert.match(before.label, /for m = 7\b/);
  await page.evaluate(() => {
    globalThis.holding = false;
    globalThis.held.forEach((send) => send());
  });
  assert.deepEqual(
    (await pictureOf(page)).point,
    reportedValues(native(encoder.encode(input)).report),
  );
  assert.equal((await figureSeen(page)).busy, null);
  // The same day with another b is drawn from the runs it has, held or not.
  await page.evaluate(() => {
    globalThis.held = [];
    globalThis.holding = true;
  });
  const again = 'April\n8\n16\n';
  await fill(page, again);
  assert.deepEqual(
    (await pictureOf(page)).point,
    reportedValues(native(encoder.encode(again)).report),
  );
  assert.equal(await page.evaluate(() => globalThis.held.length), 0);
});
