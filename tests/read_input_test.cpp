// The readers on streams in memory: the value, the status, and what each
// leaves in the stream for the next reader.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "memory_stream.hpp"
#include "month_rule.hpp"
#include "read_input.hpp"
#include "run_program.hpp"

// Found by ADL beside read_status, so that failures name the status.
std::ostream &operator<<(std::ostream &out, read_status status);
std::ostream &operator<<(std::ostream &out, read_status status) {
  switch (status) {
    case read_status::ok:
      return out << "ok";
    case read_status::end_of_input:
      return out << "end_of_input";
    case read_status::not_a_number:
      return out << "not_a_number";
    case read_status::out_of_range:
      return out << "out_of_range";
    case read_status::too_long:
      return out << "too_long";
    case read_status::stream_error:
      return out << "stream_error";
  }
  return out << "unknown";
}

namespace {

using testing_support::memory_stream;

struct month_case {
  const char *name;
  std::string input;
  std::string month;
  std::string rest;
};

void PrintTo(const month_case &c, std::ostream *out) { *out << c.name; }

template <typename Case>
std::string case_name(const testing::TestParamInfo<Case> &info) {
  return info.param.name;
}

class month_reader : public testing::TestWithParam<month_case> {};

TEST_P(month_reader, KeepsTheLineAndLeavesTheRest) {
  const month_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_month(in.get());
  ASSERT_EQ(result.status, read_status::ok);
  EXPECT_EQ(std::string(result.value.text.data(), result.value.length), c.month);
  EXPECT_EQ(result.value.text[result.value.length], '\0');
  EXPECT_EQ(in.rest(), c.rest);
  // The rule as written apart from the reader agrees on every row.
  EXPECT_EQ(testing_support::expected_month(c.input), c.month);
}

// Braces would make a string of the two values, not count copies of c.
std::string repeated(std::size_t count, char c) {
  return std::string(count, c);  // NOLINT(modernize-return-braced-init-list)
}

INSTANTIATE_TEST_SUITE_P(
    Lines, month_reader,
    testing::Values(
        month_case{"Typical", "March\n7\n", "March", "7\n"}, month_case{"EmptyInput", "", "", ""},
        month_case{"EmptyLine", "\n7", "", "7"}, month_case{"NoLineFeed", "March", "March", ""},
        month_case{"NineteenKeptAsTyped", "  September  1234  \n7", "  September  1234  ", "7"},
        month_case{"LongerCut", "abcdefghijklmnopqrstuvwxyz\n7", "abcdefghijklmnopqrs", "7"},
        month_case{"CrLf", "March\r\n7\r\n", "March", "7\r\n"},
        month_case{"CrAtEndOfInput", "March\r", "March", ""},
        month_case{"CrInsideKept", "Ma\rch\n", "Ma\rch", ""},
        month_case{"NineteenThenCrLf", "abcdefghijklmnopqrs\r\nX", "abcdefghijklmnopqrs", "X"},
        month_case{"TwentyThenCrLf", "abcdefghijklmnopqrst\r\nX", "abcdefghijklmnopqrs", "X"},
        month_case{"CrAsNineteenthKept", "abcdefghijklmnopqr\rX\n", "abcdefghijklmnopqr\r", ""},
        month_case{"NulKept", std::string("Ma\0ch\n7", 7), std::string("Ma\0ch", 5), "7"},
        // The rest of a long line is read in chunks of 4095 bytes: a line
        // feed at the end of one, or just past it, must end the line.
        month_case{"LineFeedEndsFirstChunk", repeated(21 + 4094, 'x') + "\nX", repeated(19, 'x'),
                   "X"},
        month_case{"LineFeedStartsSecondChunk", repeated(21 + 4095, 'x') + "\nX", repeated(19, 'x'),
                   "X"},
        month_case{"LineFeedInSecondChunk", repeated(21 + 4096, 'x') + "\nX", repeated(19, 'x'),
                   "X"},
        month_case{"NulsInTheRest", repeated(30, 'x') + std::string(5000, '\0') + "\nX",
                   repeated(19, 'x'), "X"},
        month_case{"MegabyteLine", repeated(1 << 20, 'x') + "\n7", repeated(19, 'x'), "7"}),
    case_name<month_case>);

INSTANTIATE_TEST_SUITE_P(
    Utf8, month_reader,
    testing::Values(
        // 22 bytes: the cut falls inside the tenth letter, which goes.
        month_case{"Greek", "Σεπτέμβριος\n", "Σεπτέμβρι", ""},
        month_case{"GreekAfterOneByte", "aΣεπτέμβριος\n", "aΣεπτέμβρι", ""},
        // Three bytes a letter: one or two bytes of the seventh are cut.
        month_case{"Georgian", "სექტემბერი\n", "სექტემ", ""},
        month_case{"GeorgianAfterTwoBytes", "abსექტემბერი\n", "abსექტე", ""},
        month_case{"GeorgianEndingAtTheCut", "aსექტემბერი\n", "aსექტემ", ""},
        month_case{"EmojiAtTheCut", "0123456789abcdef🎉\n", "0123456789abcdef", ""},
        month_case{"EmojiEndingAtTheCut", "0123456789abcde🎉🎉\n", "0123456789abcde🎉", ""},
        // Bytes that only look like a cut character are kept as they are.
        month_case{"LeadByteAtTheEndOfNineteen", "0123456789abcdefgh\xCE\n",
                   "0123456789abcdefgh\xCE", ""},
        month_case{"LeadByteBeforeAnAsciiByte", "0123456789abcdefgh\xCEX\n",
                   "0123456789abcdefgh\xCE", ""},
        month_case{"StrayContinuationAfterWholeLetter", "0123456789abcdefgé\x80\n",
                   "0123456789abcdefgé", ""},
        month_case{"NoLeadBeforeContinuations", "0123456789abcdefgh\xC0\x80\n",
                   "0123456789abcdefgh\xC0", ""},
        month_case{"FourContinuations", "0123456789abcdef\x80\x80\x80\x80\n",
                   "0123456789abcdef\x80\x80\x80", ""}),
    case_name<month_case>);

// A stream whose reads fail: a non-blocking pipe that is still open and
// holds no more than bytes, so that reading past them gives EAGAIN.
class pending_stream {
 public:
  explicit pending_stream(std::string_view bytes)
      : pipe_(bytes), file_(fdopen(dup(pipe_.reader()), "r")) {
    if (file_ == nullptr) {
      throw std::runtime_error(std::string("fdopen: ") + std::strerror(errno));
    }
  }
  pending_stream(const pending_stream &) = delete;
  pending_stream &operator=(const pending_stream &) = delete;
  ~pending_stream() { (void)std::fclose(file_); }

