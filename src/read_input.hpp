#ifndef PIECEWISE_READ_INPUT_HPP
#define PIECEWISE_READ_INPUT_HPP

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Readers of the program's three inputs. Each reads from the stream and
// returns what it read; none prints or exits. All memory is bounded,
// whatever the input's length.

enum class read_status {
  ok,
  end_of_input,  // the stream ended before the value
  not_a_number,  // no number where the value should be
  out_of_range,  // the day does not fit in 32 bits
  too_long,      // the real number's text is longer than real_text_limit
  stream_error,  // the stream could not be read; error_number says why
};

template <typename T>
struct read_result {
  T value{};
  read_status status = read_status::ok;
  int error_number = 0;  // errno, for stream_error
};

// The month's bytes, then a NUL. length counts the bytes kept, as a NUL
// may stand among them; what the buffer holds past the NUL that ends them
// is no part of the month.
struct month_text {
  static constexpr std::size_t capacity = 19;
  std::array<char, capacity + 1> text{};
  std::size_t length = 0;
};

// The longest real number's text that is read, sign included.
constexpr std::size_t real_text_limit = 4096;

// Each reader reads as piecewise(1) says under DESCRIPTION, and leaves the
// stream where the next reader is to begin.

// The first line, kept as its capacity and UTF-8 allow; the end of the
// stream before any byte gives an empty month, not an error.
read_result<month_text> read_month(std::FILE *in);

// As "%i" reads, but a value outside 32 bits is out_of_range.
read_result<std::int32_t> read_day(std::FILE *in);

// As "%f" reads into a float, but a text of more than real_text_limit
// characters is too_long.
read_result<float> read_real(std::FILE *in);

#endif
