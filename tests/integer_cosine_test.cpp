// integer_cosine against the correctly rounded cos(n), bit for bit, on
// every platform: each row's value is MPFR's, rounded once to nearest.
// Each sum it rounds is held apart on the same rows. The rows beyond the
// first tables are the days where each part of the cosine decides the
// rounding most narrowly, as a search over every day finds them.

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

// The accurate sum rounds as cos(n) on every day.
TEST_P(integer_cosine_rounds, AccurateSumToNearest) {
  const cosine_parts accurate = integer_cosine_parts(GetParam().n, cosine_sum::accurate);
  EXPECT_EQ(accurate.high + accurate.low, GetParam().cosine);
}

// The fast sum rounds as cos(n) wherever its rounding test says so.
TEST_P(integer_cosine_rounds, FastSumWhereItsTestSaysSo) {
  const cosine_parts fast = integer_cosine_parts(GetParam().n, cosine_sum::fast);
  if (fast_sum_rounds(fast)) {
    EXPECT_EQ(fast.high + fast.low, GetParam().cosine);
  }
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

// The days the fast sum rounds that lie nearest a midpoint, 6.1e-5 units
// in the last place away: a fast sum a little less accurate than its
// bound says, or a test that lets through a wider error, misrounds them.
INSTANTIATE_TEST_SUITE_P(FastSumNearestMidpoint, integer_cosine_rounds,
                         testing::Values(cosine_case{194441047, 0x1.00dafb820f765p-3},
                                         cosine_case{1549176224, 0x1.01289e0f12096p-3},
                                         cosine_case{1636000763, -0x1.00a344e2bc534p-1},
                                         cosine_case{1244426748, -0x1.007b01139acefp-4}));

// The days whose fast sum lies farthest on the wrong side of the midpoint,
// 2^-72.2 of the sum: a rounding test that assumes a bound below that
// lets the fast sum's rounding through.
INSTANTIATE_TEST_SUITE_P(FastSumWrongSide, integer_cosine_rounds,
                         testing::Values(cosine_case{1338552911, -0x1.6b9e3a5b5fe05p-1},
                                         cosine_case{2029069246, -0x1.6dc2dd6544d45p-1}));

// The days where each of the fast sum's terms is largest against the
// distance to the midpoint and its bound, the term grown or shrunk, its
// reduction near 1/2: the cosine's (1536842445, 656954425, 2022178706) and
// the sine's (899699402, 1539723719, 1722310676, 1788899577, 1814568475).
// Then those that a fast sum with its u^3 term in double misrounds by the
// most (2057445479, 578359114), and one without its u^9 and u^10
// (289179643).
INSTANTIATE_TEST_SUITE_P(FastSumTerms, integer_cosine_rounds,
                         testing::Values(cosine_case{1536842445, 0x1.6a7527c88496bp-1},
                                         cosine_case{656954425, 0x1.6a64cdad573a2p-1},
                                         cosine_case{2022178706, 0x1.6a342374c6b8cp-1},
                                         cosine_case{899699402, 0x1.69c2ac6376572p-1},
                                         cosine_case{1539723719, 0x1.695320216f28ep-1},
                                         cosine_case{1722310676, -0x1.69417c0a81771p-1},
                                         cosine_case{1788899577, -0x1.6903d9cafb622p-1},
                                         cosine_case{1814568475, -0x1.69f9c536b51f3p-1},
                                         cosine_case{2057445479, 0x1.6a371cfe2c2a3p-1},
                                         cosine_case{578359114, 0x1.6ad4eab940bc7p-1},
                                         cosine_case{289179643, -0x1.6a0a20a32a02ep-1}));

// The days where the highest terms of each series are largest against
// the distance to the midpoint, where a coefficient's high word grown or
// shrunk misrounds: the cosine's u^4 to u^11 (1760983537, 52286297,
// 1359073656, 851918921, 546794942, 522395989, 1635613207) and the sine's
// u^5 to u^10 (1453423685, 1909837522, 2092122407, 773250428). Those of
// the lower terms and of the low words are the hardest days above. No
// higher term decides any day's rounding, nor the cosine's u^11 shrunk.
INSTANTIATE_TEST_SUITE_P(SeriesTerms, integer_cosine_rounds,
                         testing::Values(cosine_case{1760983537, -0x1.7bc5d1775f2e3p-1},
                                         cosine_case{52286297, -0x1.6d6332ec36876p-1},
                                         cosine_case{1359073656, -0x1.71a1d00ea67fp-1},
                                         cosine_case{851918921, -0x1.8bdc55d33ac6ap-1},
                                         cosine_case{546794942, 0x1.6e704b4086c37p-1},
                                         cosine_case{522395989, 0x1.9f976ecd1a4f9p-1},
                                         cosine_case{1635613207, 0x1.76319e0797228p-1},
                                         cosine_case{1453423685, 0x1.69198ea708052p-1},
                                         cosine_case{1909837522, 0x1.6194747c64ad7p-1},
                                         cosine_case{2092122407, -0x1.649f06c7c0971p-1},
                                         cosine_case{773250428, 0x1.5078d3ce7e7e8p-1}));

}  // namespace
