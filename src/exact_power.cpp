#include "exact_power.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "power_of_two.hpp"

namespace {

// A natural number below 2^128 in 32-bit limbs, least significant first:
// wide enough for the exact m^3 (93 bits) and b's significand to the fifth
// (120 bits), and made of products that 64 bits hold on every platform.
using natural = std::array<std::uint32_t, 4>;

// n × factor, which the caller knows to stay below 2^128.
void multiply(natural &n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t &limb : n) {
    carry += static_cast<std::uint64_t>(limb) * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
}

// base^exponent, exactly.
template <int exponent>
natural power(std::uint32_t base) {
  natural n{1, 0, 0, 0};
  for (int i = 0; i < exponent; ++i) {
    multiply(n, base);
  }
  return n;
}

// n × 2^scale, rounded once to the nearest double, ties to even; the
// result must be a normal double or 0.
double rounded(const natural &n, int scale) {
  std::size_t top = n.size() - 1;
  while (top > 0 && n[top] == 0) {
    --top;
  }
  if (n[top] == 0) {
    return 0;
  }
  // The 64 bits from n's leading 1 down (the limbs below the top two
  // shifted in), and whether any bit below those is set.
  const int shift = std::countl_zero(n[top]);
  std::uint64_t leading = static_cast<std::uint64_t>(n[top]) << 32;
  std::uint32_t next = 0;
  bool sticky = false;
  if (top >= 1) {
    leading |= n[top - 1];
  }
  if (top >= 2) {
    next = n[top - 2];
    for (std::size_t i = 0; i + 2 < top; ++i) {
      sticky = sticky || n[i] != 0;
    }
  }
  if (shift > 0) {
    leading = leading << shift | next >> (32 - shift);
    next <<= shift;
  }
  sticky = sticky || next != 0;
  // The top 53 bits, and the 11 below them against their half.
  std::uint64_t significand = leading >> 11;
  const std::uint64_t rest = leading & 0x7FF;
  constexpr std::uint64_t half = 0x400;
  if (rest > half || (rest == half && (sticky || (significand & 1) != 0))) {
    ++significand;  // 2^53 at most, still exact in a double
  }
  const int exponent = (32 * static_cast<int>(top + 1)) - shift - 64 + 11 + scale;
  return static_cast<double>(significand) * power_of_two(exponent);
}

}  // namespace

double cube(std::int32_t m) {
  // |m| as unsigned, where -m would overflow for the least m.
  const std::uint32_t magnitude =
      m < 0 ? 0U - static_cast<std::uint32_t>(m) : static_cast<std::uint32_t>(m);
  const double y = rounded(power<3>(magnitude), 0);
  return m < 0 ? -y : y;
}

double fifth_power(float b) {
  // b = ±significand × 2^exponent, the significand a whole number of at
  // most 24 bits, from b's own fields.
  const auto bits = std::bit_cast<std::uint32_t>(b);
  const std::uint32_t field = bits >> 23 & 0xFF;
  std::uint32_t significand = bits & 0x7FFFFF;
  int exponent = -149;  // a subnormal's
  if (field != 0) {
    significand |= 0x800000;
    exponent = static_cast<int>(field) - 150;
  }
  const double y = rounded(power<5>(significand), 5 * exponent);
  return (bits >> 31) != 0 ? -y : y;
}
