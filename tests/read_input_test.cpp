// The readers on streams in memory: the value, the status, and what each
// leaves in the stream for the next reader. Every row carries its own
// expected values, C17's reading of "%i" and "%f" (but for a broken word,
// marked below); where the C library is glibc, each row is also read with
// its C17 fscanf and must agree, where that glibc reads as C17 does.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "c_library_scan.hpp"
#include "case_name.hpp"
#include "memory_stream.hpp"
#include "month_rule.hpp"
#if !defined(_WIN32) && !defined(__wasi__)
#include "input_pipe.hpp"
#endif
#include "read_input.hpp"

// Found by ADL beside read_status, so that failures name the status.
std::ostream &operator<<(std::ostream &out, read_status status);
std::ostream &operator<<(std::ostream &out, read_status status) {
  switch (status) {
    using enum read_status;
    case ok:
      return out << "ok";
    case end_of_input:
      return out << "end_of_input";
    case not_a_number:
      return out << "not_a_number";
    case out_of_range:
      return out << "out_of_range";
    case too_long:
      return out << "too_long";
    case stream_error:
      return out << "stream_error";
  }
  return out << "unknown";
}

namespace {

using enum read_status;
using testing_support::case_name;
using testing_support::memory_stream;
using testing_support::PrintTo;

// Braces would make a string of the two values, not count copies of c.
std::string repeated(std::size_t count, char c) {
  return std::string(count, c);  // NOLINT(modernize-return-braced-init-list)
}

struct month_case {
  const char *name = nullptr;
  std::string input;
  std::string month;
  std::string rest;
};

class month_reader : public testing::TestWithParam<month_case> {};

TEST_P(month_reader, KeepsTheLineAndLeavesTheRest) {
  const month_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_month(in.get());
  ASSERT_EQ(result.status, ok);
  EXPECT_EQ(std::string(result.value.text.data(), result.value.length), c.month);
  EXPECT_EQ(result.value.text[result.value.length], '\0');
  EXPECT_EQ(in.rest(), c.rest);
  // The rule as written apart from the reader agrees on every row.
  EXPECT_EQ(testing_support::expected_month(c.input), c.month);
}

// The reader takes the month's bytes and one more, which tells whether the
// line is cut, and then reads the rest of the line in chunks of 4095 bytes.
constexpr std::size_t read_before_skipping = month_text::capacity + 1;
constexpr std::size_t skipped_chunk = 4095;

INSTANTIATE_TEST_SUITE_P(
    Lines, month_reader,
    testing::Values(
        month_case{"Typical", "March\n7\n", "March", "7\n"}, month_case{"EmptyInput", "", "", ""},
        month_case{"EmptyLine", "\n7", "", "7"}, month_case{"NoLineFeed", "March", "March", ""},
        month_case{"NineteenKeptAsTyped", "  September  1234  \n7", "  September  1234  ", "7"},
        month_case{"LongerCut", "abcdefghijklmnopqrstuvwxyz\n7", "abcdefghijklmnopqrs", "7"},
        month_case{"CrLf", "March\r\n7\r\n", "March", "7\r\n"},
        month_case{"CrLfAlone", "\r\n7", "", "7"},
        month_case{"CrAtEndOfInput", "March\r", "March", ""},
        month_case{"CrInsideKept", "Ma\rch\n", "Ma\rch", ""},
        month_case{"NineteenThenCrLf", "abcdefghijklmnopqrs\r\nX", "abcdefghijklmnopqrs", "X"},
        month_case{"TwentyThenCrLf", "abcdefghijklmnopqrst\r\nX", "abcdefghijklmnopqrs", "X"},
        month_case{"CrAsNineteenthKept", "abcdefghijklmnopqr\rX\n", "abcdefghijklmnopqr\r", ""},
        month_case{"NulKept", std::string("Ma\0ch\n7", 7), std::string("Ma\0ch", 5), "7"},
        // A line feed at the end of a chunk of the rest, or just past it,
        // must end the line.
        month_case{"LineFeedEndsFirstChunk",
                   repeated(read_before_skipping + skipped_chunk - 1, 'x') + "\nX",
                   repeated(19, 'x'), "X"},
        month_case{"LineFeedStartsSecondChunk",
                   repeated(read_before_skipping + skipped_chunk, 'x') + "\nX", repeated(19, 'x'),
                   "X"},
        month_case{"LineFeedInSecondChunk",
                   repeated(read_before_skipping + skipped_chunk + 1, 'x') + "\nX",
                   repeated(19, 'x'), "X"},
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
        // The first and last lead byte of each length, cut.
        month_case{"LowestTwoByteLeadAtTheCut", "0123456789abcdefgh©\n", "0123456789abcdefgh", ""},
        month_case{"HighestTwoByteLeadAtTheCut", "0123456789abcdefgh\xDF\xBF\n",
                   "0123456789abcdefgh", ""},
        month_case{"LowestThreeByteLeadAtTheCut", "0123456789abcdefgก\n", "0123456789abcdefg", ""},
        month_case{"HighestThreeByteLeadAtTheCut", "0123456789abcdefghＭ\n", "0123456789abcdefgh",
                   ""},
        month_case{"LastCharacterAtTheCut", "0123456789abcdef\xF4\x8F\xBF\xBD\n",
                   "0123456789abcdef", ""},
        // Bytes that only look like a cut character are kept as they are.
        month_case{"LeadByteAtTheEndOfNineteen", "0123456789abcdefgh\xCE\n",
                   "0123456789abcdefgh\xCE", ""},
        month_case{"LeadByteBeforeAnAsciiByte", "0123456789abcdefgh\xCEX\n",
                   "0123456789abcdefgh\xCE", ""},
        month_case{"LeadByteBeforeC0", "0123456789abcdefgh\xC2\xC0\n", "0123456789abcdefgh\xC2",
                   ""},
        month_case{"StrayContinuationAfterWholeLetter", "0123456789abcdefgé\x80\n",
                   "0123456789abcdefgé", ""},
        month_case{"NoLeadBeforeContinuations", "0123456789abcdefgh\xC0\x80\n",
                   "0123456789abcdefgh\xC0", ""},
        month_case{"FourContinuations", "0123456789abcdef\x80\x80\x80\x80\n",
                   "0123456789abcdef\x80\x80\x80", ""},
        // The bounds of a continuation byte and of a lead byte.
        month_case{"LowestContinuationAtTheCut", "0123456789abcdefgh\xC2\x80\n",
                   "0123456789abcdefgh", ""},
        month_case{"LeadByteBefore7F", "0123456789abcdefgh\xCE\x7F\n", "0123456789abcdefgh\xCE",
                   ""},
        month_case{"C1IsNoLeadByte", "0123456789abcdefgh\xC1\x80\n", "0123456789abcdefgh\xC1", ""},
        month_case{"WholeThreeBytesBeforeStrayContinuation", "0123456789abcdefก\x80\n",
                   "0123456789abcdefก", ""},
        month_case{"WholeFourBytesBeforeStrayContinuation", "0123456789abcde🎉\x80\n",
                   "0123456789abcde🎉", ""}),
    case_name<month_case>);

// WASI has no pipe of its own to make.
#if !defined(_WIN32) && !defined(__wasi__)
// Reads that fail: a pipe that holds the input and stays open, so that
// reading past the input gives EAGAIN. The reads before the failing one
// must succeed.
enum class failing_read { month, day, real };

struct read_error_case {
  const char *name = nullptr;
  std::string input;
  failing_read fails{};
};

class read_error : public testing::TestWithParam<read_error_case> {};

template <typename T>
void expect_stream_error(const read_result<T> &result) {
  EXPECT_EQ(result.status, stream_error);
  EXPECT_EQ(result.error_number, EAGAIN);
}

TEST_P(read_error, GivesTheReadsErrno) {
  const read_error_case &c = GetParam();
  const testing_support::pending_stream in(c.input);
  if (c.fails == failing_read::month) {
    expect_stream_error(read_month(in.get()));
    return;
  }
  ASSERT_EQ(read_month(in.get()).status, ok);
  if (c.fails == failing_read::day) {
    expect_stream_error(read_day(in.get()));
    return;
  }
  ASSERT_EQ(read_day(in.get()).status, ok);
  expect_stream_error(read_real(in.get()));
}

INSTANTIATE_TEST_SUITE_P(
    ReadError, read_error,
    testing::Values(read_error_case{"InTheMonth", "Mar", failing_read::month},
                    read_error_case{"InTheRestOfALongMonth", repeated(40, 'x'),
                                    failing_read::month},
                    read_error_case{"BeforeTheDay", "March\n", failing_read::day},
                    read_error_case{"InTheDay", "March\n12", failing_read::day},
                    read_error_case{"BeforeTheRealNumber", "March\n7\n", failing_read::real},
                    // The errno of the failed read, not strtof's ERANGE for
                    // the huge number.
                    read_error_case{"InTheRealNumber", "March\n7\n1e99999", failing_read::real}),
    case_name<read_error_case>);
#endif

#ifdef __GLIBC__
// glibc before 2.43 converts an incomplete number, 0x or 1e+, as the
// number before it; the rest it leaves is C17's all the same.
bool incomplete_number_converted(read_status c17, read_status theirs) {
  return c17 == not_a_number && theirs == ok &&
         testing_support::this_c_library().converts_incomplete_numbers;
}
constexpr const char *incomplete_number_skip =
    "this C library converts an incomplete number as the number before it, where C17 fails "
    "to match, as glibc 2.36 and 2.41 do";
#endif

struct day_case {
  const char *name = nullptr;
  std::string input;
  read_status status{};
  std::int32_t value = 0;
  std::string rest;
};

class day_reader : public testing::TestWithParam<day_case> {};

TEST_P(day_reader, ReadsAndLeavesTheRest) {
  const day_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_day(in.get());
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.value, c.value);
  EXPECT_EQ(in.rest(), c.rest);
}

