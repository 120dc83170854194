// piecewise: reads a month, a day m and a real number b from standard input
// and reports them with y(m, b).

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "piecewise_function.hpp"
#include "read_input.hpp"

namespace {

constexpr const char *program_name = "piecewise";

// The report's "%d" takes an int.
static_assert(std::is_same_v<std::int32_t, int>);

// The one way the program fails: "piecewise: " and the message on standard
// error, in one write, then status 1. Nothing is left to tell if standard
// error cannot be written either.
// A C variadic function, so that the compiler checks the format.
// NOLINTNEXTLINE(cert-dcl50-cpp)
[[noreturn, gnu::format(printf, 1, 2)]] void fail(const char *format, ...) {
  std::array<char, 256> message;
  std::va_list values;
  va_start(values, format);
  (void)std::vsnprintf(message.data(), message.size(), format, values);
  va_end(values);
  (void)std::fprintf(stderr, "%s: %s\n", program_name, message.data());
  std::exit(EXIT_FAILURE);
}

// A number's name in its messages, and what it is not when it is none.
struct number_words {
  const char *name;
  const char *not_a_number;
};

constexpr number_words day_words{.name = "day (m)", .not_a_number = "not a whole number"};
constexpr number_words real_words{.name = "real number (b)", .not_a_number = "not a real number"};

// A failed read of the stream ends the program, whichever value it was
// for. The month, being any text, fails no other way.
template <typename T>
T value_or_exit(const read_result<T> &result) {
  if (result.status == read_status::stream_error) {
    fail("read error: %s", std::strerror(result.error_number));
  }
  return result.value;
}

// A number also fails when there is none, or it is too large or too long.
template <typename T>
T number_or_exit(const read_result<T> &result, const number_words &what) {
  switch (result.status) {
    case read_status::ok:
    case read_status::stream_error:
      break;
    case read_status::end_of_input:
      fail("%s: unexpected end of input", what.name);
    case read_status::not_a_number:
      fail("%s: %s", what.name, what.not_a_number);
    case read_status::out_of_range:
      fail("%s: out of range (must be from %d to %d)", what.name, INT32_MIN, INT32_MAX);
    case read_status::too_long:
      // %u, as Windows' C runtime has no %zu.
      fail("%s: too long (more than %u characters)", what.name,
           static_cast<unsigned>(real_text_limit));
  }
  return value_or_exit(result);
}

// A value of the report as "%s%f" prints it: a NaN's sign apart, then a
// NaN that every platform's "%f" spells nan, as their "%f" spell a NaN's
// sign differently and processors differ in a NaN's sign bit; any other
// value as it is. OUTPUT in piecewise(1) gives the spelling.
struct printed_value {
  const char *sign;
  double value;
};

printed_value as_printed(double value, bool negative) {
  if (std::isnan(value)) {
    return {.sign = negative ? "-" : "", .value = std::numeric_limits<double>::quiet_NaN()};
  }
  return {.sign = "", .value = value};
}

void print_lets_go() { std::printf("Ok, lets Go!"); }

// The output call's result, as the message's caller may want it; main
// does not, as closing standard output tells whether all was written.
int print_played() { return std::printf("Quillborn played"); }

void print_usage() {
  std::printf(
      "Usage: %s\n"
      "  or:  %s OPTION\n"
      "Reads a month (a line of text), a day m (a whole number) and a real number b\n"
      "from standard input, and writes a report of them with y(m, b) to standard\n"
      "output. Exits with 0 when the report was written, and with 1 when the input\n"
      "was incomplete or not a number, or a read or write failed.\n"
      "\n"
      "      --help     display this help and exit\n"
      "      --version  output version information and exit\n"
      "\n"
      "The manual page %s(1) tells the whole of it.\n",
      program_name, program_name, program_name);
}

void print_version() {
  std::printf(
      "%s %s\n"
      "Copyright (C) 2026 The piecewise authors.\n"
      "License MIT: <https://opensource.org/licenses/MIT>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n",
      program_name, PIECEWISE_VERSION);
}

// Only closing standard output tells whether all of it was written. An
// error that an earlier write left in the stream has no errno left to say
// why, so none is given.
void finish_output() {
  const bool failed_before = std::ferror(stdout) != 0;
  if (std::fclose(stdout) != 0) {
    fail("write error: %s", std::strerror(errno));
  }
  if (failed_before) {
    fail("write error");
  }
}

// As GNU true has it: an only argument --help or --version is answered,
// and any other arguments are ignored.
bool is_only_argument(int argc, const char *const *argv, const char *option) {
  return argc == 2 && std::strcmp(argv[1], option) == 0;
}

}  // namespace

// main has the parameters the language gives it.
// cppcheck-suppress constParameter
int main(int argc, char *argv[]) {
  if (is_only_argument(argc, argv, "--help")) {
    print_usage();
    finish_output();
    return EXIT_SUCCESS;
  }
  if (is_only_argument(argc, argv, "--version")) {
    print_version();
    finish_output();
    return EXIT_SUCCESS;
  }

  const month_text s = value_or_exit(read_month(stdin));
  const std::int32_t m = number_or_exit(read_day(stdin), day_words);
  const float b = number_or_exit(read_real(stdin), real_words);
  const double y = evaluate_y(m, b);

  // b's sign is read off the float: widening a NaN may lose it. y is a NaN
  // only by the domain error of the second case, spelled -nan.
  const printed_value b_printed = as_printed(b, std::signbit(b));
  const printed_value y_printed = as_printed(y, true);
  std::printf("\aMonth(s) %s\nDay(m) %d\nReal number (b) %s%f\ny(m, b) = %s%f\n", s.text.data(), m,
              b_printed.sign, b_printed.value, y_printed.sign, y_printed.value);
  print_lets_go();
  print_played();
  finish_output();
  return EXIT_SUCCESS;
}
