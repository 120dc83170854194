// The numbers the picture writes: round ticks for an axis, the one power
// of ten an axis names, and a number written short for a label. Each
// takes any number at all, a NaN, an infinity or a value past 2⁵³ or
// 2¹⁰²⁴ included, and returns in a few steps.

// A value in units of a power of ten: 10 ** exponent is no normal double
// below 10⁻³⁰⁷, and is 0 below 10⁻³²³.
function scaled(value, exponent) {
  return exponent < -300 ? (value * 1e300) / 10 ** (exponent + 300) : value / 10 ** exponent;
}

// The power of ten the labels of values up to largest are written in,
// as shortNumber writes largest: its own where it is large (10⁶ or more)
// or small (under 10⁻³), else none (0).
function exponentOf(largest) {
  if (!(largest >= 1e6 || (largest > 0 && largest < 1e-3))) {
    return 0;
  }
  return Number(largest.toExponential(3).split('e')[1]);
}

// A range of values that an axis can write apart, in its labels' units:
// one value, or values closer than a millionth of their size, as one
// value with 5% of it on each side (and 1 around 0).
function spread(low, high) {
  const largest = Math.max(Math.abs(low), Math.abs(high));
  if (high - low > largest * 1e-6) {
    return [low, high];
  }
  const middle = low / 2 + high / 2;
  const pad = middle === 0 ? 1 : Math.abs(middle) * 0.05;
  return [middle - pad, middle + pad];
}

// Between 3 and 7 round values (1, 2 or 5 times a power of ten apart)
// from at most low to at least high, strictly increasing, each label
// distinct, all in one format and in one power of ten (exponent, 0 when
// they need none, which the axis names): values are in that power's
// units, as labels write them, so that none is past the largest double;
// at(value) is where a value of low to high lies on the axis, from 0 (the
// first tick) to 1 (the last). The ends may come in either order; one
// that is not finite is left out, and with none, the range is 0.
export function ticksOf(low, high) {
  const ends = [low, high].filter(Number.isFinite);
  const least = ends.length > 0 ? Math.min(...ends) : 0;
  const most = ends.length > 0 ? Math.max(...ends) : 0;
  const exponent = exponentOf(Math.max(Math.abs(least), Math.abs(most)));
  const [from, to] = spread(scaled(least, exponent), scaled(most, exponent));
  // From a step of a quarter of the range or less, 8 ticks or more, to
  // the first that gives 7 or fewer; ten times the first gives 3 or 4.
  const power = 10 ** Math.floor(Math.log10((to - from) / 4));
  for (const step of [1, 2, 5, 10, 20, 50, 100].map((factor) => factor * power)) {
    // A quotient rounded to a whole number may put an end past its tick.
    const first = Math.floor(from / step) - (Math.floor(from / step) * step > from);
    const last = Math.ceil(to / step) + (Math.ceil(to / step) * step < to);
    if (last - first + 1 <= 7) {
      const values = Array.from({ length: last - first + 1 }, (_, k) => (first + k) * step);
      const at = (value) => (scaled(value, exponent) - values[0]) / (values.at(-1) - values[0]);
      return { values, exponent, labels: labelsOf(values, step), at };
    }
  }
  throw new Error(`no ticks from ${low} to ${high}`);
}

// Each value with as many decimals as its step needs, and a 0 that is
// never -0.
function labelsOf(values, step) {
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return values.map((v) => v.toFixed(decimals)).map((l) => (/^-0\.?0*$/.test(l) ? l.slice(1) : l));
}

const superscripts = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const powerOfTen = (exponent) =>
  `10${[...String(exponent)].map((d) => (d === '-' ? '⁻' : superscripts[d])).join('')}`;

// An axis's name, with the power of ten its labels are written in.
export function axisName(name, exponent) {
  return exponent === 0 ? name : `${name} (×${powerOfTen(exponent)})`;
}

// A number written short, for a label: four significant digits, a large
// or small one as a multiple of its power of ten, as the axes write it.
export function shortNumber(value) {
  if (!Number.isFinite(value)) {
    return Number.isNaN(value) ? 'NaN' : String(value).replace('Infinity', 'inf');
  }
  if (value !== 0 && (Math.abs(value) >= 1e6 || Math.abs(value) < 1e-3)) {
    const [digits, exponent] = value.toExponential(3).split('e');
    return `${digits}×${powerOfTen(Number(exponent))}`;
  }
  return String(Number(value.toPrecision(4)));
}
