// The day reader against the C library's C17 "%i": the same value and the same
// place in the stream wherever the value fits in 32 bits, out of range
// wherever it does not, and no number wherever "%i" finds none.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "read_input.hpp"
#include "scanf_c17.h"

using testing_support::memory_stream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const memory_stream ours(input);
  const memory_stream theirs(input);
  const read_result<std::int32_t> result = read_day(ours.get());
  int m = 0;
  const int converted = scan_day_c17(theirs.get(), &m);
  FUZZ_EXPECT(ours.position() == theirs.position());

  if (converted == EOF) {
    FUZZ_EXPECT(result.status == read_status::end_of_input);
  } else if (converted == 0) {
    FUZZ_EXPECT(result.status == read_status::not_a_number);
  } else {
    // "%i" wraps what does not fit; strtoll says whether it fits, exactly,
    // from the same text.
    const std::string text(data, data + theirs.position());
    errno = 0;
    const long long exact = std::strtoll(text.c_str(), nullptr, 0);
    const bool fits = errno != ERANGE && exact >= INT32_MIN && exact <= INT32_MAX;
    if (fits) {
      FUZZ_EXPECT(result.status == read_status::ok);
      FUZZ_EXPECT(result.value == m);
    } else {
      FUZZ_EXPECT(result.status == read_status::out_of_range);
    }
  }
  return 0;
}
