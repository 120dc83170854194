// The real-number reader against the C library's "%f" into a float: for a
// text within the limit, the same bits (any NaN for a NaN), the same status
// and the same place in the stream; past the limit, too long.

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "read_input.hpp"

using testing_support::memory_stream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const memory_stream ours(input);
  const memory_stream theirs(input);
  const read_result<float> result = read_real(ours.get());
  float b = 0;
  const int converted = std::fscanf(theirs.get(), "%f", &b);

  // The text "%f" took, from its first character after white space.
  std::size_t space = 0;
  while (space < size && std::isspace(data[space]) != 0) {
    ++space;
  }
  const auto text_length = static_cast<std::size_t>(theirs.position()) - space;
  if (text_length > real_text_limit) {
    FUZZ_EXPECT(result.status == read_status::too_long);
    return 0;
  }

  FUZZ_EXPECT(ours.position() == theirs.position());
  if (converted == EOF) {
    FUZZ_EXPECT(result.status == read_status::end_of_input);
  } else if (converted == 0) {
    FUZZ_EXPECT(result.status == read_status::not_a_number);
  } else {
    FUZZ_EXPECT(result.status == read_status::ok);
    if (std::isnan(b)) {
      FUZZ_EXPECT(std::isnan(result.value));
    } else {
      FUZZ_EXPECT(std::bit_cast<std::uint32_t>(result.value) == std::bit_cast<std::uint32_t>(b));
    }
  }
  return 0;
}
