// The picture's runs, made by the workers: one set at a time, what is
// asked meanwhile waits, and only the last of it is made. They are made
// in a task of their own, after the key's report is shown: typing never
// waits for them.

import { sampledBs } from './cases.js';

// pool is the workers'; update changes the page's state: drawn, the runs
// made for the values asked (reportOf's), { values, m, samples,
// milliseconds }, or failed, why they could not be made. Returns what
// asks for the picture of values, or for none (null).
export function picturing(pool, update) {
  let wanted = null;
  let made = null;
  let making = false;
  const make = async () => {
    making = true;
    try {
      await new Promise((resolve) => setTimeout(resolve));
      while (wanted !== null && wanted !== made?.values) {
        const values = wanted;
        made = { ...(await runsFor(pool, values, made)), values };
        // Asked for no picture meanwhile: these runs are not shown.
        // Asked for another, they are kept for its day, and it is drawn.
        if (wanted === values) {
          update({ drawn: made, read: null, hover: null });
        }
      }
    } catch (error) {
      // Its runs could not be made: none are kept.
      made = null;
      update({ drawn: null, failed: error.message });
    } finally {
      making = false;
    }
  };
  return (values) => {
    wanted = values;
    if (values !== null && !making) {
      void make();
    }
  };
}

// The runs of values' day: those made already for it, else the workers'
// (the time of the runs alone, the workers' start apart).
async function runsFor(pool, values, made) {
  if (made?.m === values.m) {
    return { m: made.m, samples: made.samples, milliseconds: made.milliseconds };
  }
  await pool.ready;
  const started = performance.now();
  const samples = await pool.sampleAll(values.m, sampledBs());
  return { m: values.m, samples, milliseconds: performance.now() - started };
}
