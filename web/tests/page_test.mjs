// The page in Chromium: what it shows for an input, typed or in its
// address, must be what the native program writes for the same bytes.
// Run by CTest with PIECEWISE_PAGE (the built page), PIECEWISE_NATIVE (the
// native program), CHROMIUM, PIECEWISE_NPM (where npm ci put
// playwright-core) and PIECEWISE_SCREENSHOTS.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { addressOf } from '../address.js';
import { servePage } from './static_server.mjs';

const { chromium } = createRequire(join(process.env.PIECEWISE_NPM, 'package.json'))(
  'playwright-core');
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const encoder = new TextEncoder();

let server;
let browser;

before(async () => {
  server = await servePage(process.env.PIECEWISE_PAGE);
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// What the native program writes for bytes, as the page shows it: the
// report less the bell, standard error and the exit status as text.
function native(bytes) {
  const done = spawnSync(process.env.PIECEWISE_NATIVE, [], { input: Buffer.from(bytes) });
  const output = decoder.decode(done.stdout);
  return {
    report: output.replaceAll('\x07', ''),
    bell: output.includes('\x07'),
    status: String(done.status),
    errors: decoder.decode(done.stderr),
  };
}

// A page that fails the test on any request off the page's own server,
// and on any dialog a script may open.
async function openPage(t, search = '', viewport = { width: 1000, height: 900 }) {
  const page = await browser.newPage({ viewport });
  t.after(() => page.close());
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('dialog', (dialog) => {
    page.dialogs = (page.dialogs ?? 0) + 1;
    void dialog.dismiss();
  });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(`${server.origin}/index.html${search}`);
  await page.waitForSelector('body[data-loaded="true"]');
  return page;
}

async function shown(page) {
  return page.evaluate(() => ({
    report: document.getElementById('report').textContent,
    status: document.getElementById('status').textContent,
    errors: document.getElementById('errors').textContent,
    bells: document.getElementById('report').dataset.bells ?? '0',
  }));
}

function expectSame(seen, expected) {
  assert.equal(seen.report, expected.report);
  assert.equal(seen.status, expected.status);
  assert.equal(seen.errors, expected.errors);
}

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
];

for (const [name, input] of typed) {
  test(`Report: ${name}`, async (t) => {
    const page = await openPage(t);
    await page.fill('#input', input);
    const expected = native(encoder.encode(input));
    expectSame(await shown(page), expected);
    // Each report with a bell flashes; none without.
    assert.equal((await shown(page)).bells !== '0', expected.bell);
  });
}

test('Report: typed key by key, the report follows each key', async (t) => {
  const page = await openPage(t);
  await page.locator('#input').pressSequentially('Nov\n9\n8.5\n');
  expectSame(await shown(page), native(encoder.encode('Nov\n9\n8.5\n')));
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  expectSame(await shown(page), native(encoder.encode('Nov\n9\n8.')));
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

for (const [name, bytes] of addressed) {
  test(`Address: ${name}`, async (t) => {
    const page = await openPage(t, addressOf(bytes));
    expectSame(await shown(page), native(bytes));
  });
}

test('Address: a + is a space, as a form writes it', async (t) => {
  const page = await openPage(t, '?input=Two+words%0A5%0A7');
  expectSame(await shown(page), native(encoder.encode('Two words\n5\n7')));
});

test('Address: the link follows the typing, and opens the same run', async (t) => {
  const page = await openPage(t);
  const input = 'Dec 08\n0x10\n 31 \n';
  await page.fill('#input', input);
  const link = await page.getAttribute('#link', 'href');
  assert.equal(link, addressOf(encoder.encode(input)));
  assert.equal(new URL(page.url()).search, link);
  const opened = await openPage(t, link);
  expectSame(await shown(opened), native(encoder.encode(input)));
  assert.equal(await opened.inputValue('#input'), input);
});

async function pictureOf(page) {
  await page.waitForSelector('figure[data-ready="true"]');
  return page.evaluate(() => {
    const svg = document.getElementById('picture');
    const point = document.getElementById('point');
    return {
      intervals: [...svg.querySelectorAll('rect.interval')].map((r) => ({
        low: Number(r.dataset.low), high: Number(r.dataset.high),
        left: Number(r.getAttribute('x')),
        right: Number(r.getAttribute('x')) + Number(r.getAttribute('width')),
      })),
      formulas: [...svg.querySelectorAll('text.formula')].map((f) => f.textContent),
      curves: [...svg.querySelectorAll('path.curve')].map((p) => ({
        from: Number(p.dataset.from), to: Number(p.dataset.to),
      })),
      point: point && { b: point.dataset.b, y: point.dataset.y, cx: Number(point.getAttribute('cx')) },
      caption: document.getElementById('picture-caption').textContent,
    };
  });
}

function reportFigures(report) {
  const [, , real, y] = report.split('\n');
  return { b: real.replace('Real number (b) ', ''), y: y.replace('y(m, b) = ', '') };
}

test('Picture: the three intervals, labelled, and the point where the report says', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  const picture = await pictureOf(page);
  assert.deepEqual(picture.intervals.map(({ low, high }) => [low, high]), [[5, 9], [10, 20], [25, 35]]);
  assert.deepEqual(picture.formulas, ['cos(m)·(b⁵/3 + m)', '(m/b)^0.2', 'm³ + b²']);
  const figures = reportFigures((await shown(page)).report);
  assert.deepEqual({ b: picture.point.b, y: picture.point.y }, figures);
  const first = picture.intervals[0];
  assert.ok(picture.point.cx > first.left && picture.point.cx < first.right);
  // No NaN for a day of 7: one unbroken curve over the whole range.
  assert.deepEqual(picture.curves, [{ from: 0, to: 40 }]);
});

test('Picture: a NaN is a gap, and a day of 10 or more has no first case', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('x\n-4\n30\n')));
  const picture = await pictureOf(page);
  assert.equal(picture.curves.length, 2);
  assert.ok(picture.curves[0].to <= 10 && picture.curves[1].from >= 20);
  await page.fill('#input', 'x\n12\n15\n');
  const later = await pictureOf(page);
  assert.deepEqual(later.intervals.map(({ low, high }) => [low, high]), [[10, 20], [25, 35]]);
});

