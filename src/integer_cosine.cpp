// cos(n) for a 32-bit n, correctly rounded: n reduced exactly by pi/2 in
// integer arithmetic, then the cosine or sine of what is left as a series
// in double-double arithmetic (a value as the unevaluated sum of two
// doubles, about 106 bits), rounded once at the end.
//
// Double-double arithmetic needs each product and sum rounded once to
// double, as IEEE 754 says: the build keeps the compiler from fusing a
// multiply and an add (-ffp-contract=off), and no fma is used, since not
// every platform has one in hardware.

#include "integer_cosine.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "power_of_two.hpp"

namespace {

struct double_double {
  double high;
  double low;
};

// a + b exactly as a sum of two doubles, when |a| >= |b| (Dekker).
double_double quick_two_sum(double a, double b) {
  const double sum = a + b;
  return {.high = sum, .low = b - (sum - a)};
}

// a + b exactly as a sum of two doubles, whichever is larger (Knuth).
double_double two_sum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {.high = sum, .low = (a - (sum - b_part)) + (b - b_part)};
}

// a split into two halves of 26 bits each, whose products are exact
// (Veltkamp): 2^27 + 1.
double_double split(double a) {
  constexpr double splitter = 134217729.0;
  const double scaled = splitter * a;
  const double high = scaled - (scaled - a);
  return {.high = high, .low = a - high};
}

// a × b exactly as a sum of two doubles (Dekker), with no fma.
double_double two_product(double a, double b) {
  const double product = a * b;
  const double_double x = split(a);
  const double_double y = split(b);
  const double error =
      (((x.high * y.high) - product) + (x.high * y.low) + (x.low * y.high)) + (x.low * y.low);
  return {.high = product, .low = error};
}

double_double add(double_double a, double_double b) {
  const double_double sum = two_sum(a.high, b.high);
  return quick_two_sum(sum.high, sum.low + (a.low + b.low));
}

double_double multiply(double_double a, double_double b) {
  const double_double product = two_product(a.high, b.high);
  return quick_two_sum(product.high, product.low + ((a.high * b.low) + (a.low * b.high)));
}

// 2/pi × 2^224, rounded down, in 32-bit limbs, least significant first:
// floor(2/pi * 2**224) with mpmath at 600 bits. For n <= 2^31, n × 2/pi
// is then known to within 2^-193. No such n lies closer to a multiple of
// pi/2 than 534483448, whose fraction is 2^-31.49 (the convergents of
// pi/2 tell), so the fraction left is 2^-32 or more, known to 161 bits.
constexpr std::array<std::uint32_t, 7> two_over_pi = {
    0xfe5163ab, 0x3c439041, 0xdb629599, 0xf534ddc0, 0xfc2757d1, 0x4e441529, 0xa2f9836e};

// n = (quadrant + fraction) × pi/2, with |fraction| <= 1/2: quadrant
// modulo 4, fraction to 106 bits.
struct reduction {
  std::uint32_t quadrant;
  double_double fraction;
};

