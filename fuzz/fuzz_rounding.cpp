// The correctly rounded cosine and powers against MPFR, bit for bit: the
// input's first four bytes are a day m, for cos(m) and m^3, and its next
// four a float b's bits, for b^5.

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "exact_power.hpp"
#include "fuzz_expect.hpp"
#include "integer_cosine.hpp"

namespace {

std::uint32_t word_at(const std::uint8_t *data, std::size_t size, std::size_t offset) {
  std::uint32_t word = 0;
  if (size >= offset + sizeof word) {
    std::memcpy(&word, data + offset, sizeof word);
  }
  return word;
}

// cos(m) rounded once by MPFR.
double mpfr_cosine(std::int32_t m) {
  mpfr_t x;
  mpfr_t y;
  mpfr_init2(x, 64);
  mpfr_init2(y, 53);
  mpfr_set_si(x, m, MPFR_RNDN);
  mpfr_cos(y, x, MPFR_RNDN);
  const double value = mpfr_get_d(y, MPFR_RNDN);
  mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
  return value;
}

// x^exponent rounded once by MPFR, x exactly a double.
template <unsigned long exponent>
double mpfr_power(double x) {
  mpfr_t base;
  mpfr_t y;
  mpfr_init2(base, 64);
  mpfr_init2(y, 53);
  mpfr_set_d(base, x, MPFR_RNDN);
  mpfr_pow_ui(y, base, exponent, MPFR_RNDN);
  const double value = mpfr_get_d(y, MPFR_RNDN);
  mpfr_clears(base, y, static_cast<mpfr_ptr>(nullptr));
  return value;
}

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto m = static_cast<std::int32_t>(word_at(data, size, 0));
  FUZZ_EXPECT(same_bits(integer_cosine(m), mpfr_cosine(m)));
  FUZZ_EXPECT(same_bits(cube(m), mpfr_power<3>(m)));
  const auto b = std::bit_cast<float>(word_at(data, size, 4));
  if (std::isfinite(b)) {
    FUZZ_EXPECT(same_bits(fifth_power(b), mpfr_power<5>(b)));
  }
  return 0;
}
