// integer_cosine against the correctly rounded cos(n), bit for bit, on
// every platform: each row's value is MPFR's, rounded once to nearest.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "integer_cosine.hpp"

namespace {

struct cosine_case {
  std::int32_t n;
  double cosine;
};

std::ostream &operator<<(std::ostream &out, const cosine_case &c) {
  return out << "cos(" << c.n << ") = " << std::hexfloat << c.cosine;
}

class integer_cosine_rounds : public testing::TestWithParam<cosine_case> {};

TEST_P(integer_cosine_rounds, ToNearest) {
  EXPECT_EQ(integer_cosine(GetParam().n), GetParam().cosine);
}

INSTANTIATE_TEST_SUITE_P(Bounds, integer_cosine_rounds,
                         testing::Values(cosine_case{-2147483648, 0x1.e70c2d5131e55p-3},
                                         cosine_case{-2147483647, -0x1.60af33efcd1b2p-1},
                                         cosine_case{2147483647, -0x1.60af33efcd1b2p-1},
                                         cosine_case{-1073741824, 0x1.92cb46a920144p-1},
                                         cosine_case{0, 1.0}, cosine_case{-1, 0x1.14a280fb5068cp-1},
                                         cosine_case{9, -0x1.d27faa6a6196bp-1}));

// One in each quadrant of the reduction.
INSTANTIATE_TEST_SUITE_P(Quadrants, integer_cosine_rounds,
                         testing::Values(cosine_case{1, 0x1.14a280fb5068cp-1},
                                         cosine_case{2, -0x1.aa22657537205p-2},
                                         cosine_case{3, -0x1.fae04be85e5d2p-1},
                                         cosine_case{4, -0x1.4eaa606db24c1p-1}));

// The days nearest a multiple of pi/2, which the convergents of pi/2 give:
// the most cancellation in the reduction, the cosine nearest 0 or 1.
INSTANTIATE_TEST_SUITE_P(NearMultiplesOfHalfPi, integer_cosine_rounds,
                         testing::Values(cosine_case{534483448, -0x1.1f25882f7d09cp-31},
                                         cosine_case{-534483448, -0x1.1f25882f7d09cp-31},
                                         cosine_case{411557987, 1.0},
                                         cosine_case{122925461, -0x1.a46e24faa7183p-29},
                                         cosine_case{52174, 0x1.719a47d413c35p-18},
                                         cosine_case{-355, -0x1.fffffffc18e4cp-1}));

}  // namespace
