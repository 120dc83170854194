#ifndef PIECEWISE_EXACT_POWER_HPP
#define PIECEWISE_EXACT_POWER_HPP

#include <cstdint>

// Whole powers computed exactly in integers and rounded once to the
// nearest double, ties to even: the correctly rounded pow of these
// arguments, the same on every platform.

// m^3 for every 32-bit m; |m^3| <= 2^93.
double cube(std::int32_t m);

// b^5 for every finite single-precision b: 2^-745 <= |b^5| < 2^640 (or
// 0), always a normal double, so that nothing overflows or underflows.
double fifth_power(float b);

#endif
