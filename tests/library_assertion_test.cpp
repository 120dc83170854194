// A failed check of the C++ library, where the build turns the checks on
// (_GLIBCXX_ASSERTIONS, as Fedora's and Arch's flags do), stops the program
// through the program's own handler: one line on standard error that
// names the check and where the library makes it, nothing on standard
// output, and abort.

#include <gtest/gtest.h>

#include <csignal>

#include "run_program.hpp"

namespace {

using testing_support::run_program;

TEST(LibraryAssertion, StopsTheProgramWithAMessage) {
  const auto result = run_program(testing_support::tested_program(), "");
  EXPECT_EQ(result.signal, SIGABRT);
  EXPECT_EQ(result.standard_output, "");
  const std::string &error = result.standard_error;
  const std::string line = error.substr(0, error.find('\n') + 1);
  EXPECT_TRUE(line.starts_with("piecewise: ")) << error;
  EXPECT_NE(line.find("/array:"), std::string::npos) << error;
  EXPECT_TRUE(line.ends_with(": assertion '__n < this->size()' failed\n")) << error;
  // qemu-user writes a line of its own on the signal.
  if (!testing_support::tested_program().has_runner()) {
    EXPECT_EQ(error, line);
  }
}

}  // namespace
