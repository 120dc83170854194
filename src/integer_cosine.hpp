#ifndef PIECEWISE_INTEGER_COSINE_HPP
#define PIECEWISE_INTEGER_COSINE_HPP

#include <cstdint>

// cos(n) of a whole number of radians, for every 32-bit n, correctly
// rounded to the nearest double: the same on every platform, whatever
// its C library's cos.

// cos(n) as an unevaluated sum high + low of two doubles: either sum that
// integer_cosine rounds, apart for the tests and the tool that check them.
// The fast one lies within fast_cosine_error × |high| of cos(n), the
// accurate one within about 2^-100.
struct cosine_parts {
  double high;
  double low;
};
enum class cosine_sum { fast, accurate };
cosine_parts integer_cosine_parts(std::int32_t n, cosine_sum sum);

// The fast sum's error bound, relative to |high|, that its rounding test
// assumes; the exhaustive check measures the error against it.
inline constexpr double fast_cosine_error = 0x1p-66;

// Whether the fast sum rounds as cos(n): both bounds of its error round
// alike. If not, integer_cosine rounds the accurate sum.
bool fast_sum_rounds(cosine_parts fast);

// cos(n), rounded to nearest: a fast sum where a test of its error
// bounds says that it rounds as cos(n), else the accurate one. That one,
// within about 2^-100 of cos(n), rounds as cos(n) itself unless cos(n)
// lies that close to a midpoint between two doubles; for no 32-bit n does
// it, as the exhaustive check against MPFR finds (tools/rounding_check).
double integer_cosine(std::int32_t n);

#endif
