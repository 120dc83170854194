// Times, in a browser, each keystroke of an input typed into the page
// until the page has painted its report: from the key's event to the
// frame after the report is written. Prints each input's times, lowest,
// median and highest. Run beside other work to see the page on a busy
// machine: it measures, and asserts nothing.
//
// node bench/page_keystroke.mjs PAGE NPM BROWSER EXECUTABLE [ROUNDS]
//   PAGE: the built page (build/wasm/web); NPM: where npm ci installed
//   (build/wasm/web-tests/npm); BROWSER: chrome or firefox.

import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const [given, npmGiven, browserName, executablePath, rounds = '10'] = process.argv.slice(2);
const [page, npm] = [resolve(given), resolve(npmGiven)];
process.env.PIECEWISE_NPM = npm;
const { servePage } = await import('../web/tests/static_server.mjs');
const puppeteer = createRequire(join(npm, 'package.json'))('puppeteer-core');

const inputs = [
  ['typical: March, 7, 6.5', 'March\n7\n6.5\n'],
  ['the largest day: May, 2147483647, 30', 'May\n2147483647\n30\n'],
];

// Called in the page: from each key's event to the frame after the
// report's next write.
function listen() {
  const report = document.getElementById('report');
  window.keyTimes = [];
  let pressed = null;
  document.getElementById('input').addEventListener('keydown', (event) => {
    pressed = event.timeStamp;
  });
  new MutationObserver(() => {
    if (pressed !== null) {
      const from = pressed;
      pressed = null;
      requestAnimationFrame(() => window.keyTimes.push(performance.now() - from));
    }
  }).observe(report, { attributes: true, childList: true, characterData: true });
}

const server = await servePage(page);
const browser = await puppeteer.launch({
  browser: browserName,
  executablePath,
  headless: true,
  // Chromium starts as root only without its sandbox; a user's keeps it.
  args: browserName === 'chrome' && process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});
const tab = await browser.newPage();
await tab.goto(`${server.origin}/index.html#input=`);
await tab.waitForSelector('body[data-loaded="true"]');
await tab.evaluate(listen);
for (const [name, text] of inputs) {
  const times = [];
  for (let round = 0; round < Number(rounds); ++round) {
    // The box emptied first, its key not timed.
    if ((await tab.$eval('#input', (box) => box.value)) !== '') {
      await tab.$eval('#input', (box) => box.select());
      await tab.keyboard.press('Backspace');
      await tab.waitForFunction(() => window.keyTimes.length > 0);
    }
    await tab.evaluate(() => (window.keyTimes = []));
    await tab.focus('#input');
    for (const key of text) {
      await tab.keyboard.press(key === '\n' ? 'Enter' : key);
      await tab.waitForFunction(() => window.keyTimes.length > 0);
      times.push(...(await tab.evaluate(() => window.keyTimes.splice(0))));
    }
    const typed = await tab.$eval('#input', (box) => box.value);
    if (typed !== text) {
      throw new Error(`typed ${JSON.stringify(typed)}, not ${JSON.stringify(text)}`);
    }
  }
  times.sort((a, b) => a - b);
  const ms = (t) => t.toFixed(1);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `${browserName}, ${name}: ${times.length} keys, ` +
      `${ms(times[0])}-${ms(times.at(-1))} ms (median ${ms(median)})`,
  );
}
await browser.close();
server.close();
