// The program on a real terminal, typed at a line at a time.

#include <gtest/gtest.h>

#include <string>

#include "terminal_session.hpp"

namespace {

using testing_support::terminal_session;

const testing_support::program_under_test &program = testing_support::tested_program();
// Long enough for a program that wrote too early to be seen doing it.
constexpr int quiet_milliseconds = 200;

TEST(Terminal, WritesNothingUntilTheThirdLineIsComplete) {
  terminal_session terminal(program);
  terminal.type("March\n");
  EXPECT_EQ(terminal.received(quiet_milliseconds), "");
  terminal.type("7\n");
  EXPECT_EQ(terminal.received(quiet_milliseconds), "");
  terminal.type("6.5");
  EXPECT_EQ(terminal.received(quiet_milliseconds), "");
  terminal.type("\n");

  const auto result = terminal.finish();
  // The terminal turns each line feed into CR LF on its way to the screen.
  EXPECT_EQ(result.standard_output,
            "\aMonth(s) March\r\nDay(m) 7\r\nReal number (b) 6.500000\r\n"
            "y(m, b) = 2921.096375\r\nOk, lets Go!Quillborn played");
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.exit_status, 0);
}

TEST(Terminal, RefusesAWordForTheDayWithNothingOnTheScreen) {
  terminal_session terminal(program);
  terminal.type("March\nseven\n");
  const auto result = terminal.finish();
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(result.standard_error, "piecewise: day (m): not a whole number\n");
  EXPECT_EQ(result.exit_status, 1);
}

}  // namespace
