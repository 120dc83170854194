/*
 * Runs the tested program once with the standard streams the options choose, and returns its
 * output and how it ended. Files, pipe and command are made before the fork, leaving set_up only
 * descriptors to close or duplicate. The parent reads the output after wait_for returns.
 */
#include "run_program.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "child_process.hpp"
#include "descriptors.hpp"
#include "input_pipe.hpp"

namespace testing_support {
namespace {

// stdbuf works through the dynamic loader, so it reaches neither a static
// program nor one started by a runner; the tests skip what needs it there.
std::vector<char *> with_stdbuf(std::vector<char *> command) {
  // Inserted at the front, so that the closing null stays last: prog, null becomes stdbuf, -o0,
  // prog, null.
  command.insert(command.begin(), {const_cast<char *>("stdbuf"), const_cast<char *>("-o0")});
  return command;
}

}  // namespace

run_result run_program(const program_under_test &program, std::string_view input,
                       const run_options &options) {
  const memory_file in("stdin");
  const memory_file out("stdout");
  const memory_file err("stderr");
  // Declared outside the branch so that a pending pipe's writer stays open until the child has
  // ended; closed sooner, reading would meet the end of input, not EAGAIN.
  std::optional<input_pipe> in_pipe;
  int in_fd = in.fd();
  if (options.standard_input == input_source::pipe ||
      options.standard_input == input_source::pending_pipe) {
    in_fd = in_pipe.emplace(input, options.standard_input == input_source::pending_pipe).reader();
  } else {
    in.fill(input);
  }
  const int full_device =
      above_standard_streams(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
  int out_fd = out.fd();
  if (options.standard_output == output_target::full_device) {
    out_fd = full_device;
  }

  std::vector<char *> command = command_line(program.command(), options.arguments);
  if (options.unbuffered_output) {
    command = with_stdbuf(command);
  }
  const pid_t child = start(command, [&] {
    if (options.standard_input == input_source::closed) {
      close(STDIN_FILENO);
    } else {
      // The copy dup2 makes is not close-on-exec, so it lasts through execvp.
      dup2(in_fd, STDIN_FILENO);
    }
    if (options.standard_output == output_target::closed) {
      close(STDOUT_FILENO);
    } else {
      dup2(out_fd, STDOUT_FILENO);
    }
    dup2(err.fd(), STDERR_FILENO);
  });
  close(full_device);

  run_result result = wait_for(child);
  result.standard_output = out.contents();
  result.standard_error = err.contents();
  return result;
}

}  // namespace testing_support
