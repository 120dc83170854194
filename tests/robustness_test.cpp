// Thousands of generated inputs, each of which must leave the program either
// with the report's exact shape and status 0, or with one error line and
// status 1: never a signal, a hang, or output after a failure. The numbers
// themselves are the end-to-end tests' business.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "month_rule.hpp"
#include "run_program.hpp"

namespace {

using testing_support::run_program;

const testing_support::program_under_test &program = testing_support::tested_program();
// Each test makes its own generator from this one seed, so a failing input comes back on the next
// run of the same build, whichever other tests ran before it.
constexpr std::uint32_t seed = 20261220;
constexpr std::size_t month_length = 19;

// Shows an input in a failure message, control bytes escaped, long ones cut.
std::string printable(std::string_view input) {
  constexpr std::size_t shown = 160;
  std::string text;
  for (const char c : input.substr(0, shown)) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped as well, as \x5c, so that every \x in a failure message stands for
    // one byte of the input.
    if (byte >= 0x20 && byte < 0x7f && c != '\\') {
      text += c;
    } else {
      // An escape is four characters and the terminating NUL. The byte went through unsigned char
      // first: from a signed char, 0xff would reach "%02x" as a negative int and print as
      // ffffffff.
      char escaped[8];
      (void)std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    }
  }
  if (input.size() > shown) {
    text += "... (" + std::to_string(input.size()) + " bytes)";
  }
  return text;
}

// The month as the report must show it: as "%s" prints it, up to a NUL.
std::string reported_month(std::string_view input) {
  const std::string_view month = testing_support::expected_month(input);
  // Without a NUL, find gives npos and substr keeps the whole month.
  return std::string(month.substr(0, month.find('\0')));
}

// Takes label, then the rest of the line, from text.
bool take_line(std::string_view &text, std::string_view label, std::string_view &value) {
  // On success value is a view into the caller's buffer and text starts after the line feed:
  // "Day(m) 7\nReal" gives "7" and leaves "Real". On failure text may already have lost its label,
  // so callers must stop at the first false.
  if (!text.starts_with(label)) {
    return false;
  }
  text.remove_prefix(label.size());
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) {
    return false;
  }
  value = text.substr(0, end);
  text.remove_prefix(end + 1);
  return true;
}

bool matches(std::string_view text, const std::regex &pattern) {
  return std::regex_match(text.begin(), text.end(), pattern);
}

