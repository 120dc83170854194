#ifndef PIECEWISE_TESTS_SUPPORT_RUN_PROGRAM_HPP
#define PIECEWISE_TESTS_SUPPORT_RUN_PROGRAM_HPP

#include <string>
#include <string_view>
#include <vector>

#include "program_under_test.hpp"
#include "run_result.hpp"

namespace testing_support {

// full_device: a device on which every write fails for want of space.
enum class output_target { captured, full_device, closed };

// file: a file that holds the input. pipe: a pipe that holds the input and
// whose writer has closed it. pending_pipe: a pipe that holds the input
// and stays open, its reader not waiting, so that reading past the input
// fails (EAGAIN on POSIX; on Windows ERROR_NO_DATA).
enum class input_source { file, pipe, closed, pending_pipe };

struct run_options {
  std::vector<std::string> arguments;
  input_source standard_input = input_source::file;
  output_target standard_output = output_target::captured;
  // Run under stdbuf -o0, so that every write of standard output is made
  // as the program makes it, not at the final flush.
  bool unbuffered_output = false;
};

// Runs the program with input as its whole standard input.
run_result run_program(const program_under_test &program, std::string_view input,
                       const run_options &options = {});

// What the platform's text mode makes of text that a program writes: on
// Windows each line feed reaches a file as CR LF; elsewhere text is bytes.
inline std::string as_written(std::string_view text) {
#ifdef _WIN32
  std::string written;
  for (const char c : text) {
    if (c == '\n') {
      written += '\r';
    }
    written += c;
  }
  return written;
#else
  return std::string(text);
#endif
}

}  // namespace testing_support

#endif
