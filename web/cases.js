// The cases of y(m, b), as src/piecewise_function.cpp has them, and the
// range of b that the picture draws. Outside the cases y is 0; each
// bound is excluded. tests/unit_test.mjs runs the program on each side
// of each bound and checks that this table says the same case.

// The first case holds only for m below mBelow.
export const cases = [
  { low: 5, high: 9, mBelow: 10, formula: 'cos(m)·(b⁵/3 + m)' },
  { low: 10, high: 20, mBelow: Infinity, formula: '(m/b)^0.2' },
  { low: 25, high: 35, mBelow: Infinity, formula: 'm³ + b²' },
];

// Whether case c holds for some b on day m.
export const applies = (c, m) => m < c.mBelow;

// The index of the case that holds for m and b, or -1 where none does.
export const caseOf = (m, b) => cases.findIndex((c) => applies(c, m) && c.low < b && b < c.high);

export const range = { low: 0, high: 40, step: 0.1 };

// The values of b that the picture's runs are made for, as typed.
export function sampledBs() {
  const count = Math.round((range.high - range.low) / range.step);
  return Array.from({ length: count + 1 }, (_, i) => (range.low + i * range.step).toFixed(1));
}
