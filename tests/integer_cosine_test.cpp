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

// The days whose cosine lies nearest a midpoint between two doubles, the
// hardest to round, as the exhaustive check finds them: from 2.6e-10 to
// 3.9e-9 units in the last place away, where the fast sum cannot tell
// and the accurate one must.
INSTANTIATE_TEST_SUITE_P(HardestToRound, integer_cosine_rounds,
                         testing::Values(cosine_case{-1049390607, -0x1.0d95f74fce185p-1},
                                         cosine_case{-556061304, 0x1.6292f7b5b6c89p-2},
                                         cosine_case{-136613920, -0x1.09b460248cff2p-1},
                                         cosine_case{-594220884, 0x1.faadf4db509p-1},
                                         cosine_case{-1315207299, 0x1.d8d6cc18801cbp-2},
                                         cosine_case{-471598327, 0x1.965cdd89fede9p-1},
                                         cosine_case{-1937838246, 0x1.592de0a6d3c92p-4},
                                         cosine_case{-1235246464, -0x1.a610b73db0346p-2},
                                         cosine_case{-610112104, 0x1.6e3049abc813fp-2},
                                         cosine_case{-1174548727, 0x1.56e35cd750618p-2},
                                         cosine_case{-238192083, -0x1.b86159c2217eap-1},
                                         cosine_case{-886194318, 0x1.1f6b7f6791a1ap-9},
                                         cosine_case{-1398239113, -0x1.ee972d840d454p-1},
                                         cosine_case{-254464280, 0x1.fff212b9a862ap-1},
                                         cosine_case{-461727165, -0x1.efcf8374f75b4p-2},
                                         cosine_case{-1223633190, -0x1.823ac8f37d553p-3}));

}  // namespace