test('Picture: timings and screenshots for a person to look at', async (t) => {
  const directory = process.env.PIECEWISE_SCREENSHOTS;
  mkdirSync(directory, { recursive: true });
  const page = await openPage(t, addressOf(encoder.encode('March\n7\n6.5\n')));
  const picture = await pictureOf(page);
  const milliseconds = await page.evaluate(() => document.getElementById('report').dataset.milliseconds);
  writeFileSync(join(directory, 'timings.txt'), `report: ${milliseconds} ms\n${picture.caption}\n`);
  await page.screenshot({ path: join(directory, 'page.png'), fullPage: true });
  const phone = await openPage(t, addressOf(encoder.encode('x\n-4\n12\n')), { width: 360, height: 780 });
  await pictureOf(phone);
  await phone.screenshot({ path: join(directory, 'phone.png'), fullPage: true });
});

const hostile = '<img src=x onerror=alert(1)>';

test('Hostile: a month of markup in a link is shown as typed and runs nothing', async (t) => {
  const bytes = encoder.encode(`${hostile}\n7\n6.5\n`);
  const page = await openPage(t, addressOf(bytes));
  expectSame(await shown(page), native(bytes));
  assert.ok((await shown(page)).report.startsWith('Month(s) <img src=x onerror='));
  assert.equal(await page.inputValue('#input'), `${hostile}\n7\n6.5\n`);
  await page.waitForSelector('figure[data-ready="true"]');
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(page.dialogs, undefined);
  assert.deepEqual(page.errors, []);
});

test('Hostile: the page runs no inline script, even one put into it', async (t) => {
  const page = await openPage(t);
  const blocked = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      violations.push(event.effectiveDirective);
    });
    const box = document.createElement('div');
    box.innerHTML = '<img src="x" onerror="window.ran = true">';
    document.body.append(box);
    const script = document.createElement('script');
    script.textContent = 'window.ran = true;';
    document.body.append(script);
    await new Promise((resolve) => setTimeout(resolve, 300));
    return { ran: window.ran === true, violations };
  });
  assert.equal(blocked.ran, false);
  assert.ok(blocked.violations.includes('script-src-elem'), blocked.violations.join());
  assert.ok(blocked.violations.includes('script-src-attr') ||
            blocked.violations.includes('img-src'), blocked.violations.join());
});

test('Hostile: nothing is fetched but the page, and nothing once it is loaded', async (t) => {
  const page = await openPage(t, addressOf(encoder.encode('x\n7\n6\n')));
  await page.waitForSelector('figure[data-ready="true"]');
  const loaded = page.requests.length;
  assert.ok(page.requests.every((url) => url.startsWith(server.origin)), page.requests.join());
  await page.fill('#input', 'y\n3\n30\n');
  await page.waitForSelector('figure[data-ready="true"]');
  assert.equal(page.requests.length, loaded, page.requests.join());
});

test('Keyboard: the input comes first, labelled, and the page fits a phone', async (t) => {
  const page = await openPage(t, '', { width: 360, height: 780 });
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
  await page.keyboard.type('Feb\n3\n7\n');
  expectSame(await shown(page), native(encoder.encode('Feb\n3\n7\n')));
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'link');
  assert.equal(await page.getByLabel('Standard input').count(), 1);
  await page.waitForSelector('figure[data-ready="true"]');
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  assert.ok(fits);
});
