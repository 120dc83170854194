// piecewise: reads a month, a day m and a real number b from standard input
// and reports them with y(m, b).

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "piecewise.hpp"
#include "read_input.hpp"

namespace {

constexpr const char *program_name = "piecewise";

// The report's "%d" takes an int.
static_assert(std::is_same_v<std::int32_t, int>);

// Nothing is left to tell if standard error cannot be written either.
[[noreturn]] void fail(const char *message) {
  (void)std::fprintf(stderr, "%s: %s\n", program_name, message);
  std::exit(EXIT_FAILURE);
}

[[noreturn]] void fail(const char *subject, const char *problem) {
  (void)std::fprintf(stderr, "%s: %s: %s\n", program_name, subject, problem);
  std::exit(EXIT_FAILURE);
}

// What went wrong with a field, in the words of its error message.
struct field {
  const char *name;
  const char *not_a_number;
};

// The month has no number to be: only reading it can fail.
constexpr field month_field{"month (s)", ""};
constexpr field day_field{"day (m)", "not a whole number"};
constexpr field real_field{"real number (b)", "not a real number"};

static_assert(real_text_limit == 4096, "the too long message names the limit");

// The one place where a failed read ends the program.
template <typename T>
T value_or_exit(const read_result<T> &result, const field &what) {
  switch (result.status) {
    case read_status::ok:
      break;
    case read_status::end_of_input:
      fail(what.name, "unexpected end of input");
    case read_status::not_a_number:
      fail(what.name, what.not_a_number);
    case read_status::out_of_range:
      fail(what.name, "out of range (must be from -2147483648 to 2147483647)");
    case read_status::too_long:
      fail(what.name, "too long (more than 4096 characters)");
    case read_status::stream_error:
      fail("read error", std::strerror(result.error_number));
  }
  return result.value;
}

void print_lets_go() { std::printf("Ok, lets Go!"); }

int print_played() { return std::printf("Quillborn played"); }

void print_usage() {
  std::printf(
      "Usage: %s\n"
      "Reads a month (a line of text), a day m (a whole number) and a real number b\n"
      "from standard input, and writes a report of them with y(m, b) to standard\n"
      "output. Exits with 0 when the report was written, and with 1 when the input\n"
      "was incomplete or not a number, or a read or write failed.\n"
      "The manual page piecewise(1) tells the whole of it.\n",
      program_name);
}

void print_version() { std::printf("%s %s\n", program_name, PIECEWISE_VERSION); }

// Only closing standard output tells whether all of it was written. An
// error that an earlier write left in the stream has no errno left to say
// why, so none is given.
int finish_output() {
  const bool failed_before = std::ferror(stdout) != 0;
  if (std::fclose(stdout) != 0) {
    fail("write error", std::strerror(errno));
  }
  if (failed_before) {
    fail("write error");
  }
  return EXIT_SUCCESS;
}

// As GNU true has it: an only argument --help or --version is answered,
// and any other arguments are ignored.
bool is_only_argument(int argc, const char *const *argv, const char *option) {
  return argc == 2 && std::strcmp(argv[1], option) == 0;
}

}  // namespace

int main(int argc, char *argv[]) {
  if (is_only_argument(argc, argv, "--help")) {
    print_usage();
    return finish_output();
  }
  if (is_only_argument(argc, argv, "--version")) {
    print_version();
    return finish_output();
  }

  const month_text s = value_or_exit(read_month(stdin), month_field);
  const std::int32_t m = value_or_exit(read_day(stdin), day_field);
  const float b = value_or_exit(read_real(stdin), real_field);
  const double y = evaluate_y(m, b);

  std::printf("\aMonth(s) %s\nDay(m) %d\nReal number (b) %f\ny(m, b) = %f\n", s.text.data(), m,
              static_cast<double>(b), y);
  print_lets_go();
  print_played();
  return finish_output();
}
