// The real-number reader against the C library's C17 "%f" into a float: for
// a text within the limit, the same bits (any NaN of the same sign for a
// NaN), the same status and the same place in the stream; past the limit,
// too long. Where this C library reads nan's (n-chars) otherwise than C17
// does, a text that has them is passed over, or the character it takes
// past a broken sequence is not counted.

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "nan_sequence.hpp"
#include "read_input.hpp"
#include "scanf_c17.h"

using testing_support::memory_stream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  static const auto c_library = testing_support::c_library_nan_sequence();
  const bool nan_sequence = testing_support::has_nan_sequence(input);
  if (nan_sequence && !c_library.whole) {
    return 0;
  }
  const memory_stream ours(input);
  const memory_stream theirs(input);
  const read_result<float> result = read_real(ours.get());
  float b = 0;
  const int converted = scan_real_c17(theirs.get(), &b);
  auto position = static_cast<std::size_t>(theirs.position());
  // Past the sequence's (, the last character taken, if no n-char, broke it.
  if (nan_sequence && converted == 0 && c_library.takes_the_breaking_character &&
      position > input.find('(') + 1) {
    const unsigned char last = data[position - 1];
    if (std::isalnum(last) == 0 && last != '_') {
      --position;
    }
  }

  // The text "%f" took, from its first character after white space.
  std::size_t space = 0;
  while (space < size && std::isspace(data[space]) != 0) {
    ++space;
  }
  const std::size_t text_length = position - space;
  if (text_length > real_text_limit) {
    FUZZ_EXPECT(result.status == read_status::too_long);
    return 0;
  }

  FUZZ_EXPECT(static_cast<std::size_t>(ours.position()) == position);
  if (converted == EOF) {
    FUZZ_EXPECT(result.status == read_status::end_of_input);
  } else if (converted == 0) {
    FUZZ_EXPECT(result.status == read_status::not_a_number);
  } else {
    FUZZ_EXPECT(result.status == read_status::ok);
    if (std::isnan(b)) {
      FUZZ_EXPECT(std::isnan(result.value) && std::signbit(result.value) == std::signbit(b));
    } else {
      FUZZ_EXPECT(std::bit_cast<std::uint32_t>(result.value) == std::bit_cast<std::uint32_t>(b));
    }
  }
  return 0;
}
