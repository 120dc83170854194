#ifndef PIECEWISE_TESTS_SUPPORT_C_LIBRARY_SCAN_HPP
#define PIECEWISE_TESTS_SUPPORT_C_LIBRARY_SCAN_HPP

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "memory_stream.hpp"
#include "read_input.hpp"
#include "scanf_c17.h"

namespace testing_support {

// What the C library's C17 fscanf made of an input, in the readers' terms:
// the status for its return (it has no out of range, nor too long), the
// value it converted, and where it left the stream.
template <typename T>
struct c_library_scan {
  read_status status = read_status::ok;
  T value{};
  std::size_t position = 0;
  std::string rest;
};

inline read_status status_of(int converted) {
  if (converted == EOF) {
    return read_status::end_of_input;
  }
  return converted == 0 ? read_status::not_a_number : read_status::ok;
}

template <typename T>
c_library_scan<T> scan_with_c_library(std::string_view input, int (*scan)(std::FILE *, T *)) {
  const memory_stream in(input);
  c_library_scan<T> result;
  result.status = status_of(scan(in.get(), &result.value));
  result.position = static_cast<std::size_t>(in.position());
  result.rest = in.rest();
  return result;
}

inline c_library_scan<int> scan_day_with_c_library(std::string_view input) {
  return scan_with_c_library(input, scan_day_c17);
}

inline c_library_scan<float> scan_real_with_c_library(std::string_view input) {
  return scan_with_c_library(input, scan_real_c17);
}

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

// Where this C library's fscanf reads otherwise than C17, as glibc
// releases do, found once by reading a text of each kind.
struct c_library_reading {
  // glibc 2.36's "%f" stops after nan, before its (n-chars).
  bool reads_nan_sequence;
  // glibc 2.41's takes the character that breaks the sequence with it,
  // where C17 leaves it in the stream.
  bool takes_the_breaking_character;
  // glibc before 2.43 converts an incomplete number as the number before
  // it, 1e+ as 1 and 0x as 0, where C17 fails to match.
  bool converts_incomplete_numbers;
};

inline const c_library_reading &this_c_library() {
  static const c_library_reading reading{
      .reads_nan_sequence = scan_real_with_c_library("nan(1)").rest.empty(),
      .takes_the_breaking_character = scan_real_with_c_library("nan(1 2").rest == "2",
      .converts_incomplete_numbers = scan_real_with_c_library("1e").status == read_status::ok,
  };
  return reading;
}

}  // namespace testing_support

#endif
