#ifndef PIECEWISE_TESTS_SUPPORT_TERMINAL_SESSION_HPP
#define PIECEWISE_TESTS_SUPPORT_TERMINAL_SESSION_HPP

#include <string>
#include <string_view>

#include "descriptors.hpp"
#include "program_under_test.hpp"
#include "run_result.hpp"

namespace testing_support {

// The program on a pseudo-terminal, as a person runs it: its standard input
// and output are the terminal, its standard error is captured apart. The
// terminal keeps its usual settings (canonical input, a CR LF on output for
// each line feed) but for echo, which is off, so that what the terminal
// receives is the program's output alone.
class terminal_session {
 public:
  explicit terminal_session(const program_under_test &program);
  terminal_session(const terminal_session &) = delete;
  terminal_session &operator=(const terminal_session &) = delete;
  ~terminal_session();

  // Types keys at the terminal.
  void type(std::string_view keys) const;
  // What the terminal received in the past milliseconds and before.
  [[nodiscard]] std::string received(int milliseconds) const;
  // Reads the rest of the output until the program ends, and its status.
  run_result finish();

 private:
  int terminal_ = -1;
  memory_file standard_error_{"stderr"};
  int child_ = -1;
};

}  // namespace testing_support

#endif
