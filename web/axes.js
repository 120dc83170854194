// The numbers the picture writes: round ticks for an axis, the one power
// of ten an axis names, and a number written short for a label.

// Between 3 and 7 round values (1, 2 or 5 times a power of ten apart)
// from at most low to at least high, their labels in one format, and the
// one power of ten they are written in (0 when they need none).
export function ticksOf(low, high) {
  if (!(high > low)) {
    const pad = Math.max(Math.abs(low) * 0.05, 1);
    return ticksOf(low - pad, high + pad);
  }
  let power = 10 ** Math.floor(Math.log10((high - low) / 4));
  for (;;) {
    for (const factor of [1, 2, 5]) {
      const step = factor * power;
      const first = Math.floor(low / step);
      const last = Math.ceil(high / step);
      if (last - first + 1 <= 7) {
        const values = [];
        for (let k = first; k <= last; ++k) {
          values.push(k * step);
        }
        return { values, step, ...labelsOf(values, step) };
      }
    }
    power *= 10;
  }
}

// Large values are written as multiples of one power of ten, which the
// axis names once, so that no label has an exponent of its own.
function labelsOf(values, step) {
  const largest = Math.max(...values.map(Math.abs));
  const exponent = largest >= 1e6 ? Math.floor(Math.log10(largest)) : 0;
  const unit = 10 ** exponent;
  const decimals = Math.max(0, -Math.floor(Math.log10(step / unit) + 1e-9));
  const labels = values
    .map((v) => (v / unit).toFixed(decimals))
    .map((l) => (/^-0\.?0*$/.test(l) ? l.slice(1) : l));
  return { labels, exponent };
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
