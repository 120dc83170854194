// Reading what the program writes. Its words are the program's own: this
// module reads the report by its shape alone (which line, which field),
// so that a word may change in src/main.cpp and the page still read it.
// The page's tests run it on the program's output for every case, and
// name this file when it no longer can.

const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const encoder = new TextEncoder();

// The bell that the report starts with, which the page shows as a mark.
export const bell = '\x07';

// A value as "%f" writes it, a NaN's or an infinity's sign before it.
const written = /^-?([0-9]+\.[0-9]+|inf|nan)$/;

// The values of a report, as the program wrote them: the month's line
// whole, and the last field of each of the next three lines, the day m,
// b and y. null when the output is not four whole lines of that shape
// and what follows them.
export function reportOf(output) {
  const lines = output.replaceAll(bell, '').split('\n');
  if (lines.length < 5) {
    return null;
  }
  const lastField = (line) => line.slice(line.lastIndexOf(' ') + 1);
  const [day, b, y] = lines.slice(1, 4).map(lastField);
  if (!/^-?[0-9]+$/.test(day) || !written.test(b) || !written.test(y)) {
    return null;
  }
  return { monthLine: lines[0], m: Number(day), b, y };
}

// A number as the report writes it, as a number: NaN for nan and -nan.
export function numberOf(text) {
  return text.endsWith('nan') ? NaN : Number(text.replace('inf', 'Infinity'));
}

// The program's name and version: the first line of --version's output.
export const versionOf = (output) => decoder.decode(output).split('\n')[0];

// How a run of bytes ended, told by running it again with more lines
// after them, as the program would read them at a console: ok, with a
// report; waiting, for the day m or the real number b, when the input
// ended before it; or failed. run is the program's runner, status the
// run's exit status. A run that waits for b has read its day: day is
// that day's report, with b and y null (and null for the others).
export function outcomeOf(run, bytes, status) {
  if (status === 0) {
    return { state: 'ok', waitingFor: null, day: null };
  }
  const more = (lines) => {
    const given = new Uint8Array(bytes.length + lines.length);
    given.set(bytes);
    given.set(encoder.encode(lines), bytes.length);
    return run(given);
  };
  const withB = more('\n0\n');
  if (withB.status === 0) {
    const values = reportOf(decoder.decode(withB.output));
    const day = values && { monthLine: values.monthLine, m: values.m, b: null, y: null };
    return { state: 'waiting', waitingFor: 'the real number b', day };
  }
  if (more('\n0\n0\n').status === 0) {
    return { state: 'waiting', waitingFor: 'the day m', day: null };
  }
  return { state: 'failed', waitingFor: null, day: null };
}
