// The program end to end: standard input in, exact bytes and status out.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "run_program.hpp"

namespace {

using testing_support::as_written;
using testing_support::case_name;
using testing_support::input_source;
using testing_support::output_target;
using testing_support::PrintTo;
using testing_support::run_options;
using testing_support::run_program;

// One description of the program serves the whole suite: run_program starts it, and the skip
// checks ask it which faults can be made where the tests run.
const testing_support::program_under_test &program = testing_support::tested_program();

// Puts together the expected report from texts that are already formatted, so each case spells out
// its own digits: the day in decimal, b as it stands after rounding to single precision, and y,
// both to six decimals. The report starts with a bell and ends without a line feed, and the
// comparison is exact, so either one going missing fails the test.
std::string report(const std::string &month, const std::string &day, const std::string &real,
                   const std::string &y) {
  return "\aMonth(s) " + month + "\nDay(m) " + day + "\nReal number (b) " + real +
         "\ny(m, b) = " + y + "\nOk, lets Go!Quillborn played";
}

// One run of the program and what it must write. An empty error marks a run that succeeds, and the
// expected exit status is derived from that, so a refused input must always state its message.
// Texts are held with plain line feeds and go through as_written only when compared.
struct dialogue_case {
  const char *name = nullptr;
  std::string input;
  std::string output;  // empty when the run fails
  std::string error;   // empty when the run succeeds
};

// Leaves error empty, which makes WritesExactly expect status 0 and a silent standard error.
dialogue_case success(const char *name, std::string input, std::string output) {
  return {.name = name, .input = std::move(input), .output = std::move(output), .error = ""};
}

// Takes the message without its frame: "day (m): not a whole number" becomes "piecewise: day (m):
// not a whole number" and a line feed. The empty output demands that a refused input leaves no
// part of a report behind.
dialogue_case failure(const char *name, std::string input, std::string error) {
  return {.name = name,
          .input = std::move(input),
          .output = "",
          .error = "piecewise: " + std::move(error) + "\n"};
}

// Changes standard output alone; the other options keep the defaults of run_options.
run_options with_output(output_target target) {
  run_options options;
  options.standard_output = target;
  return options;
}

// The counterpart for standard input, again with every other option at its default.
run_options with_input(input_source source) {
  run_options options;
  options.standard_input = source;
  return options;
}

// The tables of inputs below all run through the one body, WritesExactly, so a new input needs
// only a new row.
class dialogue : public testing::TestWithParam<dialogue_case> {};

// The same read from a file as from a pipe, which cannot seek.
TEST_P(dialogue, WritesExactly) {
  const dialogue_case &c = GetParam();
  for (const input_source source : {input_source::file, input_source::pipe}) {
    // Both sources run in one test, so the trace is what tells in a failure message which of them
    // went wrong.
    SCOPED_TRACE(source == input_source::file ? "from a file" : "from a pipe");
    const auto result = run_program(program, c.input, with_input(source));
    // These are EXPECT checks, not ASSERT, so a failing run shows its output, its error and its
    // status together, and the second source is still tried.
    EXPECT_EQ(result.standard_output, as_written(c.output));
    EXPECT_EQ(result.standard_error, as_written(c.error));
    // The status follows from the case: 0 when no error is expected, 1 for any refusal.
    EXPECT_EQ(result.exit_status, c.error.empty() ? 0 : 1);
  }
}

// The value 2921.096375 recurs in the tables below. With m = 7 and b = 6.5 the first case applies:
// 6.5^5 is 11602.90625, a third of it is 3867.635417, adding 7 gives 3874.635417, and cos(7),
// about 0.753902, times that is the result. Reading stops at the character after b, so further
// text on its line or below it changes nothing, and the end of input ends the number as well as a
// line feed does.
INSTANTIATE_TEST_SUITE_P(
    TypicalRun, dialogue,
    testing::Values(success("Typical", "March\n7\n6.5\n",
                            "\aMonth(s) March\nDay(m) 7\nReal number (b) 6.500000\n"
                            "y(m, b) = 2921.096375\nOk, lets Go!Quillborn played"),
                    success("RestOfLastLineUnread", "March\n7\n6.5 and more\nlines\n",
                            report("March", "7", "6.500000", "2921.096375")),
                    success("NoLineFeedAtEnd", "March\n7\n6.5",
                            report("March", "7", "6.500000", "2921.096375"))),
    case_name<dialogue_case>);

// The month keeps at most 19 bytes, not characters. The spaced September text is exactly 19 long
// and survives whole; the alphabet is cut after s. The Greek name takes two bytes a letter, 22 in
// all, so byte 19 would be the first half of the tenth letter; cut_length drops that half too,
// leaving nine letters in 18 bytes. An empty line is a valid month, and a CR before the line feed
// is removed.
INSTANTIATE_TEST_SUITE_P(
    Month, dialogue,
    testing::Values(success("Empty", "\n7\n6.5\n", report("", "7", "6.500000", "2921.096375")),
                    success("NineteenWithSpacesKept", "  September  1234  \n7\n6.5\n",
                            report("  September  1234  ", "7", "6.500000", "2921.096375")),
                    success("LongerCutAndRestOfLineDiscarded",
                            "abcdefghijklmnopqrstuvwxyz\n7\n6.5\n",
                            report("abcdefghijklmnopqrs", "7", "6.500000", "2921.096375")),

                    success("PercentSignsAreText", "%s%d%n%%\n7\n6.5\n",
                            report("%s%d%n%%", "7", "6.500000", "2921.096375")),
                    success("CutKeepsWholeCharacters", "Σεπτέμβριος\n7\n6.5\n",
                            report("Σεπτέμβρι", "7", "6.500000", "2921.096375")),
                    success("CrLfLineEnds", "March\r\n7\r\n6.5\r\n",
                            report("March", "7", "6.500000", "2921.096375"))),
    case_name<dialogue_case>);

// The day follows "%i", so a prefix sets its base: 010 is 8, and 0x1f is 31, giving 31^3 + 25.5^2
// = 29791 + 650.25. In 08 the 0 selects octal, where 8 is no digit: the day is 0, the 8 goes back
// to the stream and is read as b, and 5.5 is never reached. The result is cos(0) * (8^5 / 3 + 0) =
// 10922.666667. White space before a number, line feeds included, is skipped, so both numbers may
// share a line or stand lines apart.
INSTANTIATE_TEST_SUITE_P(Day, dialogue,
                         testing::Values(success("Octal", "M\n010\n6.5\n",
                                                 report("M", "8", "6.500000", "-563.905084")),
                                         success("Hexadecimal", "M\n0x1f\n25.5\n",
                                                 report("M", "31", "25.500000", "30441.250000")),

                                         success("Negative", "M\n-3\n30\n",
                                                 report("M", "-3", "30.000000", "873.000000")),
                                         success("EightAfterZeroIsReadAsB", "M\n08\n5.5\n",
                                                 report("M", "0", "8.000000", "10922.666667")),
                                         success("OnOneLineWithB", "March\n7 6.5\n",
                                                 report("March", "7", "6.500000", "2921.096375")),
                                         success("AfterBlankLines", "March\n\n\n  7\n\n\t6.5\n",
                                                 report("March", "7", "6.500000", "2921.096375"))),
                         case_name<dialogue_case>);

INSTANTIATE_TEST_SUITE_P(
    RealNumber, dialogue,
    testing::Values(
        success("SixDecimals", "M\n7\n5.1\n", report("M", "7", "5.100000", "872.328283")),
        success("SinglePrecision", "M\n7\n16777217\n",
                report("M", "7", "16777216.000000", "0.000000")),
        success("RoundsOntoBound", "M\n7\n8.99999999\n", report("M", "7", "9.000000", "0.000000")),
        success("InAGap", "M\n7\n22\n", report("M", "7", "22.000000", "0.000000")),

        success("NotANumber", "M\n7\nnan\n", report("M", "7", "nan", "0.000000")),
        success("NegativeNotANumber", "M\n7\n-nan\n", report("M", "7", "-nan", "0.000000")),
        success("NotANumberWithSequence", "M\n7\n-nan(42)\n", report("M", "7", "-nan", "0.000000")),
        success("Infinity", "M\n7\ninfinity\n", report("M", "7", "inf", "0.000000")),
        success("NegativeInfinity", "M\n7\n-inf\n", report("M", "7", "-inf", "0.000000")),
        success("BeyondFloatRange", "M\n7\n1e39\n", report("M", "7", "inf", "0.000000")),
        // A negative number keeps its sign where it rounds to zero.
        success("NegativeBelowFloatRange", "M\n7\n-0x1p-150\n",
                report("M", "7", "-0.000000", "0.000000")),

        success("LongestText", "M\n7\n" + std::string(4093, '0') + "6.5\n",
                report("M", "7", "6.500000", "2921.096375")),
        success("NegativeQuotientGivesNotANumber", "M\n-32\n16\n",
                report("M", "-32", "16.000000", "-nan"))),
    case_name<dialogue_case>);

// The same report on every platform, however large the day: the
// correctly rounded cosine and powers, and the C library's pow where its
// misrounding never shows.
INSTANTIATE_TEST_SUITE_P(
    LargeDays, dialogue,
    testing::Values(
        success("CosineOfTheLeastDay", "M\n-2147483648\n6.5\n",
                report("M", "-2147483648", "6.500000", "-510705469.288345")),
        success("CosineNearestZero", "M\n-534483448\n7\n",
                report("M", "-534483448", "7.000000", "0.279167")),
        success("CosineOfALargeDay", "M\n-1689725539\n6.25\n",
                report("M", "-1689725539", "6.250000", "-1689715080.614767")),
        success("LargestQuotient", "M\n2147483647\n10.000001\n",
                report("M", "2147483647", "10.000001", "46.385900")),
        success("CubePastTwoTo53", "M\n251379\n33.822727\n",
                report("M", "251379", "33.822727", "15884991353114084.000000")),
        success("CubeOfALargeDay", "M\n1689725539\n34.348228454589844\n",
                report("M", "1689725539", "34.348228", "4824457717710246887248887808.000000")),
        success("CubeOfTheLeastDay", "M\n-2147483648\n30\n",
                report("M", "-2147483648", "30.000000", "-9903520314283042199192993792.000000"))),
    case_name<dialogue_case>);

// An empty month is no error, so empty input is first reported at the day. The range limits are
// tested one step outside each end, as the magnitude allowed is 2147483648 for a negative day and
// one less otherwise. Twenty nines would overflow 64 bits if accumulated in full; scan_day stops
// adding digits once past the limit, yet reads on to the last one. The space in nan(1 2 breaks the
// parenthesised part, and 5000 ones pass the 4096 character limit.
INSTANTIATE_TEST_SUITE_P(
    Refused, dialogue,
    testing::Values(
        failure("EmptyInput", "", "day (m): unexpected end of input"),
        failure("MonthWithoutLineFeed", "March", "day (m): unexpected end of input"),
        failure("NoDay", "March\n \n\t\n", "day (m): unexpected end of input"),
        failure("DayIsAWord", "March\nseven\n6.5\n", "day (m): not a whole number"),
        failure("DayIsASign", "March\n-\n6.5\n", "day (m): not a whole number"),

        failure("DayAboveRange", "M\n2147483648\n1\n",
                "day (m): out of range (must be from -2147483648 to 2147483647)"),
        failure("DayBelowRange", "M\n-2147483649\n1\n",
                "day (m): out of range (must be from -2147483648 to 2147483647)"),

        failure("DayFarAboveRange", "M\n99999999999999999999\n1\n",
                "day (m): out of range (must be from -2147483648 to 2147483647)"),
        failure("NoRealNumber", "March\n7", "real number (b): unexpected end of input"),

        failure("RealNumberIsAWord", "March\n7\nabc\n", "real number (b): not a real number"),
        failure("NanSequenceCutShort", "March\n7\nnan(1 2\n", "real number (b): not a real number"),
        failure("RealNumberTooLong", "M\n7\n" + std::string(5000, '1') + "\n",
                "real number (b): too long (more than 4096 characters)"),

        // An incomplete number is none.
        failure("DayIsAnIncompleteNumber", "March\n0xg\n", "day (m): not a whole number"),
        failure("RealNumberIsAnIncompleteNumber", "March\n7\n6.5e\n",
                "real number (b): not a real number")),
    case_name<dialogue_case>);

#ifdef _WIN32
// What the Windows C runtime's text mode makes of the input before the
// program reads it: CR LF is a line feed, so CR CR LF leaves one CR for
// the month's line end, and Ctrl-Z (0x1A) ends the input, whatever follows.
INSTANTIATE_TEST_SUITE_P(
    WindowsTextMode, dialogue,
    testing::Values(success("TwoCarriageReturnsEndTheMonth", "March\r\r\n7\n6.5\n",
                            report("March", "7", "6.500000", "2921.096375")),
                    failure("CtrlZInTheMonthEndsTheInput",
                            "Mar\x1a"
                            "ch\n7\n6.5\n",
                            "day (m): unexpected end of input"),
                    failure("CtrlZAfterTheDayEndsTheInput", "March\n7\x1a\n6.5\n",
                            "real number (b): unexpected end of input"),
                    failure("CtrlZBeforeTheRealNumberEndsTheInput", "March\n7\n\x1a 6.5\n",
                            "real number (b): unexpected end of input")),
    case_name<dialogue_case>);
#endif

// Faults of the streams the program is given, not of its input.
struct surroundings_case {
  const char *name = nullptr;
  std::string input;
  // Says which stream is faulty; the rest of the run is ordinary.
  run_options options;
  // The whole of standard error, program name and line feed included, since failure() is not used
  // to frame it here.
  std::string error;
};

// Both settings are needed together: the full device makes a write fail, and the missing buffer
// makes it fail at once and not at the close.
run_options unbuffered_onto_full_device() {
  run_options options = with_output(output_target::full_device);
  options.unbuffered_output = true;
  return options;
}

// Why a fault cannot be made where the tests run, or nullptr when it can.
const char *out_of_reach(const run_options &options) {
#ifdef _WIN32
  // This also covers the unbuffered case, which writes to the same device.
  if (options.standard_output == output_target::full_device) {
    return "Windows has no device that is always full";
  }
#else
  // stdbuf sets the buffering through a library that the dynamic loader preloads into the command
  // it starts. The program must therefore be dynamically linked and be started directly, without a
  // runner in between. In a static build the return is unconditional and the question about the
  // runner is compiled out.
  if (options.unbuffered_output) {
#ifdef PIECEWISE_STATIC
    return "stdbuf cannot reach into a static program";
#else
    if (program.has_runner()) {
      return "stdbuf preloads its library into the runner, not into the program";
    }
#endif
  }
#endif
  // Whether a stream can be handed over closed depends on how the program is started, so the
  // program's description answers. Its answer is returned as it is, nullptr meaning that the test
  // can run.
  if (options.standard_input == input_source::closed) {
    return program.cannot(testing_support::fault::closed_input);
  }
  if (options.standard_output == output_target::closed) {
    return program.cannot(testing_support::fault::closed_output);
  }
  // Whatever gets here is run, the pending pipe among it, on every platform.
  return nullptr;
}

class surroundings : public testing::TestWithParam<surroundings_case> {};

// The skip check has to come before the run: where the fault cannot be made, the program would
// meet a working stream, succeed, and fail the test for no reason of its own.
TEST_P(surroundings, FailWithStatusOne) {
  const surroundings_case &c = GetParam();
  // cppcheck-suppress knownConditionTrueFalse ; not in every configuration
  if (const char *reason = out_of_reach(c.options)) {
    // GTEST_SKIP returns from the test body, so the program is not started.
    GTEST_SKIP() << reason;
  }
  const auto result = run_program(program, c.input, c.options);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(result.standard_error, as_written(c.error));
  EXPECT_EQ(result.exit_status, 1);
}

// A valid input, the one TypicalRun succeeds with, so that a failure in the cases using it can
// come only from the streams, and ignored arguments can be seen to change nothing.
constexpr const char *typical = "March\n7\n6.5\n";
#ifdef _WIN32
// A pipe that does not wait fails an empty read with ERROR_NO_DATA, which
// the C runtime reports as EINVAL.
constexpr const char *input_pending = "piecewise: read error: Invalid argument\n";
#else
// Elsewhere a read from an empty pipe that does not wait fails with EAGAIN, whose text this is.
constexpr const char *input_pending = "piecewise: read error: Resource temporarily unavailable\n";
#endif

// The last three cases move the same fault from reader to reader: with no bytes it strikes the
// month, after one line the day, after two the real number. To the scanning code a failed read
// looks like EOF, which would pass as an empty month or an unexpected end of input; read_locked
// looks at ferror afterwards and replaces that result with stream_error and its errno.
INSTANTIATE_TEST_SUITE_P(
    Streams, surroundings,
    testing::Values(surroundings_case{"FullStandardOutputIsAWriteError", typical,
                                      with_output(output_target::full_device),
                                      "piecewise: write error: No space left on device\n"},
                    // Each write fails as it is made, and nothing is left for the close:
                    // only the stream's error indicator tells, and no errno is left.
                    surroundings_case{"FailedEarlierWriteIsAWriteError", typical,
                                      unbuffered_onto_full_device(), "piecewise: write error\n"},
                    surroundings_case{"ClosedStandardOutputIsAWriteError", typical,
                                      with_output(output_target::closed),
                                      "piecewise: write error: Bad file descriptor\n"},
                    surroundings_case{"ClosedStandardInputIsAReadError", typical,
                                      with_input(input_source::closed),
                                      "piecewise: read error: Bad file descriptor\n"},
                    // Input that has not come yet is not the end of the input.
                    surroundings_case{"ReadErrorInTheMonth", "",
                                      with_input(input_source::pending_pipe), input_pending},
                    surroundings_case{"ReadErrorBeforeTheDay", "March\n",
                                      with_input(input_source::pending_pipe), input_pending},
                    surroundings_case{"ReadErrorBeforeTheRealNumber", "March\n7\n",
                                      with_input(input_source::pending_pipe), input_pending}),
    case_name<surroundings_case>);

// --help and --version, when alone, answer without reading; any other
// arguments are ignored. Their texts are the program's to word: what is
// checked is what a fault would break.
struct answer_case {
  const char *name = nullptr;
  const char *option = nullptr;
  // Includes its line feed, as the function first_line returns it.
  std::string first_line;
};

class answers : public testing::TestWithParam<answer_case> {};

// The text up to and with its first line feed; all of it when it has none.
std::string first_line(const std::string &text) {
  const std::size_t end = text.find('\n');
  // Keeping the line feed lets the comparison also notice a first line that is never ended.
  return end == std::string::npos ? text : text.substr(0, end + 1);
}

// Standard input is closed: a program that read it would fail.
TEST_P(answers, ReadNothingAndAnswer) {
  const answer_case &c = GetParam();
  run_options options = with_input(input_source::closed);
  // The option must be the only argument; with another beside it the program would go on to read
  // its input.
  options.arguments = {c.option};
  const auto result = run_program(program, "", options);
  EXPECT_EQ(first_line(result.standard_output), as_written(c.first_line));
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.exit_status, 0);
}

