// One of the picture's workers: given the compiled program once, it runs
// it for each b it is sent and the day asked for, apart from the page.

import { sample, sampledBs } from './picture.js';
import { runnerOf } from './program.js';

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
  self.postMessage({ job: data.job, samples: sample(run, data.m, data.bs) });
});
