#include "piecewise_function.hpp"

#include <cmath>

#include "exact_power.hpp"
#include "integer_cosine.hpp"

namespace {

// An interval of b with both bounds excluded, compared at single precision.
struct open_range {
  float low;
  float high;

  [[nodiscard]] constexpr bool contains(float b) const { return low < b && b < high; }
};

constexpr std::int32_t first_case_m_bound = 10;
constexpr open_range first_range{.low = 5.0F, .high = 9.0F};
constexpr open_range second_range{.low = 10.0F, .high = 20.0F};
constexpr open_range third_range{.low = 25.0F, .high = 35.0F};

// The exponent of the second case, named e as the manual's formula names
// it: 0.2 rounded to single precision and widened, 0.20000000298023224,
// not 0.2. The difference shows in the sixth decimal for large quotients.
constexpr double e = 0.2F;

}  // namespace

double evaluate_y(std::int32_t m, float b) {
  if (m < first_case_m_bound && first_range.contains(b)) {
    return integer_cosine(m) * ((fifth_power(b) / 3) + m);
  }
  if (second_range.contains(b)) {
    // The C library's pow: no platform's misrounding shows in the
    // report's six decimals of a value this size.
    return std::pow(static_cast<double>(m) / b, e);
  }
  if (third_range.contains(b)) {
    // b^2 in double is exact: 48 bits.
    return cube(m) + (static_cast<double>(b) * b);
  }
  return 0;
}
