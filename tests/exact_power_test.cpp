// The exact powers against the correctly rounded pow, bit for bit, on
// every platform: each row's value is MPFR's, rounded once to nearest.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>

#include "exact_power.hpp"

namespace {

template <typename Input>
struct power_case {
  Input x;
  double power;
};

template <typename Input>
std::ostream &operator<<(std::ostream &out, const power_case<Input> &c) {
  return out << std::hexfloat << c.x << " to " << c.power;
}

// The same bits: a zero's sign too.
testing::AssertionResult same_bits(double ours, double expected) {
  if (std::bit_cast<std::uint64_t>(ours) == std::bit_cast<std::uint64_t>(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << std::hexfloat << ours << " is not " << expected;
}

class cube_rounds : public testing::TestWithParam<power_case<std::int32_t>> {};

TEST_P(cube_rounds, OnceToNearest) { EXPECT_TRUE(same_bits(cube(GetParam().x), GetParam().power)); }

INSTANTIATE_TEST_SUITE_P(ExactBelowTwoTo53, cube_rounds,
                         testing::Values(power_case<std::int32_t>{0, 0.0},
                                         power_case<std::int32_t>{1, 1.0},
                                         power_case<std::int32_t>{-1, -1.0},
                                         power_case<std::int32_t>{208063, 0x1.fffe6e1bdd63fp+52},
                                         power_case<std::int32_t>{-2147483648, -0x1p+93}));

INSTANTIATE_TEST_SUITE_P(RoundedAboveTwoTo53, cube_rounds,
                         testing::Values(
                             // the smallest cubes of 54 bits, odd: halfway, to even, down and up
                             power_case<std::int32_t>{208065, 0x1.00011add69b2p+53},
                             power_case<std::int32_t>{-208065, -0x1.00011add69b2p+53},
                             power_case<std::int32_t>{208067, 0x1.0002feaf4642ep+53},
                             power_case<std::int32_t>{208069, 0x1.0004e2838465ep+53},
                             // where glibc's pow misrounds
                             power_case<std::int32_t>{251379, 0x1.c37a8616e64b6p+53},
                             power_case<std::int32_t>{1689725539, 0x1.f2d6551dc4faep+91},
                             power_case<std::int32_t>{2147483647, 0x1.fffffff4p+92}));

// Where the rounding turns on the bits below the 53 kept, across the limbs
// that hold the cube: the last of the 11 bits below them (0x401, just above
// the half), a bit below those 11 (the sticky bit), and exact halves whose
// zeros below run across the limbs, to even down and up.
INSTANTIATE_TEST_SUITE_P(
    DecidedBelowTheSignificand, cube_rounds,
    testing::Values(power_case<std::int32_t>{2100225, 0x1.0120841f84205p+63},
                    power_case<std::int32_t>{1352139264, 0x1.ff375a748851dp+90},
                    power_case<std::int32_t>{3151873, 0x1.b2895f5107505p+64},
                    power_case<std::int32_t>{3329040, 0x1.00011add69b2p+65},
                    power_case<std::int32_t>{1704468480, 0x1.00011add69b2p+92},
                    power_case<std::int32_t>{1704484864, 0x1.0002feaf4642ep+92}));

class fifth_power_rounds : public testing::TestWithParam<power_case<float>> {};

TEST_P(fifth_power_rounds, OnceToNearest) {
  EXPECT_TRUE(same_bits(fifth_power(GetParam().x), GetParam().power));
}

INSTANTIATE_TEST_SUITE_P(FirstRange, fifth_power_rounds,
                         testing::Values(power_case<float>{6.5F, 0x1.6a974p+13},
                                         power_case<float>{-7.25F, -0x1.38f9adp+14},
                                         // the floats next to the bounds
                                         power_case<float>{0x1.400002p+2F, 0x1.86a00c3500271p+11},
                                         power_case<float>{0x1.1ffffep+3F, 0x1.cd51effb6038fp+15},
                                         // odd significands whose fifth power has 54 bits: halfway,
                                         // to even, up and down
                                         power_case<float>{0x1.844p+2F, 0x1.00bf8c99ca428p+13},
                                         power_case<float>{0x1.848p+2F, 0x1.01936fcb55a9p+13},
                                         power_case<float>{0x1.bd4p+2F, 0x1.fd4ba25189ef2p+13}));

INSTANTIATE_TEST_SUITE_P(
    EveryFiniteFloat, fifth_power_rounds,
    testing::Values(power_case<float>{0.0F, 0.0}, power_case<float>{-0.0F, -0.0},
                    // the least subnormal, whose power is still a normal double
                    power_case<float>{0x1p-149F, 0x1p-745},
                    power_case<float>{-0x1p-149F, -0x1p-745},
                    power_case<float>{0x1p-126F, 0x1p-630},
                    power_case<float>{0x1.79ca1p-67F, 0x1.bff2e9a066662p-333},
                    power_case<float>{std::numeric_limits<float>::max(), 0x1.fffff6000014p+639}));

// Where the rounding turns on the bits below the 53 kept: the 11 below
// them at the half, and a bit set only in the lowest of four limbs (for a
// subnormal b) or only in the limb below the top two; then exact halves,
// to even down and up, of subnormal b held in two limbs and in three, and
// of a normal b held in four.
INSTANTIATE_TEST_SUITE_P(DecidedBelowTheSignificand, fifth_power_rounds,
                         testing::Values(power_case<float>{0x1.00004p-129F, 0x1.00014000a0003p-645},
                                         power_case<float>{0x1.2b39ep-130F, 0x1.174253a80ef8dp-649},
                                         power_case<float>{0x1.941b1p-129F, 0x1.39a2aada222d9p-642},
                                         power_case<float>{0x1.4393p-126F, 0x1.9ceedfd21b925p-629},
                                         power_case<float>{0x1.01ccp-135F, 0x1.091c83d87e175p-675},
                                         power_case<float>{0x1.844p-139F, 0x1.00bf8c99ca428p-692},
                                         power_case<float>{0x1.84cp-139F, 0x1.0267deca2e322p-692},
                                         power_case<float>{0x1.844p-136F, 0x1.00bf8c99ca428p-677},
                                         power_case<float>{0x1.84cp-136F, 0x1.0267deca2e322p-677},
                                         power_case<float>{0x1.a04p-126F, 0x1.6bae805f3504p-627},
                                         power_case<float>{0x1.a0cp-126F, 0x1.6ddf0546ce4bap-627}));

}  // namespace