// For 0 < n <= 2^31: n × 2/pi in fixed point, exact but for the last
// bits of 2/pi, its whole part the quadrant and its rest the fraction.
reduction reduce(std::uint32_t n) {
  std::array<std::uint32_t, 8> product{};
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < two_over_pi.size(); ++i) {
    carry += static_cast<std::uint64_t>(n) * two_over_pi[i];
    product[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  product[7] = static_cast<std::uint32_t>(carry);
  std::uint32_t quadrant = product[7];
  // A fraction of 1/2 or more is the next quadrant less 1 - fraction.
  const bool negative = (product[6] >> 31) != 0;
  if (negative) {
    ++quadrant;
    std::uint64_t borrow = 1;
    for (std::size_t i = 0; i < 7; ++i) {
      borrow += static_cast<std::uint32_t>(~product[i]);
      product[i] = static_cast<std::uint32_t>(borrow);
      borrow >>= 32;
    }
  }
  // The fraction's leading 106 bits as two doubles of 53. Being 2^-32 or
  // more and below 1/2, it starts in the top limb, after 1 to 31 zeros.
  const int shift = std::countl_zero(product[6]);
  const std::uint64_t leading = (static_cast<std::uint64_t>(product[6]) << 32 | product[5])
                                    << shift |
                                product[4] >> (32 - shift);
  const std::uint64_t next = (static_cast<std::uint64_t>(product[4]) << 32 | product[3]) << shift |
                             product[2] >> (32 - shift);
  const std::uint64_t high_bits = leading >> 11;
  const std::uint64_t low_bits = (leading & 0x7FF) << 42 | next >> 22;
  const int exponent = -53 - shift;
  double_double fraction =
      quick_two_sum(static_cast<double>(high_bits) * power_of_two(exponent),
                    static_cast<double>(low_bits) * power_of_two(exponent - 53));
  if (negative) {
    fraction = {.high = -fraction.high, .low = -fraction.low};
  }
  return {.quadrant = quadrant & 3, .fraction = fraction};
}

// The Taylor series of cos(x pi/2) and of sin(x pi/2)/x in u = x^2, for
// |x| <= 1/2, the coefficients of u^14 down to u^0: each, (-1)^j
// (pi/2)^k/k! with k = 2j or 2j + 1, mpmath's at 600 bits rounded to a
// double and its remainder to another. The terms left out are below
// 2^-107 of the sum.
using series = std::array<double_double, 15>;

constexpr series cosine_series = {{{.high = 0x1.3aab85bac2365p-80, .low = -0x1.b618dab265a90p-135},
                                   {.high = -0x1.789d662bb5482p-72, .low = -0x1.01d70ae199b04p-130},
                                   {.high = 0x1.838d8f4321800p-64, .low = -0x1.453680e7f5659p-120},
                                   {.high = -0x1.52ae4120fde27p-56, .low = 0x1.76dd247cd9002p-110},
                                   {.high = 0x1.ef6e308d6d1c4p-49, .low = -0x1.c5f7779fbdd48p-103},
                                   {.high = -0x1.2a0c591af8314p-41, .low = -0x1.215803afbd5f8p-95},
                                   {.high = 0x1.20c62c2f2d7f5p-34, .low = -0x1.5a3cd1a11c7a2p-88},
                                   {.high = -0x1.b6e24f44b128fp-28, .low = -0x1.6de1e0a0c23b9p-83},
                                   {.high = 0x1.f9d38a3763cc3p-22, .low = -0x1.c8a14c8bd6bc5p-76},
                                   {.high = -0x1.a6d1f2a204a8cp-16, .low = 0x1.5961232276df6p-70},
                                   {.high = 0x1.e1f506891babbp-11, .low = -0x1.7362f495c096dp-68},
                                   {.high = -0x1.55d3c7e3cbffap-6, .low = 0x1.d582920937625p-65},
                                   {.high = 0x1.03c1f081b5ac4p-2, .low = -0x1.32b33f87fc145p-56},
                                   {.high = -0x1.3bd3cc9be45dep+0, .low = -0x1.692b71366cc04p-54},
                                   {.high = 0x1p+0, .low = 0}}};

constexpr series sine_series = {{{.high = 0x1.10b5242e256ccp-84, .low = -0x1.163d6ee411febp-141},
                                 {.high = -0x1.5e91aac4928dbp-76, .low = 0x1.36e8311afce96p-130},
                                 {.high = 0x1.859c594ba4573p-68, .low = 0x1.46446588874ecp-123},
                                 {.high = -0x1.7215f879e1ac9p-60, .low = 0x1.a2cc59fc2e3e8p-114},
                                 {.high = 0x1.2877020d52cf0p-52, .low = -0x1.c9db31d99b9a3p-106},
                                 {.high = -0x1.8a404211f9547p-45, .low = -0x1.6d424c0620248p-103},
                                 {.high = 0x1.aaec32af93359p-38, .low = 0x1.4fe55050e576ap-93},
                                 {.high = -0x1.6fadb9f155744p-31, .low = 0x1.bab97c50b4cd0p-85},
                                 {.high = 0x1.e8f434d018d63p-25, .low = 0x1.94682b2571263p-80},
                                 {.high = -0x1.e3074fde8871fp-19, .low = -0x1.88ef203b0a336p-73},
                                 {.high = 0x1.50783487ee782p-13, .low = -0x1.1be14e6e8854ap-67},
                                 {.high = -0x1.32d2cce62bd86p-8, .low = 0x1.066847a026e69p-62},
                                 {.high = 0x1.466bc6775aae2p-4, .low = -0x1.6dc0cbddb0fc3p-59},
                                 {.high = -0x1.4abbce625be53p-1, .low = 0x1.05511c68476a8p-55},
                                 {.high = 0x1.921fb54442d18p+0, .low = 0x1.1a62633145c07p-54}}};

// How much of a series a sum takes: its terms from u^highest down, those
// of u^lowest_in_double and above in double, the rest in double-double.
// The terms of u^4 and above are 2^-17.59 of the sum at most (the
// cosine's, at |x| = 1/2), those of u^8 and above below 2^-49, u^10's
// below 2^-67 and u^14's below 2^-107; a term summed in double is off by
// 2^-52 of itself or so.
struct terms {
  std::size_t highest;
  std::size_t lowest_in_double;
};

// The series at u by Horner's rule, the highest power first.
double_double horner(const series &s, double_double u, terms taken) {
  const std::size_t last = s.size() - 1;
  double tail = 0;
  for (std::size_t i = last - taken.highest; i <= last - taken.lowest_in_double; ++i) {
    // cppcheck-suppress useStlAlgorithm ; Horner's rule reads plainer as its loop
    tail = (tail * u.high) + s[i].high;
  }
  double_double total{.high = tail, .low = 0};
  for (std::size_t i = last - taken.lowest_in_double + 1; i <= last; ++i) {
    // cppcheck-suppress useStlAlgorithm ; as above
    total = add(multiply(total, u), s[i]);
  }
  return total;
}

// cos(n) from its reduction: cos(x pi/2), -sin(x pi/2), -cos(x pi/2) and
// sin(x pi/2) in the quadrants 0 to 3.
double_double cosine(const reduction &reduced, terms taken) {
  const double_double x = reduced.fraction;
  const double_double u = multiply(x, x);
  double_double y = reduced.quadrant % 2 == 0 ? horner(cosine_series, u, taken)
                                              : multiply(x, horner(sine_series, u, taken));
  if (reduced.quadrant == 1 || reduced.quadrant == 2) {
    y = {.high = -y.high, .low = -y.low};
  }
  return y;
}

// The fast sum: up to u^10, those of u^4 and above in double. Its rounding
// test assumes it within fast_cosine_error of cos(n), relative; the
// exhaustive check finds it 2^-71.33 off at most, at n = -75167985.
// The accurate one: up to u^14, those of u^8 and above in double, within
// 2^-100 or so: the exhaustive check finds it 1.7e-15 units in the last
// place off at most, where the days hardest to round lie 2.6e-10 of a unit
// from a midpoint.
constexpr terms fast_terms{.highest = 10, .lowest_in_double = 4};
constexpr terms accurate_terms{.highest = 14, .lowest_in_double = 8};

// |n| as unsigned, where -n would overflow for the least n; cos is even.
std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0U - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

}  // namespace

cosine_parts integer_cosine_parts(std::int32_t n, cosine_sum sum) {
  if (n == 0) {
    return {.high = 1, .low = 0};
  }
  const double_double y =
      cosine(reduce(magnitude(n)), sum == cosine_sum::fast ? fast_terms : accurate_terms);
  return {.high = y.high, .low = y.low};
}

bool fast_sum_rounds(cosine_parts fast) {
  const double error = std::abs(fast.high) * fast_cosine_error;
  return fast.high + (fast.low - error) == fast.high + (fast.low + error);
}

double integer_cosine(std::int32_t n) {
  if (n == 0) {
    return 1;
  }
  const reduction reduced = reduce(magnitude(n));
  // Where both bounds of its error round alike, so does the fast sum
  // itself, which lies between them.
  const double_double fast = cosine(reduced, fast_terms);
  if (fast_sum_rounds({.high = fast.high, .low = fast.low})) {
    return fast.high + fast.low;
  }
  const double_double accurate = cosine(reduced, accurate_terms);
  return accurate.high + accurate.low;
}
