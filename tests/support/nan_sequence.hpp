#ifndef PIECEWISE_TESTS_SUPPORT_NAN_SEQUENCE_HPP
#define PIECEWISE_TESTS_SUPPORT_NAN_SEQUENCE_HPP

#include <cctype>
#include <cstddef>
#include <string_view>

#include "memory_stream.hpp"
#include "scanf_c17.h"

namespace testing_support {

// Whether the input's text, past white space and a sign, is nan followed
// by a (, in either case.
inline bool has_nan_sequence(std::string_view input) {
  const std::size_t start = input.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) {
    return false;
  }
  std::string_view text = input.substr(start);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    text.remove_prefix(1);
  }
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return text.size() >= 4 && lower(text[0]) == 'n' && lower(text[1]) == 'a' &&
         lower(text[2]) == 'n' && text[3] == '(';
}

// How this C library's "%f" reads nan's (n-chars): glibc before 2.41 stops
// after nan, and glibc 2.41 takes the character that breaks the sequence
// with it, where C17 leaves it in the stream.
struct nan_sequence_reading {
  bool whole;
  bool takes_the_breaking_character;
};

inline nan_sequence_reading c_library_nan_sequence() {
  float b = 0;
  const memory_stream whole("nan(1)");
  (void)scan_real_c17(whole.get(), &b);
  const memory_stream broken("nan(1 2");
  (void)scan_real_c17(broken.get(), &b);
  return {.whole = whole.rest().empty(), .takes_the_breaking_character = broken.rest() == "2"};
}

}  // namespace testing_support

#endif
