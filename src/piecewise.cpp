#include "piecewise.hpp"

#include <cmath>

namespace {

// An interval of b with both bounds excluded, compared at single precision.
struct open_range {
  float low;
  float high;

  [[nodiscard]] constexpr bool contains(float b) const { return low < b && b < high; }
};

constexpr std::int32_t first_case_m_bound = 10;
constexpr open_range first_range{5.0F, 9.0F};
constexpr open_range second_range{10.0F, 20.0F};
constexpr open_range third_range{25.0F, 35.0F};

constexpr double first_exponent = 5.0;
constexpr double divisor = 3.0;
// 0.2 rounded to single precision and widened: 0.20000000298023224, not 0.2.
// The difference shows in the sixth decimal for large quotients.
constexpr double second_exponent = 0.2F;
constexpr double third_exponent = 3.0;
constexpr double fourth_exponent = 2.0;
constexpr double outside_every_case = 0.0;

}  // namespace

double evaluate_y(std::int32_t m, float b) {
  const double day = m;
  const double real = b;

  if (m < first_case_m_bound && first_range.contains(b)) {
    return std::cos(day) * (std::pow(real, first_exponent) / divisor + day);
  }
  if (second_range.contains(b)) {
    return std::pow(day / real, second_exponent);
  }
  if (third_range.contains(b)) {
    return std::pow(day, third_exponent) + std::pow(real, fourth_exponent);
  }
  return outside_every_case;
}
