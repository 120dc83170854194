#include "run_program.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "child_process.hpp"
#include "descriptors.hpp"
#include "pending_pipe.hpp"

namespace testing_support {
namespace {

// A pipe that holds bytes, its writer closed, so that reading it ends
// after them. The bytes must fit in the pipe's buffer.
class closed_pipe {
 public:
  explicit closed_pipe(std::string_view bytes) {
    const pipe_ends ends = pipe_holding(bytes);
    reader_ = ends.reader;
    close(ends.writer);
  }
  closed_pipe(const closed_pipe &) = delete;
  closed_pipe &operator=(const closed_pipe &) = delete;
  ~closed_pipe() { close(reader_); }

  [[nodiscard]] int reader() const { return reader_; }

 private:
  int reader_ = -1;
};

// stdbuf works through the dynamic loader, so it reaches neither a static
// program nor one run by an emulator; the tests skip what needs it there.
std::vector<char *> with_stdbuf(std::vector<char *> command) {
  command.insert(command.begin(), {const_cast<char *>("stdbuf"), const_cast<char *>("-o0")});
  return command;
}

}  // namespace

run_result run_program(const char *path, std::string_view input, const run_options &options) {
  const memory_file in("stdin");
  const memory_file out("stdout");
  const memory_file err("stderr");
  std::optional<closed_pipe> closed_pipe_in;
  std::optional<pending_pipe> pending_pipe_in;
  int in_fd = in.fd();
  switch (options.standard_input) {
    case input_source::file:
    case input_source::closed:
      in.fill(input);
      break;
    case input_source::pipe:
      in_fd = closed_pipe_in.emplace(input).reader();
      break;
    case input_source::pending_pipe:
      in_fd = pending_pipe_in.emplace(input).reader();
      break;
  }
  const int full_device =
      above_standard_streams(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
  int out_fd = out.fd();
  if (options.standard_output == output_target::full_device) {
    out_fd = full_device;
  }

  std::vector<char *> command = command_line(path, options.arguments);
  if (options.unbuffered_output) {
    command = with_stdbuf(command);
  }
  const pid_t child = start(command, [&] {
    if (options.standard_input == input_source::closed) {
      close(STDIN_FILENO);
    } else {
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
