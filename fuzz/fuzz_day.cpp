// The day reader against the C library's C17 "%i": the same value and the
// same place in the stream wherever the value fits in 32 bits, out of range
// wherever it does not, and no number wherever C17's "%i" finds none.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "c_library_scan.hpp"
#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "read_input.hpp"

using testing_support::memory_stream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const memory_stream ours(input);
  const read_result<std::int32_t> result = read_day(ours.get());
  const auto theirs = testing_support::scan_day_with_c_library(input);
  FUZZ_EXPECT(static_cast<std::size_t>(ours.position()) == theirs.position);

  read_status expected = theirs.status;
  if (theirs.status == read_status::ok) {
    // strtoll reads the same text exactly: it tells a value that "%i"
    // wraps, and an incomplete number, 0x, that glibc before 2.43 converts
    // as its 0, where C17 fails to match.
    const std::string text(input.substr(0, theirs.position));
    char *end = nullptr;
    errno = 0;
    const long long exact = std::strtoll(text.c_str(), &end, 0);
    if (*end != '\0') {
      expected = read_status::not_a_number;
    } else if (errno == ERANGE || exact < INT32_MIN || exact > INT32_MAX) {
      expected = read_status::out_of_range;
    }
  }
  FUZZ_EXPECT(result.status == expected);
  if (expected == read_status::ok) {
    FUZZ_EXPECT(result.value == theirs.value);
  }
  return 0;
}
