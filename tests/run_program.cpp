/*
 * Runs a program in a child process and collects its output, its error text and how it ended.
 * run_program does this in one call, with input and output in memory files or a pipe, while
 * terminal_session keeps the program on a pseudo-terminal so a test can type and read until finish
 * collects the result. In both, the descriptors are made before fork; the child only puts them in
 * place, sets an alarm and calls exec. Failed setup in the parent throws std::runtime_error.
 */
#include "run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {
namespace {

[[noreturn]] void throw_system_error(const char *what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// Keeps fd clear of 0, 1 and 2, which may be free when the tests themselves
// run without standard streams, and closed across exec.
int above_standard_streams(int fd, const char *what) {
  // Takes the opening call's result unchecked, so a caller can open, check and move a descriptor
  // in one expression.
  if (fd < 0) {
    throw_system_error(what);
  }
  if (fd > STDERR_FILENO) {
    return fd;
  }
  // Picks the lowest free descriptor from 3 up. Were fd left at 1, a dup2 of 1 onto 1 in the child
  // would change nothing, close-on-exec would stay set and exec would close it.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  if (moved < 0) {
    throw_system_error("fcntl");
  }
  return moved;
}

// A file in memory: no names to clean up, and the child can read or write
// all of it without the parent draining a pipe.
class memory_file {
 public:
  explicit memory_file(const char *name)
      : fd_(above_standard_streams(memfd_create(name, MFD_CLOEXEC), "memfd_create")) {}
  // A copy would close the same descriptor a second time.
  memory_file(const memory_file &) = delete;
  memory_file &operator=(const memory_file &) = delete;
  ~memory_file() { close(fd_); }

  [[nodiscard]] int fd() const { return fd_; }

  // A write may take only part of the bytes, hence the loop. The rewind matters because the
  // child's copy of the descriptor shares this file offset and would otherwise start reading at
  // the end.
  void write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        throw_system_error("write");
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    rewind();
  }

  // The child's writes moved the shared offset, so reading has to go back to the start first.
  [[nodiscard]] std::string read_all() const {
    rewind();
    std::string bytes;
    char chunk[4096];
    for (;;) {
      const ssize_t got = read(fd_, chunk, sizeof chunk);
      if (got < 0) {
        throw_system_error("read");
      }
      if (got == 0) {
        return bytes;
      }
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }

 private:
  void rewind() const {
    if (lseek(fd_, 0, SEEK_SET) < 0) {
      throw_system_error("lseek");
    }
  }

  int fd_;
};

// The argument vector, built before fork: exec_child must not allocate.
std::vector<char *> argument_vector(const char *path, const run_options &options) {
  std::vector<char *> argv;
  if (options.unbuffered_output) {
    argv.push_back(const_cast<char *>("stdbuf"));
    argv.push_back(const_cast<char *>("-o0"));
  }
  argv.push_back(const_cast<char *>(path));
  std::transform(options.arguments.begin(), options.arguments.end(), std::back_inserter(argv),
                 [](const std::string &argument) { return const_cast<char *>(argument.c_str()); });
  argv.push_back(nullptr);
  return argv;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void exec_child(const run_options &options, char *const *argv, int in, int out,
                             int err, int full_device) {
  if (options.standard_input == input_source::closed) {
    close(STDIN_FILENO);
  } else {
    // The copy made by dup2 doesn't inherit close-on-exec, so it survives exec while the original
    // descriptor is closed.
    dup2(in, STDIN_FILENO);
  }
  switch (options.standard_output) {
    case output_target::captured:
      dup2(out, STDOUT_FILENO);
      break;
    case output_target::full_device:
      dup2(full_device, STDOUT_FILENO);
      break;
    case output_target::closed:
      close(STDOUT_FILENO);
      break;
  }
  dup2(err, STDERR_FILENO);
  // A pending alarm carries over exec, so a program that runs too long is killed by SIGALRM and
  // record_status reports that signal.
  alarm(options.time_limit_seconds);
  // "stdbuf" is looked up in PATH, while path is used as given.
  if (options.unbuffered_output) {
    execvp(argv[0], argv);
  } else {
    execv(argv[0], argv);
  }
  // Reached only if exec failed. _exit skips exit handlers and doesn't flush stdio buffers copied
  // from the parent, which would print the tests' own output twice.
  _exit(127);
}

void record_status(int status, run_result &result) {
  if (WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
}

}  // namespace

// The object holds the write end open, so a reader that has taken all the bytes finds no end of
// input; being non-blocking, its read fails with EAGAIN instead of waiting.
pending_pipe::pending_pipe(std::string_view bytes) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw_system_error("pipe2");
  }
  reader_ = above_standard_streams(ends[0], "pipe2");
  writer_ = above_standard_streams(ends[1], "pipe2");
  if (fcntl(reader_, F_SETFL, O_NONBLOCK) != 0) {
    throw_system_error("fcntl");
  }
  // Nothing reads yet, so bytes has to fit in the pipe's buffer; more would block here.
  if (write(writer_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw_system_error("write");
  }
}

pending_pipe::~pending_pipe() {
  close(reader_);
  close(writer_);
}

run_result run_program(const char *path, std::string_view input, const run_options &options) {
  const memory_file in("stdin");
  const memory_file out("stdout");
  const memory_file err("stderr");
  // Lives until the function returns, after the child has ended, so the write end stays open
  // throughout the run.
  std::optional<pending_pipe> pipe_in;
  if (options.standard_input == input_source::pending_pipe) {
    pipe_in.emplace(input);
  } else {
    in.write_all(input);
  }
  const int in_fd = pipe_in ? pipe_in->reader() : in.fd();
  std::vector<char *> argv = argument_vector(path, options);

  // Writes to /dev/full fail with ENOSPC. It is opened for every run, before fork, so that a
  // failure throws in the parent.
  const int full_device =
      above_standard_streams(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
  const pid_t child = fork();
  if (child < 0) {
    close(full_device);
    throw_system_error("fork");
  }
  if (child == 0) {
    exec_child(options, argv.data(), in_fd, out.fd(), err.fd(), full_device);
  }
  close(full_device);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      throw_system_error("waitpid");
    }
  }

