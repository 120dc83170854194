// The picture's runs, shared among workers so that they are made at once
// on as many cores as the browser offers, and never keep the page from
// answering a key. Four are as fast as eight here, and each loads its own
// copy of the scripts.

// program is compileProgram's.
export function poolOf(program, onFailure) {
  const size = Math.max(1, Math.min(4, navigator.hardwareConcurrency || 2));
  const started = [];
  const workers = Array.from({ length: size }, () => {
    const worker = new Worker('sampler.js', { type: 'module' });
    worker.addEventListener('error', (event) => {
      event.preventDefault();
      onFailure(event.message || 'a worker of the picture could not start');
    });
    started.push(
      new Promise((resolve) => {
        const listener = ({ data }) => {
          if (data.ready) {
            worker.removeEventListener('message', listener);
            resolve();
          }
        };
        worker.addEventListener('message', listener);
      }),
    );
    worker.postMessage({ program });
    return worker;
  });
  let jobs = 0;
  // Once every worker has started: the samples of day m for each b, in
  // order, made in size parts.
  const ready = Promise.all(started);
  const sampleAll = (m, bs) => {
    const job = ++jobs;
    const part = Math.ceil(bs.length / size);
    return Promise.all(
      workers.map(
        (worker, i) =>
          new Promise((resolve) => {
            const listener = ({ data }) => {
              if (data.job === job) {
                worker.removeEventListener('message', listener);
                resolve(data.samples);
              }
            };
            worker.addEventListener('message', listener);
            worker.postMessage({ job, m, bs: bs.slice(i * part, (i + 1) * part) });
          }),
      ),
    ).then((parts) => parts.flat());
  };
  return { ready, sampleAll };
}
