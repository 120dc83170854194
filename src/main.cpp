// piecewise: reads a month, a day m and a real number b from standard input
// and reports them with y(m, b).

#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "piecewise.hpp"

namespace {

constexpr const char *program_name = "piecewise";
constexpr const char *day_field = "day (m)";
constexpr const char *real_field = "real number (b)";

// 19 characters of the first line and the NUL after them.
constexpr std::size_t month_size = 20;
using month_text = std::array<char, month_size>;

constexpr std::int64_t day_max = INT32_MAX;
constexpr std::int64_t day_min = INT32_MIN;

enum class number_base : int { octal = 8, decimal = 10, hexadecimal = 16 };
constexpr int value_of_digit_a = 10;

// The report's "%d" takes an int.
static_assert(std::is_same_v<std::int32_t, int>);

[[noreturn]] void fail(const char *subject, const char *problem) {
  // Nothing is left to tell if standard error cannot be written either.
  (void)std::fprintf(stderr, "%s: %s: %s\n", program_name, subject, problem);
  std::exit(EXIT_FAILURE);
}

// A read that ended in an error must not pass for the end of the input.
void check_input() {
  if (std::ferror(stdin) != 0) {
    fail("read error", std::strerror(errno));
  }
}

// Keeps the first 19 characters of the first line and reads the rest of it
// through, so that a line of any length costs no memory. A CR that ends the
// line belongs to the line end, as in input written on Windows.
void read_month(month_text &month) {
  std::size_t length = 0;
  const auto keep = [&month, &length](char c) {
    if (length < month_size - 1) {
      month[length++] = c;
    }
  };

  bool held_cr = false;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    if (held_cr) {
      keep('\r');
    }
    held_cr = c == '\r';
    if (!held_cr) {
      keep(static_cast<char>(c));
    }
  }
  month[length] = '\0';
  check_input();
}

// The value of c as a digit in base, or -1 if it is none.
int digit_value(int c, number_base base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + value_of_digit_a;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + value_of_digit_a;
  }
  return value < static_cast<int>(base) ? value : -1;
}

// Reads the day as scanf's "%i" does: white space, an optional sign, then
// hexadecimal after 0x or 0X, octal after a leading 0, decimal otherwise,
// stopping before the first character that cannot continue the number.
// Unlike "%i", it refuses a value that an int32_t cannot hold.
std::int32_t read_day() {
  int c = std::getchar();
  while (c != EOF && std::isspace(c) != 0) {
    c = std::getchar();
  }
  check_input();
  if (c == EOF) {
    fail(day_field, "unexpected end of input");
  }

  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = std::getchar();
  }

  bool has_digits = false;
  number_base base = number_base::decimal;
  if (c == '0') {
    has_digits = true;
    c = std::getchar();
    if (c == 'x' || c == 'X') {
      base = number_base::hexadecimal;
      c = std::getchar();
    } else {
      base = number_base::octal;
    }
  }

  const std::int64_t limit = negative ? -day_min : day_max;
  std::int64_t magnitude = 0;
  for (int digit = digit_value(c, base); digit >= 0; digit = digit_value(c, base)) {
    has_digits = true;
    // Past the limit the value is refused, so it need not grow further.
    if (magnitude <= limit) {
      magnitude = magnitude * static_cast<int>(base) + digit;
    }
    c = std::getchar();
  }
  // One character can always be pushed back; EOF is not pushed at all.
  (void)std::ungetc(c, stdin);
  check_input();

  if (!has_digits) {
    fail(day_field, "not a whole number");
  }
  if (magnitude > limit) {
    fail(day_field, "out of range (must be from -2147483648 to 2147483647)");
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// "%f" converts straight into the float, so b is rounded once.
float read_real() {
  float real = 0.0F;
  const int converted = std::scanf("%f", &real);
  check_input();
  if (converted == EOF) {
    fail(real_field, "unexpected end of input");
  }
  if (converted != 1) {
    fail(real_field, "not a real number");
  }
  return real;
}

void print_lets_go() { std::printf("Ok, lets Go!"); }

int print_played() { return std::printf("Quillborn played"); }

// Standard output is buffered: only the flush tells whether it was written.
int finish_output() {
  const bool failed_before = std::ferror(stdout) != 0;
  if (std::fflush(stdout) != 0 || failed_before) {
    fail("write error", std::strerror(errno));
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main() {
  month_text s{};
  read_month(s);
  const std::int32_t m = read_day();
  const float b = read_real();
  const double y = evaluate_y(m, b);

  std::printf("\aMonth(s) %s\nDay(m) %d\nReal number (b) %f\ny(m, b) = %f\n", s.data(), m,
              static_cast<double>(b), y);
  print_lets_go();
  print_played();
  return finish_output();
}
