#ifndef PIECEWISE_TESTS_RUN_PROGRAM_HPP
#define PIECEWISE_TESTS_RUN_PROGRAM_HPP

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

enum class output_target { captured, full_device, closed };

// pending_pipe: a non-blocking pipe that holds the input and stays open,
// so that reading past the input fails with EAGAIN.
enum class input_source { memory, closed, pending_pipe };

struct run_options {
  std::vector<std::string> arguments;
  input_source standard_input = input_source::memory;
  output_target standard_output = output_target::captured;
  // Run under stdbuf -o0, so that every write of standard output is made
  // as the program makes it, not at the final flush.
  bool unbuffered_output = false;
  // Past this the program is killed by SIGALRM, which shows as a signal.
  unsigned time_limit_seconds = 10;
};

struct run_result {
  std::string standard_output;
  std::string standard_error;
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;        // 0 when it exited by itself
};

// Runs the program at path with input as its whole standard input.
run_result run_program(const char *path, std::string_view input, const run_options &options = {});

}  // namespace testing_support

#endif
