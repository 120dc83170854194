// The month reader against its rules: at most 19 bytes and a NUL, the line
// end and the cut as the rule written apart from the reader says, and the
// stream left just after the first line feed.

#include <cstdint>
#include <string_view>

#include "fuzz_expect.hpp"
#include "memory_stream.hpp"
#include "month_rule.hpp"
#include "read_input.hpp"

using testing_support::memory_stream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const memory_stream in(input);
  const read_result<month_text> result = read_month(in.get());
  FUZZ_EXPECT(result.status == read_status::ok);

  const month_text &month = result.value;
  FUZZ_EXPECT(month.length <= month_text::capacity);
  FUZZ_EXPECT(month.text[month.length] == '\0');
  FUZZ_EXPECT(std::string_view(month.text.data(), month.length) ==
              testing_support::expected_month(input));

  const std::size_t line_feed = input.find('\n');
  const std::size_t after_line = line_feed == std::string_view::npos ? size : line_feed + 1;
  FUZZ_EXPECT(static_cast<std::size_t>(in.position()) == after_line);
  return 0;
}
