// The real-number reader against the C library's C17 "%f" into a float: for
// a text within the limit, the same bits (any NaN of the same sign for a
// NaN), the same status and the same place in the stream; past the limit,
// too long. Where this C library reads otherwise than C17 does, C17's
// reading stands in: strtof tells an incomplete number that glibc before
// 2.43 converts, and the rule of nan's (n-chars) reads them where glibc
// 2.36 stops after nan and where glibc 2.41 takes one character too many
// past a broken sequence.

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "c_library_scan.hpp"
#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "read_input.hpp"

using testing_support::c_library_scan;
using testing_support::memory_stream;

namespace {

bool is_n_char(unsigned char c) { return std::isalnum(c) != 0 || c == '_'; }

// C17's reading of a text that begins nan(: a NaN of the sign typed where
// a ) closes the n-chars, else no number, with the character that breaks
// them left in the stream.
c_library_scan<float> c17_nan_sequence(std::string_view input) {
  std::size_t at = input.find('(') + 1;
  while (at < input.size() && is_n_char(static_cast<unsigned char>(input[at]))) {
    ++at;
  }
  if (at == input.size() || input[at] != ')') {
    return {
        .status = read_status::not_a_number, .position = at, .rest = std::string(input.substr(at))};
  }
  const bool negative = input[input.find_first_not_of(" \t\n\v\f\r")] == '-';
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {.value = negative ? -nan : nan,
          .position = at + 1,
          .rest = std::string(input.substr(at + 1))};
}

// What C17's "%f" reads, from the C library where it reads so.
c_library_scan<float> c17_reading(std::string_view input) {
  const auto &c_library = testing_support::this_c_library();
  const bool nan_sequence = testing_support::has_nan_sequence(input);
  if (nan_sequence && !c_library.reads_nan_sequence) {
    return c17_nan_sequence(input);
  }
  auto theirs = testing_support::scan_real_with_c_library(input);
  if (nan_sequence && theirs.status == read_status::not_a_number &&
      c_library.takes_the_breaking_character) {
    return c17_nan_sequence(input);
  }
  if (theirs.status == read_status::ok) {
    const std::string text(input.substr(0, theirs.position));
    char *end = nullptr;
    (void)std::strtof(text.c_str(), &end);
    if (*end != '\0') {
      theirs.status = read_status::not_a_number;
    }
  }
  return theirs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const memory_stream ours(input);
  const read_result<float> result = read_real(ours.get());
  const auto expected = c17_reading(input);

  // The text "%f" took, from its first character after white space.
  std::size_t space = 0;
  while (space < size && std::isspace(data[space]) != 0) {
    ++space;
  }
  if (expected.position - space > real_text_limit) {
    FUZZ_EXPECT(result.status == read_status::too_long);
    return 0;
  }

  FUZZ_EXPECT(static_cast<std::size_t>(ours.position()) == expected.position);
  FUZZ_EXPECT(result.status == expected.status);
  if (expected.status != read_status::ok) {
    return 0;
  }
  if (std::isnan(expected.value)) {
    FUZZ_EXPECT(std::isnan(result.value) &&
                std::signbit(result.value) == std::signbit(expected.value));
  } else {
    FUZZ_EXPECT(std::bit_cast<std::uint32_t>(result.value) ==
                std::bit_cast<std::uint32_t>(expected.value));
  }
  return 0;
}
