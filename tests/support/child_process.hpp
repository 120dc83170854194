#ifndef PIECEWISE_TESTS_SUPPORT_CHILD_PROCESS_HPP
#define PIECEWISE_TESTS_SUPPORT_CHILD_PROCESS_HPP

#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "descriptors.hpp"
#include "run_result.hpp"

namespace testing_support {

// The program's command line for execvp: the words that start it (its
// runner's, then its path) and its arguments, all of which must outlive it.
std::vector<char *> command_line(const std::vector<std::string> &command,
                                 const std::vector<std::string> &arguments);

// Starts command in a child, which calls set_up first: between fork and
// exec only async-signal-safe calls may be made. Past the time limit
// SIGALRM ends the child.
template <typename SetUp>
pid_t start(const std::vector<char *> &command, const SetUp &set_up) {
  const pid_t child = fork();
  if (child < 0) {
    throw_system_error("fork");
  }
  if (child == 0) {
    set_up();
    alarm(time_limit_seconds);
    execvp(command[0], command.data());
    _exit(127);
  }
  return child;
}

// Waits for the child to end, and tells how it ended.
run_result wait_for(pid_t child);

}  // namespace testing_support

#endif
