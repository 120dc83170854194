#ifndef PIECEWISE_INTEGER_COSINE_HPP
#define PIECEWISE_INTEGER_COSINE_HPP

#include <cstdint>

// cos(n) of a whole number of radians, for every 32-bit n, correctly
// rounded to the nearest double: the same on every platform, whatever
// its C library's cos.

// cos(n) as an unevaluated sum high + low of two doubles, about 100 bits
// of it: what integer_cosine rounds, apart for the tool that checks it.
struct cosine_parts {
  double high;
  double low;
};
cosine_parts integer_cosine_parts(std::int32_t n);

// cos(n), rounded to nearest: a fast sum where a test of its error
// bounds says that it rounds as cos(n), else the accurate one. That one,
// within about 2^-100 of cos(n), rounds as cos(n) itself unless cos(n)
// lies that close to a midpoint between two doubles; for no 32-bit n does
// it, as the exhaustive check against MPFR finds (tools/rounding_check).
double integer_cosine(std::int32_t n);

#endif
