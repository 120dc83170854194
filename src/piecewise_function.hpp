#ifndef PIECEWISE_PIECEWISE_FUNCTION_HPP
#define PIECEWISE_PIECEWISE_FUNCTION_HPP

#include <cstdint>

// y(m, b), apart from the dialogue so that it can be built and tested on
// its own; its cases are under "The function" in piecewise(1).
double evaluate_y(std::int32_t m, float b);

#endif