  [[nodiscard]] std::FILE *get() const { return file_; }

 private:
  testing_support::pending_pipe pipe_;
  std::FILE *file_;
};

template <typename T>
void expect_stream_error(const read_result<T> &result) {
  EXPECT_EQ(result.status, read_status::stream_error);
  EXPECT_EQ(result.error_number, EAGAIN);
}

TEST(ReadError, InTheMonth) { expect_stream_error(read_month(pending_stream("Mar").get())); }

TEST(ReadError, InTheRestOfALongMonth) {
  expect_stream_error(read_month(pending_stream(repeated(40, 'x')).get()));
}

TEST(ReadError, BeforeTheDay) {
  const pending_stream in("March\n");
  ASSERT_EQ(read_month(in.get()).status, read_status::ok);
  expect_stream_error(read_day(in.get()));
}

TEST(ReadError, InTheDay) { expect_stream_error(read_day(pending_stream("12").get())); }

TEST(ReadError, BeforeTheRealNumber) {
  const pending_stream in("March\n7\n");
  ASSERT_EQ(read_month(in.get()).status, read_status::ok);
  ASSERT_EQ(read_day(in.get()).value, 7);
  expect_stream_error(read_real(in.get()));
}

// The errno of the failed read, not strtof's ERANGE for the huge number.
TEST(ReadError, InTheRealNumber) {
  expect_stream_error(read_real(pending_stream("1e99999").get()));
}

struct day_case {
  const char *name;
  std::string input;
  read_status status;
  std::int32_t value;
  std::string rest;
};

void PrintTo(const day_case &c, std::ostream *out) { *out << c.name; }

class day_reader : public testing::TestWithParam<day_case> {};

TEST_P(day_reader, ReadsAndLeavesTheRest) {
  const day_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_day(in.get());
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.value, c.value);
  EXPECT_EQ(in.rest(), c.rest);
}

