/*
 * Turns a path and its arguments into the vector that execvp takes, and a child's wait status into
 * a run_result. The caller passes the vector to start, then the pid that start returns to
 * wait_for. The vector borrows its strings and copies none.
 */
#include "child_process.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>

namespace testing_support {
namespace {

// The emulator's command as a list of string literals, when there is one.
#ifdef PIECEWISE_EMULATOR
constexpr std::array emulator{PIECEWISE_EMULATOR};
#else
constexpr std::array<const char *, 0> emulator{};
#endif

}  // namespace

std::vector<char *> command_line(const char *path, const std::vector<std::string> &arguments) {
  std::vector<char *> command;
  std::ranges::transform(emulator, std::back_inserter(command),
                         [](const char *word) { return const_cast<char *>(word); });
  command.push_back(const_cast<char *>(path));
  std::ranges::transform(arguments, std::back_inserter(command), [](const std::string &argument) {
    return const_cast<char *>(argument.c_str());
  });
  // execvp finds the end of the arguments by this null.
  command.push_back(nullptr);
  return command;
}

run_result wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      throw_system_error("waitpid");
    }
  }
  run_result result;
  // A status of 127 may come from start itself, which exits so when execvp fails.
  if (WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace testing_support
