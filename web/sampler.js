// One of the picture's workers: given the compiled program once, it runs
// it for each b it is sent and the day asked for, apart from the page.

import { sample } from './picture.js';
import { runnerOf } from './program.js';

let run = null;
self.addEventListener('message', ({ data }) => {
  if (data.program) {
    run = runnerOf(data.program);
    self.postMessage({ ready: true });
    return;
  }
  self.postMessage({ job: data.job, samples: sample(run, data.m, data.bs) });
});
