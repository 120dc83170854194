// The picture's runs, shared among workers so that they are made at once
// on as many cores as the browser offers, and never keep the page from
// answering a key. Four are as fast as eight here. Each is given the
// program compiled, and loads one script, sampler.js, which the build
// makes one file of with all that it imports.

// program is compileProgram's. The workers start when start is called,
// so that the first report need not share the processor with them; ready
// and sampleAll wait for it.
export function poolOf(program, onFailure) {
  const size = Math.max(1, Math.min(4, navigator.hardwareConcurrency || 2));
  let started;
  const ready = new Promise((resolve) => (started = resolve));
  const workers = [];
  const start = () => {
    if (workers.length > 0) {
      return;
    }
    const readies = [];
    for (let i = 0; i < size; ++i) {
      const worker = new Worker('sampler.js', { type: 'module' });
      worker.addEventListener('error', (event) => {
        event.preventDefault();
        onFailure(event.message || 'a worker of the picture could not start');
      });
      readies.push(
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
      workers.push(worker);
    }
    started(Promise.all(readies));
  };
  let jobs = 0;
  // Once every worker has started: the samples of day m for each b, in
  // order, made in size parts.
  const sampleAll = async (m, bs) => {
    await ready;
    const job = ++jobs;
    const part = Math.ceil(bs.length / size);
    const parts = await Promise.all(
      workers.map((worker, i) =>
        answerOf(worker, { job, m, bs: bs.slice(i * part, (i + 1) * part) }),
      ),
    );
    return parts.flat();
  };
  return { ready, start, sampleAll };
}

// A worker's samples for the job asked, once it answers; rejected where
// a run fails.
function answerOf(worker, asked) {
  return new Promise((resolve, reject) => {
    const listener = ({ data }) => {
      if (data.job === asked.job) {
        worker.removeEventListener('message', listener);
        if (data.error === undefined) {
          resolve(data.samples);
        } else {
          reject(new Error(`a run of the picture failed: ${data.error}`));
        }
      }
    };
    worker.addEventListener('message', listener);
    worker.postMessage(asked);
  });
}