// The answers go through the same output check as the report.
TEST_P(answers, OntoAFullDeviceAreAWriteError) {
  const answer_case &c = GetParam();
  run_options options = with_output(output_target::full_device);
  options.arguments = {c.option};
  // cppcheck-suppress knownConditionTrueFalse ; not in every configuration
  if (const char *reason = out_of_reach(options)) {
    GTEST_SKIP() << reason;
  }
  // Not a terminal, the device takes the answer whole at the close, whose error has its errno.
  if (const char *reason = program.cannot(testing_support::fault::fully_buffered_device)) {
    GTEST_SKIP() << reason;
  }
  const auto result = run_program(program, "", options);
  // The text after "write error" shows that errno was still known when the failure was reported,
  // unlike the unbuffered case above.
  EXPECT_EQ(result.standard_error, "piecewise: write error: No space left on device\n");
  EXPECT_EQ(result.exit_status, 1);
}

// PIECEWISE_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
INSTANTIATE_TEST_SUITE_P(Options, answers,
                         testing::Values(answer_case{"Help", "--help", "Usage: piecewise\n"},
                                         answer_case{"Version", "--version",
                                                     "piecewise " PIECEWISE_VERSION "\n"}),
                         case_name<answer_case>);

// Whatever else the help says, it names both options.
TEST(Help, ListsBothOptions) {
  run_options options;
  options.arguments = {"--help"};
  const std::string help = run_program(program, "", options).standard_output;
  for (const char *option : {"--help", "--version"}) {
    // Not an ASSERT, so a help text lacking both options reports each by name.
    EXPECT_NE(help.find(option), std::string::npos) << option << " is not listed";
  }
}

struct arguments_case {
  const char *name = nullptr;
  std::vector<std::string> arguments;
};

class arguments : public testing::TestWithParam<arguments_case> {};

// The expected report is the one for a run without arguments, which also proves that the input was
// read.
TEST_P(arguments, AreIgnored) {
  run_options options;
  options.arguments = GetParam().arguments;
  const auto result = run_program(program, typical, options);
  EXPECT_EQ(result.standard_output, as_written(report("March", "7", "6.500000", "2921.096375")));
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.exit_status, 0);
}

// Near misses of the two options: -h is no short form, an abbreviation such as --versio is not
// completed as getopt_long would do, and a real option stops counting once another argument stands
// before or after it.
INSTANTIATE_TEST_SUITE_P(
    Others, arguments,
    testing::Values(arguments_case{"Word", {"anything"}}, arguments_case{"ShortOption", {"-h"}},
                    arguments_case{"PartOfAnOption", {"--versio"}},
                    arguments_case{"HelpWithMore", {"--help", "extra"}},
                    arguments_case{"VersionAfterAnother", {"extra", "--version"}}),
    case_name<arguments_case>);

}  // namespace