day_case day(const char *name, std::string input, std::int32_t value, std::string rest) {
  return {name, std::move(input), read_status::ok, value, std::move(rest)};
}

day_case day_failure(const char *name, std::string input, read_status status, std::string rest) {
  return {name, std::move(input), status, 0, std::move(rest)};
}

constexpr read_status out_of_range = read_status::out_of_range;
constexpr read_status not_a_number = read_status::not_a_number;

INSTANTIATE_TEST_SUITE_P(
    Days, day_reader,
    testing::Values(day("Decimal", "7\n6.5", 7, "\n6.5"), day("Octal", "010 x", 8, " x"),
                    day("Hexadecimal", "0x1f 25", 31, " 25"), day("Negative", "-3\n", -3, "\n"),
                    day("EightEndsOctal", "08 6.5", 0, "8 6.5"),
                    day("XWithoutDigitTaken", "0xg", 0, "g"),
                    day("AfterBlankLines", "\n\n \t\v\f\r 12 ", 12, " "),
                    day("AtEndOfInput", "42", 42, ""), day("Largest", "2147483647", INT32_MAX, ""),
                    day("Smallest", "-2147483648", INT32_MIN, ""),
                    day("SmallestInHexadecimal", "-0x80000000", INT32_MIN, ""),
                    day("LongRunOfZeros", std::string(100000, '0') + "7 ", 7, " "),
                    day_failure("EndOfInput", " \n\t", read_status::end_of_input, ""),
                    day_failure("Word", "seven", not_a_number, "seven"),
                    day_failure("SignAlone", "-\n", not_a_number, "\n"),
                    day_failure("SignApart", "+ 5", not_a_number, " 5"),
                    day_failure("SignAtEndOfInput", "-", not_a_number, ""),
                    day_failure("AboveRange", "2147483648 1", out_of_range, " 1"),
                    day_failure("BelowRange", "-2147483649 1", out_of_range, " 1"),
                    day_failure("AboveRangeInHexadecimal", "0x80000000", out_of_range, ""),
                    day_failure("AboveRangeInOctal", "020000000000", out_of_range, ""),
                    day_failure("FarAboveRange", "99999999999999999999999 1", out_of_range, " 1")),
    case_name<day_case>);

// Reads with the C library's "%i" then "%f": the values and what is left.
struct scanf_reading {
  int converted = 0;
  int m = 0;
  float b = 0;
  std::string rest;
};

scanf_reading scanf_day(const std::string &input) {
  const memory_stream in(input);
  scanf_reading reading;
  reading.converted = std::fscanf(in.get(), "%i", &reading.m);
  reading.rest = in.rest();
  return reading;
}

class day_form : public testing::TestWithParam<const char *> {};

TEST_P(day_form, ReadsAsScanfDoes) {
  const std::string input = std::string(GetParam()) + " 6.5\n";
  const scanf_reading expected = scanf_day(input);
  ASSERT_EQ(expected.converted, 1);

  const memory_stream in(input);
  const auto result = read_day(in.get());
  EXPECT_EQ(result.status, read_status::ok);
  EXPECT_EQ(result.value, expected.m);
  EXPECT_EQ(in.rest(), expected.rest);
}

INSTANTIATE_TEST_SUITE_P(Forms, day_form,
                         testing::Values("0", "-0", "+7", "007", "0779", "08", "0x1F", "0Xa",
                                         "-0x10", "0x", "+0x", "0x+5", "12.5", "0xA.8", "7-3",
                                         "\v\f\r 12", "017777777777", "-020000000000",
                                         "-0x7fffffff", "0x0000000000000000000001",
                                         "000000000000000000000000012", "0xfg", "09"));

