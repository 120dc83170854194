// The picture's samples, made apart from the page: the compiled program,
// run for each b of the picture's range and the day asked for.

import { sample } from './picture.js';
import { runnerOf } from './program.js';

self.addEventListener('message', ({ data }) => {
  const started = performance.now();
  const samples = sample(runnerOf(data.module), data.m);
  self.postMessage({ request: data.request, samples, milliseconds: performance.now() - started });
});
