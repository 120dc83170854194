#ifndef PIECEWISE_PIECEWISE_HPP
#define PIECEWISE_PIECEWISE_HPP

#include <cstdint>

// y(m, b): the first of these whose range holds b decides, with strict bounds,
//   m < 10 and 5 < b < 9:  cos(m) * (b^5 / 3 + m)
//   10 < b < 20:           (m / b)^e, e being 0.2 held at single precision
//   25 < b < 35:           m^3 + b^2
// and 0 outside them. A negative m in the second case gives a NaN.
double evaluate_y(std::int32_t m, float b);

#endif
