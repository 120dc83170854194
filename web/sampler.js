// One of the picture's workers: given the compiled program once, it runs
// it for each b it is sent and the day asked for, apart from the page.

import { sampledBs } from './cases.js';
import { runnerOf } from './program.js';
import { reportOf } from './report.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

// Runs the program for each b given, for the day m: each sample with the
// b and y as the program wrote them.
function sample(run, m, bs) {
  return bs.map((typed) => {
    const { b, y } = reportOf(decoder.decode(run(encoder.encode(`m\n${m}\n${typed}\n`)).output));
    return { b, y };
  });
}

let run = null;
self.addEventListener('message', ({ data }) => {
  if (data.program) {
    run = runnerOf(data.program);
    // Runs before any is asked for, so that the browser has compiled
    // what the picture's runs need, at its best, by then: Chromium takes
    // a few hundred runs to.
    sample(run, 1, sampledBs().slice(0, 200));
    self.postMessage({ ready: true });
    return;
  }
  try {
    self.postMessage({ job: data.job, samples: sample(run, data.m, data.bs) });
  } catch (error) {
    self.postMessage({ job: data.job, error: error.message });
  }
});