#ifdef __GLIBC__
// Where glibc reads an incomplete number as C17 does, its "%i" converts
// where the reader does and leaves the same rest. It wraps what does not
// fit in an int, so there the rest alone is compared.
TEST_P(day_reader, ReadsAsScanfDoes) {
  const day_case &c = GetParam();
  const auto theirs = testing_support::scan_day_with_c_library(c.input);
  EXPECT_EQ(theirs.rest, c.rest);
  if (incomplete_number_converted(c.status, theirs.status)) {
    GTEST_SKIP() << incomplete_number_skip;
  }
  EXPECT_EQ(theirs.status, c.status == out_of_range ? ok : c.status);
  if (c.status == ok) {
    EXPECT_EQ(theirs.value, c.value);
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Days, day_reader,
    testing::Values(
        day_case{"Decimal", "7\n6.5", ok, 7, "\n6.5"}, day_case{"Zero", "0 6.5", ok, 0, " 6.5"},
        day_case{"NegativeZero", "-0", ok, 0, ""}, day_case{"PlusSign", "+7", ok, 7, ""},
        day_case{"Negative", "-3\n", ok, -3, "\n"}, day_case{"Octal", "010 x", ok, 8, " x"},
        day_case{"OctalWithZeros", "007", ok, 7, ""},
        day_case{"NineEndsOctal", "0779", ok, 077, "9"},
        day_case{"EightAfterZero", "08 6.5", ok, 0, "8 6.5"},
        day_case{"NineAfterZero", "09", ok, 0, "9"},
        day_case{"Hexadecimal", "0x1f 25", ok, 31, " 25"},
        day_case{"HexadecimalInCapitals", "0X1F", ok, 31, ""},
        day_case{"NegativeHexadecimal", "-0x10", ok, -16, ""},
        day_case{"HexadecimalStopsAtG", "0xfg", ok, 15, "g"},
        day_case{"PointStops", "12.5", ok, 12, ".5"},
        day_case{"PointStopsHexadecimal", "0xA.8", ok, 10, ".8"},
        day_case{"MinusStops", "7-3", ok, 7, "-3"},
        // ':' follows '9' in ASCII, and is no digit.
        day_case{"ColonStops", "12:30", ok, 12, ":30"},
        day_case{"ColonStopsHexadecimal", "0x1:0", ok, 1, ":0"},
        // No binary prefix: 0b is a zero, then a letter.
        day_case{"NoBinaryPrefix", "0b101", ok, 0, "b101"},
        // Digits are looked up for every byte, the last one too.
        day_case{"ByteFFStops", "7\xff", ok, 7, "\xff"},
        day_case{"AfterBlankLines", "\n\n \t\v\f\r 12 ", ok, 12, " "},
        day_case{"AtEndOfInput", "42", ok, 42, ""},
        day_case{"Largest", "2147483647", ok, INT32_MAX, ""},
        day_case{"Smallest", "-2147483648", ok, INT32_MIN, ""},
        day_case{"LargestInOctal", "017777777777", ok, INT32_MAX, ""},
        day_case{"SmallestInOctal", "-020000000000", ok, INT32_MIN, ""},
        day_case{"LargestNegatedInHexadecimal", "-0x7fffffff", ok, -INT32_MAX, ""},
        day_case{"SmallestInHexadecimal", "-0x80000000", ok, INT32_MIN, ""},
        day_case{"HexadecimalWithZeros", "0x0000000000000000000001", ok, 1, ""},
        day_case{"OctalWithManyZeros", "000000000000000000000000012", ok, 10, ""},
        day_case{"LongRunOfZeros", std::string(100000, '0') + "7 ", ok, 7, " "},
        day_case{"EndOfInput", " \n\t", end_of_input, 0, ""},
        // The control characters beside the white space are none.
        day_case{"BackspaceIsNoSpace", "\b7", not_a_number, 0, "\b7"},
        day_case{"ShiftOutIsNoSpace",
                 "\x0e"
                 "7",
                 not_a_number, 0,
                 "\x0e"
                 "7"},
        day_case{"Word", "seven", not_a_number, 0, "seven"},
        // 0x with no hexadecimal digit is an incomplete number, taken and
        // refused.
        day_case{"XWithoutDigit", "0xg", not_a_number, 0, "g"},
        day_case{"XAtEndOfInput", "0x", not_a_number, 0, ""},
        day_case{"SignedXWithoutDigit", "+0x 6.5", not_a_number, 0, " 6.5"},
        day_case{"SignAfterX", "0x+5", not_a_number, 0, "+5"},
        day_case{"NegativeXInCapitals", "-0X\n", not_a_number, 0, "\n"},
        day_case{"SignAlone", "-\n", not_a_number, 0, "\n"},
        day_case{"SignApart", "+ 5", not_a_number, 0, " 5"},
        day_case{"SignAtEndOfInput", "-", not_a_number, 0, ""},
        day_case{"AboveRange", "2147483648 1", out_of_range, 0, " 1"},
        day_case{"BelowRange", "-2147483649 1", out_of_range, 0, " 1"},
        // Ten times the limits: one digit past them.
        day_case{"DigitPastLargest", "21474836470", out_of_range, 0, ""},
        day_case{"DigitPastSmallest", "-21474836480", out_of_range, 0, ""},
        day_case{"AboveRangeInHexadecimal", "0x80000000", out_of_range, 0, ""},
        day_case{"AboveRangeInOctal", "020000000000", out_of_range, 0, ""},
        day_case{"FarAboveRange", "99999999999999999999999 1", out_of_range, 0, " 1"},
        // 2^64: a magnitude that kept growing would wrap to 0.
        day_case{"WrapsToZeroIn64Bits", "0x10000000000000000", out_of_range, 0, ""}),
    case_name<day_case>);

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float quiet_nan = std::numeric_limits<float>::quiet_NaN();

struct real_case {
  const char *name = nullptr;
  std::string input;
  read_status status{};
  float value = 0;
  std::string rest;
};

// The same float, bit for bit; for a NaN, any NaN of the same sign.
testing::AssertionResult same_float(float expected, float actual) {
  const bool same =
      std::isnan(expected)
          ? std::isnan(actual) && std::signbit(actual) == std::signbit(expected)
          : std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected);
  if (same) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << std::hexfloat << actual << " for " << expected;
}

