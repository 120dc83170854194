#ifndef PIECEWISE_TESTS_SUPPORT_MONTH_RULE_HPP
#define PIECEWISE_TESTS_SUPPORT_MONTH_RULE_HPP

#include <cstddef>
#include <string_view>

namespace testing_support {

// The month that must be kept of an input, written apart from the reader:
// the first line without a CR at its end, cut to 19 bytes, less the first
// bytes of a UTF-8 character that the cut splits.
inline std::string_view expected_month(std::string_view input) {
  constexpr std::size_t kept = 19;
  const auto byte = [](char c) { return static_cast<unsigned char>(c); };
  const auto is_continuation = [&byte](char c) { return (byte(c) & 0xC0) == 0x80; };
  // The bytes of the character a lead byte starts; 1 for any other byte.
  const auto sequence_length = [&byte](char c) -> std::size_t {
    const unsigned char lead = byte(c);
    if (lead >= 0xF0 && lead <= 0xF4) {
      return 4;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
      return 3;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      return 2;
    }
    return 1;
  };

  std::string_view line = input.substr(0, input.find('\n'));
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.size() <= kept) {
    return line;
  }
  if (is_continuation(line[kept])) {
    std::size_t start = kept;
    while (start > kept - 3 && is_continuation(line[start - 1])) {
      --start;
    }
    const std::size_t lead = start - 1;
    if (sequence_length(line[lead]) > kept - lead) {
      return line.substr(0, lead);
    }
  }
  return line.substr(0, kept);
}

}  // namespace testing_support

#endif
