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

// A pipe that holds bytes and stays open, its read end non-blocking, so
// that reading past the bytes fails with EAGAIN. The bytes must fit in the
// pipe's buffer.
class pending_pipe {
 public:
  explicit pending_pipe(std::string_view bytes);
  pending_pipe(const pending_pipe &) = delete;
  pending_pipe &operator=(const pending_pipe &) = delete;
  ~pending_pipe();

  [[nodiscard]] int reader() const { return reader_; }

 private:
  int reader_ = -1;
  int writer_ = -1;
};

// Runs the program at path with input as its whole standard input.
run_result run_program(const char *path, std::string_view input, const run_options &options = {});

// The program on a pseudo-terminal, as a person runs it: its standard input
// and output are the terminal, its standard error is captured apart. The
// terminal keeps its usual settings (canonical input, a CR LF on output for
// each line feed) but for echo, which is off, so that what the terminal
// receives is the program's output alone.
class terminal_session {
 public:
  explicit terminal_session(const char *path);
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
  int standard_error_ = -1;
  int child_ = -1;
};

}  // namespace testing_support

#endif
