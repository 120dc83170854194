/*
 * Runs a program on a pseudo-terminal and collects what it writes. The constructor sets up the
 * terminal and starts the child on its device side, while the parent types and reads through the
 * other side, terminal_. finish drains the output and reaps the child, leaving the destructor only
 * terminal_ to close.
 */
#include "terminal_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "child_process.hpp"

namespace testing_support {

terminal_session::terminal_session(const program_under_test &program) {
  terminal_ = above_standard_streams(posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt");
  if (fcntl(terminal_, F_SETFD, FD_CLOEXEC) != 0) {
    throw_system_error("fcntl");
  }
  if (grantpt(terminal_) != 0 || unlockpt(terminal_) != 0) {
    throw_system_error("grantpt");
  }
  const int device =
      above_standard_streams(open(ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC), "open pts");
  termios settings{};
  if (tcgetattr(device, &settings) != 0) {
    throw_system_error("tcgetattr");
  }
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (tcsetattr(device, TCSANOW, &settings) != 0) {
    throw_system_error("tcsetattr");
  }

  const int error_fd = standard_error_.fd();
  child_ = start(command_line(program.command(), {}), [device, error_fd] {
    // The terminal becomes the program's controlling terminal, as a login
    // shell's would be.
    setsid();
    // Only a session leader without a controlling terminal can take one, so setsid must come
    // first.
    ioctl(device, TIOCSCTTY, 0);
    // The copies dup2 makes lack close-on-exec, so they outlive the exec that closes device.
    dup2(device, STDIN_FILENO);
    dup2(device, STDOUT_FILENO);
    dup2(error_fd, STDERR_FILENO);
  });
  // Once the program ends, no one holds the terminal's other side, and
  // reading it ends.
  close(device);
}

terminal_session::~terminal_session() {
  // After finish child_ is -1, and kill(-1) would signal every process it may.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  close(terminal_);
}

void terminal_session::type(std::string_view keys) const { write_all(terminal_, keys); }

std::string terminal_session::received(int milliseconds) const {
  std::string bytes;
  pollfd ready{.fd = terminal_, .events = POLLIN, .revents = 0};
  // The wait starts afresh after each read: with 200, output at 150 and 300 ms is all collected,
  // and the call returns at about 500.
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

run_result terminal_session::finish() {
  // Read before waiting, since a program blocked on a full terminal would never exit.
  std::string output = read_all(terminal_);
  run_result result = wait_for(child_);
  child_ = -1;
  result.standard_output = std::move(output);
  result.standard_error = standard_error_.contents();
  return result;
}

}  // namespace testing_support
