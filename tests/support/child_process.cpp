/*
 * Builds the argument vector that start passes to execvp, and reaps the child, turning its wait
 * status into a run_result.
 */
#include "child_process.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace testing_support {

std::vector<char *> command_line(const std::vector<std::string> &command,
                                 const std::vector<std::string> &arguments) {
  std::vector<char *> line;
  const auto word = [](const std::string &text) { return const_cast<char *>(text.c_str()); };
  std::ranges::transform(command, std::back_inserter(line), word);
  std::ranges::transform(arguments, std::back_inserter(line), word);
  // execvp finds the end of the arguments by this null pointer.
  line.push_back(nullptr);
  return line;
}

run_result wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // An interrupted wait has not reaped the child, so only other errors throw.
    if (errno != EINTR) {
      throw_system_error("waitpid");
    }
  }
  run_result result;
  if (WIFEXITED(status)) {
    // A failed execvp shows here as 127.
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace testing_support