struct real_case {
  const char *name;
  std::string input;
  read_status status;
  std::string rest;
};

void PrintTo(const real_case &c, std::ostream *out) { *out << c.name; }

class real_reader : public testing::TestWithParam<real_case> {};

// Every row that scanf converts must convert to the same float, bit for
// bit, and leave the same rest; the others fail with the row's status.
TEST_P(real_reader, ReadsAsScanfDoes) {
  const real_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_real(in.get());
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(in.rest(), c.rest);

  const memory_stream scanf_in(c.input);
  float expected = 0;
  const int converted = std::fscanf(scanf_in.get(), "%f", &expected);
  if (c.status == read_status::ok) {
    ASSERT_EQ(converted, 1);
    EXPECT_EQ(scanf_in.rest(), c.rest);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(result.value));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(result.value), std::bit_cast<std::uint32_t>(expected))
          << result.value << " for " << expected;
    }
  } else if (c.status != read_status::too_long) {
    EXPECT_NE(converted, 1);
    EXPECT_EQ(scanf_in.rest(), c.rest);
  }
}

real_case real(const char *name, std::string input, std::string rest) {
  return {name, std::move(input), read_status::ok, std::move(rest)};
}

real_case real_failure(const char *name, std::string input, read_status status, std::string rest) {
  return {name, std::move(input), status, std::move(rest)};
}

INSTANTIATE_TEST_SUITE_P(
    Reals, real_reader,
    testing::Values(
        real("Typical", "6.5\n", "\n"), real("AfterWhiteSpace", " \n\t 5.1 x", " x"),
        real("SignedExponent", "-1.6e+1,", ","), real("UpperCaseExponent", "1E-3", ""),
        real("PointFirst", ".5x", "x"), real("PointLast", "5.x", "x"),
        real("SecondPointStops", "1.2.3", ".3"), real("PointAfterExponentStops", "1e2.5", ".5"),
        real("ExponentWithoutDigitsTaken", "1e+x", "x"), real("SignAfterSignStops", "1e+-2", "-2"),
        real("SinglePrecision", "16777217", ""), real("RoundsOntoBound", "8.99999999", ""),
        real("Hexadecimal", "0x1.8p3\n", "\n"), real("HexadecimalDigitE", "0x1e2", ""),
        real("HexadecimalPointOnly", "0x.p1", "p1"), real("NotANumber", "nan(123)", "(123)"),
        real("NotANumberUpperCase", "NAN", ""), real("Infinity", "-inf\n", "\n"),
        real("InfinityInFull", "INFINITY!", "!"), real("InfThenOtherLetters", "info", "o"),
        real("BeyondFloatRange", "1e39", ""), real("BelowFloatRange", "1e-50", ""),
        real("Subnormal", "1e-40", ""),
        real("LongestText", "1." + std::string(4094, '5') + " x", " x"),
        real("LongestTextOfZeros", std::string(4096, '0') + "\n", "\n"),
        real_failure("EndOfInput", "\n \t", read_status::end_of_input, ""),
        real_failure("Word", "abc", not_a_number, "abc"),
        real_failure("PointAlone", ".\n", not_a_number, "\n"),
        real_failure("SignAlone", "- 1", not_a_number, " 1"),
        real_failure("SignAtEndOfInput", "+", not_a_number, ""),
        real_failure("HexadecimalPrefixAlone", "0x\n", not_a_number, "\n"),
        real_failure("SignedHexadecimalPrefixAlone", "-0X\n", not_a_number, "\n"),
        // "%f" takes the letter that breaks the word.
        real_failure("BrokenNan", "nax1", not_a_number, "1"),
        real_failure("BrokenInfinity", "infinit!", not_a_number, ""),
        real_failure("BrokenInf", "ix", not_a_number, ""),
        real_failure("ExponentFirst", "e5", not_a_number, "e5"),
        real_failure("TooLong", "1." + std::string(4095, '5') + " x", read_status::too_long, " x"),
        real_failure("TooLongNumberOfZeros", std::string(100000, '0'), read_status::too_long,
                     std::string(100000 - 4097, '0'))),
    case_name<real_case>);

}  // namespace