class real_reader : public testing::TestWithParam<real_case> {};

TEST_P(real_reader, ReadsAndLeavesTheRest) {
  const real_case &c = GetParam();
  const memory_stream in(c.input);
  const auto result = read_real(in.get());
  EXPECT_EQ(result.status, c.status);
  EXPECT_TRUE(same_float(c.value, result.value));
  EXPECT_EQ(in.rest(), c.rest);
}

#ifdef __GLIBC__
// glibc's "%f" converts to the same float where the reader does, and leaves
// the same rest, where it reads as C17 does.
TEST_P(real_reader, ReadsAsScanfDoes) {
  const real_case &c = GetParam();
  // Nothing to compare: scanf takes a text of any length.
  if (c.status == too_long) {
    return;
  }
  const auto &c_library = testing_support::this_c_library();
  const bool nan_sequence = testing_support::has_nan_sequence(c.input);
  if (nan_sequence && !c_library.reads_nan_sequence) {
    GTEST_SKIP() << "this C library's \"%f\" stops after nan, before its (n-chars), "
                    "as glibc 2.36's does";
  }
  const auto theirs = testing_support::scan_real_with_c_library(c.input);
  if (!nan_sequence || c.status == ok || !c_library.takes_the_breaking_character) {
    EXPECT_EQ(theirs.rest, c.rest);
  }
  if (incomplete_number_converted(c.status, theirs.status)) {
    GTEST_SKIP() << incomplete_number_skip;
  }
  EXPECT_EQ(theirs.status, c.status);
  if (c.status == ok) {
    EXPECT_TRUE(same_float(c.value, theirs.value));
  }
}
#endif

