#ifndef PIECEWISE_TESTS_SUPPORT_RUN_RESULT_HPP
#define PIECEWISE_TESTS_SUPPORT_RUN_RESULT_HPP

#include <string>

namespace testing_support {

// A run of the program that takes longer than this has hung, and is
// stopped, which shows as a signal.
constexpr unsigned time_limit_seconds = 10;

struct run_result {
  std::string standard_output;
  std::string standard_error;
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;        // 0 when it exited by itself
};

}  // namespace testing_support

#endif
