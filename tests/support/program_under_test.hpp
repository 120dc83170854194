#ifndef PIECEWISE_TESTS_SUPPORT_PROGRAM_UNDER_TEST_HPP
#define PIECEWISE_TESTS_SUPPORT_PROGRAM_UNDER_TEST_HPP

#include <map>
#include <string>
#include <vector>

namespace testing_support {

// A state of the standard streams that a runner may not be able to give
// the program it starts.
enum class fault {
  closed_input,
  closed_output,
  // A character device that is not a terminal, fully buffered.
  fully_buffered_device,
};

// The program that the end-to-end tests run, and the runner that starts
// it, given on the tests' command line after GoogleTest's own options:
//   TEST [GOOGLETEST-OPTION...] [--cannot=FAULT:REASON...] [RUNNER...] PROGRAM
// where FAULT is closed-input, closed-output or fully-buffered-device, a
// state the runner cannot give the program, for REASON.
class program_under_test {
 public:
  // The words that start it: the runner's, if any, then the program's path.
  [[nodiscard]] const std::vector<std::string> &command() const;
  [[nodiscard]] bool has_runner() const { return command().size() > 1; }
  // Why the runner cannot give the program the fault, or nullptr if it can.
  [[nodiscard]] const char *cannot(fault state) const;

  // Takes the arguments that GoogleTest left; false if they are not as above.
  bool parse(int argc, char **argv);

 private:
  std::vector<std::string> command_;
  std::map<fault, std::string> cannot_;
};

// The one program of this run of the tests.
program_under_test &tested_program() noexcept;

}  // namespace testing_support

#endif
