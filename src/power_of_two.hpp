#ifndef PIECEWISE_POWER_OF_TWO_HPP
#define PIECEWISE_POWER_OF_TWO_HPP

#include <bit>
#include <cstdint>

// 2^e as a double, for a normal power (-1022 <= e <= 1023): its bits
// written directly, where ldexp would be a call into the C library.
constexpr double power_of_two(int e) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + e) << 52);
}

#endif
