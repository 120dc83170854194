// The correctly rounded cosine and powers in-process against MPFR, on a
// sample of their inputs with a fixed seed: every value rounded once by
// MPFR, bit for bit, and each sum the cosine rounds within its bound.
// tools/rounding_check runs the same on every input.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "exact_power.hpp"
#include "integer_cosine.hpp"

namespace {

// A number of MPFR's, freed at the end of its scope.
class mpfr_number {
 public:
  explicit mpfr_number(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~mpfr_number() { mpfr_clear(value_); }
  mpfr_number(const mpfr_number &) = delete;
  mpfr_number &operator=(const mpfr_number &) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

double mpfr_cosine(std::int32_t n) {
  mpfr_number x(64);
  mpfr_number y(53);
  mpfr_set_si(x.get(), n, MPFR_RNDN);
  mpfr_cos(y.get(), x.get(), MPFR_RNDN);
  return mpfr_get_d(y.get(), MPFR_RNDN);
}

// x^exponent, x exactly a double.
double mpfr_power(double x, unsigned long exponent) {
  mpfr_number base(64);
  mpfr_number y(53);
  mpfr_set_d(base.get(), x, MPFR_RNDN);
  mpfr_pow_ui(y.get(), base.get(), exponent, MPFR_RNDN);
  return mpfr_get_d(y.get(), MPFR_RNDN);
}

// |high + low - cos(n)| / |high|, a sum's error relative to its high word.
double relative_error(std::int32_t n, cosine_parts parts) {
  mpfr_number x(64);
  mpfr_number error(256);
  mpfr_set_si(x.get(), n, MPFR_RNDN);
  mpfr_cos(error.get(), x.get(), MPFR_RNDN);
  mpfr_neg(error.get(), error.get(), MPFR_RNDN);
  mpfr_add_d(error.get(), error.get(), parts.high, MPFR_RNDN);
  mpfr_add_d(error.get(), error.get(), parts.low, MPFR_RNDN);
  mpfr_div_d(error.get(), error.get(), std::abs(parts.high), MPFR_RNDN);
  return std::abs(mpfr_get_d(error.get(), MPFR_RNDN));
}

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// A fixed sample of 32-bit days, the same on every run.
std::mt19937 &days() {
  static std::mt19937 generator(20270102);
  return generator;
}

std::int32_t random_day() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(days()()));
}

TEST(IntegerCosine, RandomDaysBelowTen) {
  for (int i = 0; i < 200000; ++i) {
    std::int32_t n = random_day();
    n = n < 10 ? n : -n;
    ASSERT_EQ(bits(integer_cosine(n)), bits(mpfr_cosine(n))) << "n = " << n;
  }
}

// The fast sum within the bound its rounding test assumes, the accurate
// one within 2^-100, as the exhaustive check finds them on every day
// (MEASUREMENTS.md).
TEST(IntegerCosine, SumsWithinTheirBounds) {
  for (int i = 0; i < 20000; ++i) {
    std::int32_t n = random_day();
    n = n < 10 ? n : -n;
    ASSERT_LE(relative_error(n, integer_cosine_parts(n, cosine_sum::fast)), fast_cosine_error)
        << "n = " << n;
    ASSERT_LE(relative_error(n, integer_cosine_parts(n, cosine_sum::accurate)), 0x1p-100)
        << "n = " << n;
  }
}

TEST(IntegerCosine, DaysAtTheEnds) {
  for (std::int32_t n = -10000; n < 10; ++n) {
    ASSERT_EQ(bits(integer_cosine(n)), bits(mpfr_cosine(n))) << "n = " << n;
  }
  for (std::int32_t n = INT32_MIN; n < INT32_MIN + 10000; ++n) {
    ASSERT_EQ(bits(integer_cosine(n)), bits(mpfr_cosine(n))) << "n = " << n;
  }
}

TEST(Cube, RandomDays) {
  for (int i = 0; i < 1000000; ++i) {
    const std::int32_t m = random_day();
    ASSERT_EQ(bits(cube(m)), bits(mpfr_power(m, 3))) << "m = " << m;
  }
}

// Where the cubes pass 2^53 and are first rounded.
TEST(Cube, DaysWhoseCubesPassTwoTo53) {
  for (std::int32_t m = 200000; m < 220000; ++m) {
    ASSERT_EQ(bits(cube(m)), bits(mpfr_power(m, 3))) << "m = " << m;
    ASSERT_EQ(bits(cube(-m)), bits(mpfr_power(-m, 3))) << "m = " << -m;
  }
}

// Every float's bits in order, from the one after 5 to the one before 9.
TEST(FifthPower, EveryFloatOfTheFirstRange) {
  const auto first = std::bit_cast<std::uint32_t>(5.0F) + 1;
  const auto last = std::bit_cast<std::uint32_t>(9.0F) - 1;
  for (std::uint32_t bits_of_b = first; bits_of_b <= last; ++bits_of_b) {
    const auto b = std::bit_cast<float>(bits_of_b);
    ASSERT_EQ(bits(fifth_power(b)), bits(mpfr_power(b, 5))) << std::hexfloat << "b = " << b;
  }
}

TEST(FifthPower, RandomFiniteFloats) {
  for (int i = 0; i < 1000000; ++i) {
    const auto b = std::bit_cast<float>(static_cast<std::uint32_t>(days()()));
    if (std::isfinite(b)) {
      ASSERT_EQ(bits(fifth_power(b)), bits(mpfr_power(b, 5))) << std::hexfloat << "b = " << b;
    }
  }
}

}  // namespace