// Fills the stack below the caller with c, for the frames that come next.
[[gnu::noinline]] void fill_stack(char c) {
  std::array<volatile char, 16384> bytes;
  bytes.fill(c);
}

// The reader's buffer is not cleared for each number: its text must end
// where the number does, whatever the stack held, here digits.
TEST(real_reader_buffer, EndsTheTextWhereTheNumberEnds) {
  const memory_stream in("1 ");
  fill_stack('5');
  const auto result = read_real(in.get());
  EXPECT_EQ(result.status, ok);
  EXPECT_TRUE(same_float(1.0F, result.value));
}

INSTANTIATE_TEST_SUITE_P(
    Reals, real_reader,
    testing::Values(
        real_case{"Typical", "6.5\n", ok, 6.5F, "\n"},
        real_case{"AfterWhiteSpace", " \n\t 5.1 x", ok, 5.1F, " x"},
        real_case{"Zero", "0", ok, 0.0F, ""}, real_case{"NegativeZero", "-0", ok, -0.0F, ""},
        real_case{"SignedExponent", "-1.6e+1,", ok, -16.0F, ","},
        real_case{"UpperCaseExponent", "1E-3", ok, 1e-3F, ""},
        real_case{"PointFirst", ".5x", ok, 0.5F, "x"}, real_case{"PointLast", "5.x", ok, 5.0F, "x"},
        real_case{"SecondPointStops", "1.2.3", ok, 1.2F, ".3"},
        real_case{"PointAfterExponentStops", "1e2.5", ok, 100.0F, ".5"},
        real_case{"SinglePrecision", "16777217", ok, 16777216.0F, ""},
        real_case{"RoundsOntoBound", "8.99999999", ok, 9.0F, ""},
        real_case{"Hexadecimal", "0x1.8p3\n", ok, 0x1.8p3F, "\n"},
        real_case{"HexadecimalDigitE", "0x1e2", ok, 482.0F, ""},
        // The binary exponent's digits are decimal: a stops it.
        real_case{"HexadecimalExponentStopsAtA", "0x1p3a", ok, 8.0F, "a"},
        real_case{"PointBeforeExponent", "5.e1", ok, 50.0F, ""},
        real_case{"NotANumber", "nan\n", ok, quiet_nan, "\n"},
        real_case{"NotANumberUpperCase", "NAN", ok, quiet_nan, ""},
        real_case{"NegativeNotANumber", "-nan\n", ok, -quiet_nan, "\n"},
        real_case{"NotANumberThenLetter", "nanx", ok, quiet_nan, "x"},
        // nan's (n-chars): digits, letters and _, closed by a ).
        real_case{"NanSequence", "nan(123)", ok, quiet_nan, ""},
        real_case{"EmptyNanSequence", "nan()7", ok, quiet_nan, "7"},
        real_case{"NegativeNanSequence", "-NaN(x_Y9)\n", ok, -quiet_nan, "\n"},
        real_case{"NanSequenceLastLetters", "nan(zZ)", ok, quiet_nan, ""},
        real_case{"LongestNanSequence", "nan(" + std::string(4091, 'a') + ")x", ok, quiet_nan, "x"},
        real_case{"Infinity", "-inf\n", ok, -infinity, "\n"},
        real_case{"InfinityInFull", "INFINITY!", ok, infinity, "!"},
        real_case{"InfThenOtherLetters", "info", ok, infinity, "o"},
        real_case{"BeyondFloatRange", "1e39", ok, infinity, ""},
        real_case{"BelowFloatRange", "1e-50", ok, 0.0F, ""},
        real_case{"Subnormal", "1e-40", ok, 0x1.16c2p-133F, ""},
        // A negative text rounds as its positive twin, onto zero and onto
        // the smallest subnormals alike.
        real_case{"HalfTheSmallestSubnormal", "0x1p-150", ok, 0.0F, ""},
        real_case{"NegativeHalfTheSmallestSubnormal", "-0x1p-150", ok, -0.0F, ""},
        real_case{"RoundsUpToSmallestSubnormal", "7006492321624086e-61", ok, 0x1p-149F, ""},
        real_case{"NegativeRoundsUpToSmallestSubnormal", "-7006492321624086e-61", ok, -0x1p-149F,
                  ""},
        real_case{"RoundsUpToTwiceSmallestSubnormal", "21019476964872257e-61", ok, 0x1p-148F, ""},
        real_case{"NegativeRoundsUpToTwiceSmallestSubnormal", "-21019476964872257e-61", ok,
                  -0x1p-148F, ""},
        real_case{"LongestText", "1." + std::string(4094, '5') + " x", ok, 0x1.8e38e4p0F, " x"},
        real_case{"LongestTextOfZeros", std::string(4096, '0') + "\n", ok, 0.0F, "\n"},
        real_case{"EndOfInput", "\n \t", end_of_input, 0.0F, ""},
        real_case{"Word", "abc", not_a_number, 0.0F, "abc"},
        real_case{"PointAlone", ".\n", not_a_number, 0.0F, "\n"},
        real_case{"SignAlone", "- 1", not_a_number, 0.0F, " 1"},
        real_case{"SignAtEndOfInput", "+", not_a_number, 0.0F, ""},
        real_case{"HexadecimalPrefixAlone", "0x\n", not_a_number, 0.0F, "\n"},
        real_case{"SignedHexadecimalPrefixAlone", "-0X\n", not_a_number, 0.0F, "\n"},
        // Every glibc's "%f" takes the character that breaks the word, where
        // C17 leaves it: the one place where these rows follow glibc, as
        // the refusal is the same and the report cannot show the rest.
        real_case{"BrokenNan", "nax1", not_a_number, 0.0F, "1"},
        real_case{"BrokenInfinity", "infinit!", not_a_number, 0.0F, ""},
        real_case{"BrokenInf", "ix", not_a_number, 0.0F, ""},
        real_case{"BrokenInfBeforeI", "ixi", not_a_number, 0.0F, "i"},
        // A sequence cut by the end of input, or by a character that is no
        // n-char, which is left in the stream.
        real_case{"NanSequenceAtEndOfInput", "nan(12", not_a_number, 0.0F, ""},
        real_case{"NanParenthesisAlone", "nan(", not_a_number, 0.0F, ""},
        real_case{"NegativeNanParenthesisAlone", "-NaN(", not_a_number, 0.0F, ""},
        real_case{"SpaceInNanSequence", "nan(1 2", not_a_number, 0.0F, " 2"},
        real_case{"SignInNanSequence", "NAN(-1)i", not_a_number, 0.0F, "-1)i"},
        real_case{"PointInNanSequence", "nan(.5)", not_a_number, 0.0F, ".5)"},
        real_case{"NestedNanSequence", "nan((1))", not_a_number, 0.0F, "(1))"},
        // The characters next to the letters, the same in either case.
        real_case{"AtSignInNanSequence", "nan(@)", not_a_number, 0.0F, "@)"},
        real_case{"BracketInNanSequence", "nan([)", not_a_number, 0.0F, "[)"},
        // An incomplete number is taken and refused: an exponent without a
        // digit, or a hexadecimal mantissa without one.
        real_case{"ExponentAtEndOfInput", "1e", not_a_number, 0.0F, ""},
        real_case{"ExponentSignAtEndOfInput", "1e+", not_a_number, 0.0F, ""},
        real_case{"ExponentWithoutDigits", "6.5e\n", not_a_number, 0.0F, "\n"},
        real_case{"ExponentAfterPointWithoutDigits", "1.E x", not_a_number, 0.0F, " x"},
        real_case{"ExponentSignThenLetter", "1e+x", not_a_number, 0.0F, "x"},
        real_case{"ExponentSignAfterSign", "1e+-2", not_a_number, 0.0F, "-2"},
        real_case{"BinaryExponentWithoutDigits", "0x1p\n", not_a_number, 0.0F, "\n"},
        real_case{"BinaryExponentSignWithoutDigits", "0x1p+", not_a_number, 0.0F, ""},
        real_case{"HexadecimalPointAlone", "0x.", not_a_number, 0.0F, ""},
        real_case{"HexadecimalPointThenExponent", "0x.p1", not_a_number, 0.0F, "p1"},
        real_case{"HexadecimalPrefixThenExponent", "0xp1", not_a_number, 0.0F, "p1"},
        real_case{"ExponentFirst", "e5", not_a_number, 0.0F, "e5"},
        real_case{"TooLong", "1." + std::string(4095, '5') + " x", too_long, 0.0F, " x"},
        real_case{"TooLongNanSequence", "nan(" + std::string(4092, 'a') + ")x", too_long, 0.0F,
                  "x"},
        real_case{"TooLongOpenNanSequence", "nan(" + std::string(4093, 'a') + ")x", too_long, 0.0F,
                  ")x"},
        real_case{"TooLongNumberOfZeros", std::string(100000, '0'), too_long, 0.0F,
                  std::string(100000 - 4097, '0')}),
    case_name<real_case>);

}  // namespace