  run_result result;
  // Read only after waitpid, when the program has finished writing.
  result.standard_output = out.read_all();
  result.standard_error = err.read_all();
  record_status(status, result);
  return result;
}

terminal_session::terminal_session(const char *path) {
  terminal_ = above_standard_streams(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
  // Both calls must succeed before the terminal's other end can be opened.
  if (grantpt(terminal_) != 0 || unlockpt(terminal_) != 0) {
    throw_system_error("grantpt");
  }
  const int device =
      above_standard_streams(open(ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC), "open pts");
  termios settings{};
  if (tcgetattr(device, &settings) != 0) {
    throw_system_error("tcgetattr");
  }
  // With echo on, typed keys would come back mixed into the program's output.
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (tcsetattr(device, TCSANOW, &settings) != 0) {
    throw_system_error("tcsetattr");
  }
  standard_error_ = above_standard_streams(memfd_create("stderr", MFD_CLOEXEC), "memfd_create");

  child_ = fork();
  if (child_ < 0) {
    throw_system_error("fork");
  }
  if (child_ == 0) {
    // The terminal becomes the program's controlling terminal, as a login
    // shell's would be.
    setsid();
    // Only a session leader can take a controlling terminal, so setsid has to come first.
    ioctl(device, TIOCSCTTY, 0);
    dup2(device, STDIN_FILENO);
    dup2(device, STDOUT_FILENO);
    dup2(standard_error_, STDERR_FILENO);
    alarm(10);
    execl(path, path, static_cast<char *>(nullptr));
    _exit(127);
  }
  // Once the program ends, no one holds the terminal's other end, and
  // reading it ends.
  close(device);
}

terminal_session::~terminal_session() {
  // finish sets child_ to -1 once it has waited. Without this check, kill would get -1, which
  // signals every process it may reach.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  close(terminal_);
  close(standard_error_);
}

void terminal_session::type(std::string_view keys) const {
  if (write(terminal_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw_system_error("write to the terminal");
  }
}

// The time limit starts afresh with each wait, so this returns once the terminal has been quiet
// for that long, or at its end, and the whole call may take longer.
std::string terminal_session::received(int milliseconds) const {
  std::string bytes;
  pollfd ready{terminal_, POLLIN, 0};
  while (poll(&ready, 1, milliseconds) > 0 && (ready.revents & POLLIN) != 0) {
    char chunk[4096];
    const ssize_t got = read(terminal_, chunk, sizeof chunk);
    if (got <= 0) {
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

// Drains the terminal before waiting: a program blocked on a full terminal would never end, and
// waitpid would wait until its alarm.
run_result terminal_session::finish() {
  run_result result;
  // Reading fails with EIO once the program has ended and its output is read.
  for (;;) {
    char chunk[4096];
    const ssize_t got = read(terminal_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    result.standard_output.append(chunk, static_cast<std::size_t>(got));
  }
  int status = 0;
  while (waitpid(child_, &status, 0) < 0) {
    if (errno != EINTR) {
      throw_system_error("waitpid");
    }
  }
  child_ = -1;
  if (lseek(standard_error_, 0, SEEK_SET) < 0) {
    throw_system_error("lseek");
  }
  char chunk[4096];
  for (ssize_t got = read(standard_error_, chunk, sizeof chunk); got > 0;
       got = read(standard_error_, chunk, sizeof chunk)) {
    result.standard_error.append(chunk, static_cast<std::size_t>(got));
  }
  record_status(status, result);
  return result;
}

}  // namespace testing_support