// Takes the labelled lines off output one by one, then compares the month exactly with the rule's
// and the three numbers only by their form.
testing::AssertionResult has_report_shape(std::string_view output, std::string_view input) {
  static const std::regex whole_number("-?[0-9]+");
  static const std::regex fixed_point("-?([0-9]+\\.[0-9]{6}|inf|nan)");

  std::string_view month;
  std::string_view day;
  std::string_view real;
  std::string_view y;
  // The order matters: || runs the calls from left to right, each starting where the last one
  // stopped, so that the final comparison sees just the closing text, which has no line feed.
  if (!take_line(output, "\aMonth(s) ", month) || !take_line(output, "Day(m) ", day) ||
      !take_line(output, "Real number (b) ", real) || !take_line(output, "y(m, b) = ", y) ||
      output != "Ok, lets Go!Quillborn played") {
    return testing::AssertionFailure() << "not the report's shape";
  }
  if (month != reported_month(input)) {
    return testing::AssertionFailure() << "month \"" << printable(month) << "\"";
  }
  if (!matches(day, whole_number) || !matches(real, fixed_point) || !matches(y, fixed_point)) {
    return testing::AssertionFailure() << "a number out of shape";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult is_one_error_line(std::string_view error) {
  constexpr std::string_view prefix = "piecewise: ";
  // The first line feed must also be the last byte. The prefix is checked first, since for an
  // empty text size() - 1 would wrap to npos, equal to what find returns, and silence would pass
  // for an error line.
  if (!error.starts_with(prefix) || error.find('\n') != error.size() - 1) {
    return testing::AssertionFailure() << "not one \"piecewise: \" line";
  }
  return testing::AssertionSuccess();
}

// Exit status 0 asks for an empty standard error and a report, 1 for an empty standard output and
// an error line; any other status fails, whatever was written.
testing::AssertionResult verdict_on(const testing_support::run_result &result,
                                    const std::string &input) {
  if (result.signal != 0) {
    return testing::AssertionFailure() << "killed by signal " << result.signal;
  }
  if (result.exit_status == 0) {
    return result.standard_error.empty()
               ? has_report_shape(result.standard_output, input)
               : testing::AssertionFailure() << "standard error written on success";
  }
  if (result.exit_status == 1) {
    return result.standard_output.empty()
               ? is_one_error_line(result.standard_error)
               : testing::AssertionFailure() << "standard output written on failure";
  }
  return testing::AssertionFailure() << "exit status " << result.exit_status;
}

// Runs the program once on input. The texts are added to a failing verdict only, and the callers'
// ASSERT_TRUE ends the test at the first such input.
testing::AssertionResult behaves(const std::string &input) {
  const auto result = run_program(program, input);
  testing::AssertionResult verdict = verdict_on(result, input);
  if (!verdict) {
    verdict << "\n  input: \"" << printable(input) << "\"\n  output: \""
            << printable(result.standard_output) << "\"\n  error: \""
            << printable(result.standard_error) << "\"";
  }
  return verdict;
}

// The source of all random choices in a test. Each draw advances one engine, so adding or removing
// a draw changes every input generated after it.
class generator {
 public:
  // Gives 0 to bound - 1. The bound must not be 0, as it is a divisor.
  std::size_t below(std::size_t bound) { return static_cast<std::size_t>(engine_() % bound); }

  bool chance(std::size_t percent) { return below(100) < percent; }

  template <typename T>
  const T &pick(const std::vector<T> &choices) {
    // The list must not be empty, and must outlive the reference returned. An entry listed twice
    // is picked twice as often.
    return choices[below(choices.size())];
  }

  char byte() { return static_cast<char>(below(256)); }

  // Bytes that mean something to the reader, with any byte now and then.
  char telling_byte() {
    static constexpr std::string_view telling = "0123456789+-.eExXpPaAfFiInNtTyY \t\n\r\v\f";
    return chance(20) ? byte() : telling[below(telling.size())];
  }

  // The length runs from 0 to max_length, both included, so the text may be empty: a prefix such
  // as 0x can be left without digits.
  std::string digits(std::string_view alphabet, std::size_t max_length) {
    std::string text;
    for (std::size_t n = below(max_length + 1); n > 0; --n) {
      text += alphabet[below(alphabet.size())];
    }
    return text;
  }

 private:
  std::mt19937 engine_{seed};
};

const std::vector<std::string> &spaces() {
  static const std::vector<std::string> choices{"", " ", "\n", "\t", "\r\n", "\n\n  ", "\v\f"};
  return choices;
}

// Joins a sign, a prefix, digits and a tail, each of which may be empty or spoil the number. With
// 00x the digits are hexadecimal, though "%i" reads just the octal 00 and stops at the x.
std::string day_token(generator &random) {
  static const std::vector<std::string> signs{"", "", "+", "-", "--", "+-"};
  static const std::vector<std::string> prefixes{"", "", "0", "0x", "0X", "00x"};
  static const std::vector<std::string> tails{"", "", "", " junk", "g", "8", ".5", "e3", "x"};
  const std::string &prefix = random.pick(prefixes);
  const bool hexadecimal = prefix.find_first_of("xX") != std::string::npos;
  // Mostly short enough to fit in 32 bits; up to 24 digits reaches far past
  // that range in every base.
  const std::string digits = random.digits(hexadecimal ? "0123456789abcdefABCDEF" : "0123456789",
                                           random.chance(70) ? 8 : 24);
  return random.pick(signs) + prefix + digits + random.pick(tails);
}

// Gives a fixed word three times in ten, otherwise a float at most three steps from a listed
// value, written in one of several formats.
std::string real_token(generator &random) {
  static const std::vector<float> near_bounds{0.0F,  5.0F,  9.0F, 10.0F, 20.0F,
                                              25.0F, 35.0F, 6.5F, 16.0F, 30.0F};
  // "%.9g" and "%a" keep neighbouring floats apart, while "%g" rounds to six digits: the float
  // after 9 is written as 9 again.
  static const std::vector<std::string> formats{"%g", "%.9g", "%e", "%a", "%.30f", "%.0f"};
  static const std::vector<std::string> words{
      "inf",      "-inf",  "INFINITY",
      "infinit",  "nan",   "-NaN",
      "nan(123)", "1e",    "1e+",
      "1e-x",     "0x",    "-0x",
      "0x.p1",    ".",     "-.",
      "+",        "e5",    "1e99999",
      "0x1p-200", "1e-50", "123456789012345678901234567890123456789012345678901234567890"};
  if (random.chance(30)) {
    return random.pick(words);
  }
  float value = random.pick(near_bounds);
  for (std::size_t steps = random.below(4); steps > 0; --steps) {
    // One step goes to the adjacent float, up or down, as all values lie between the two targets.
    // Steps may cancel out; one step up from 0 is the smallest subnormal, 0x1p-149.
    value = std::nextafter(value, random.chance(50) ? 100.0F : -100.0F);
  }
  if (random.chance(20)) {
    value = -value;
  }
  // The longest text comes from "%.30f": a sign, two digits, the point and 30 decimals, 34
  // characters.
  char text[128];
  (void)std::snprintf(text, sizeof text, random.pick(formats).c_str(), static_cast<double>(value));
  return text;
}

constexpr std::size_t inputs_per_kind = 600;

// Starting points for the tests that change bytes and cut inputs short. The month %s%n must come
// back as typed, which it would not if it were used as a format.
const std::vector<std::string> &valid_inputs() {
  static const std::vector<std::string> inputs{
      "March\n7\n6.5\n",
      "  Sep tember\r\n0x1f 25.5\r\n",
      "abcdefghijklmnopqrstuvwxyz\n\n-3\n\n30\n",
      "%s%n\n010\t1.6e1\n",
      "M\n-2147483648\n0x1.8p3 left\n",
  };
  return inputs;
}

TEST(Robustness, RandomBytes) {
  generator random;
  for (std::size_t n = 0; n < inputs_per_kind; ++n) {
    std::string input;
    for (std::size_t length = random.below(300); length > 0; --length) {
      input += random.telling_byte();
    }
    ASSERT_TRUE(behaves(input));
  }
}

TEST(Robustness, ValidInputsWithBytesChanged) {
  generator random;
  for (std::size_t n = 0; n < inputs_per_kind; ++n) {
    std::string input = random.pick(valid_inputs());
    for (std::size_t changes = 1 + random.below(3); changes > 0; --changes) {
      // The position may be size(), one past the last byte: there insert and replace append, and
      // erase removes nothing. A larger one would throw.
      const std::size_t at = random.below(input.size() + 1);
      switch (random.below(3)) {
        case 0:
          input.insert(at, 1, random.telling_byte());
          break;
        case 1:
          input.erase(at, 1);
          break;
        default:
          input.replace(at, 1, 1, random.telling_byte());
          break;
      }
    }
    ASSERT_TRUE(behaves(input));
  }
}

TEST(Robustness, FirstLinesOfEveryLength) {
  constexpr std::size_t longest_line = 100000;
  generator random;
  std::vector<std::size_t> lengths;
  // Every length from 0 to 40, on both sides of the 19 bytes kept; the random lengths after these
  // reach up to 100000.
  for (std::size_t length = 0; length <= (2 * month_length) + 2; ++length) {
    lengths.push_back(length);
  }
  for (std::size_t n = 0; n < inputs_per_kind / 4; ++n) {
    lengths.push_back(random.below(longest_line + 1));
  }
  lengths.push_back(longest_line);
  for (const std::size_t length : lengths) {
    std::string input;
    for (std::size_t i = 0; i < length; ++i) {
      char c = random.byte();
      // A line feed would end the line before its intended length, so a carriage return takes its
      // place.
      input += c == '\n' ? '\r' : c;
    }
    input += random.chance(50) ? "\n7\n6.5\n" : "\r\n7\r\n6.5\r\n";
    ASSERT_TRUE(behaves(input));
  }
}

TEST(Robustness, DayTokens) {
  generator random;
  for (std::size_t n = 0; n < inputs_per_kind; ++n) {
    std::string input = "Month\n" + random.pick(spaces()) + day_token(random);
    // One input in five ends with the day token, so the input may run out inside the day or before
    // the real number.
    if (random.chance(80)) {
      input += random.pick(spaces()) + " 6.5\n";
    }
    ASSERT_TRUE(behaves(input));
  }
}

TEST(Robustness, RealNumberTokens) {
  generator random;
  for (std::size_t n = 0; n < inputs_per_kind; ++n) {
    // The day is -20 to 19; the cast comes before the subtraction, which would wrap in an unsigned
    // type. The fixed space keeps the numbers apart when the picked one is empty: 1 and 6.5 would
    // otherwise join into 16.5.
    std::string input = "Month\n" + std::to_string(static_cast<int>(random.below(40)) - 20) +
                        random.pick(spaces()) + " " + real_token(random);
    // Without this the input ends at the token's last character, as in 1e+; with an empty space,
    // letters follow it directly, as in 1e+rest.
    if (random.chance(70)) {
      input += random.pick(spaces()) + "rest\n";
    }
    ASSERT_TRUE(behaves(input));
  }
}

TEST(Robustness, EveryPrefixOfValidInputs) {
  for (const std::string &input : valid_inputs()) {
    // Starts with the empty input and ends with the whole one, cutting at each byte between, such
    // as after the 0x of 0x1f.
    for (std::size_t length = 0; length <= input.size(); ++length) {
      ASSERT_TRUE(behaves(input.substr(0, length)));
    }
  }
}

}  // namespace
