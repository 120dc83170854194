#ifndef PIECEWISE_TESTS_SUPPORT_CASE_NAME_HPP
#define PIECEWISE_TESTS_SUPPORT_CASE_NAME_HPP

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace testing_support {

// A row of a parameterized table, which its name field names.
template <typename Case>
concept named_case = requires(const Case &c) {
  { c.name } -> std::convertible_to<const char *>;
};

// Names each row's test after the row, so a failure says which case it was.
template <typename Case>
std::string case_name(const testing::TestParamInfo<Case> &info) {
  return info.param.name;
}

// Prints a row as its name, in failure messages and in the list of tests
// that CTest reads, rather than as a dump of its bytes. A table brings it
// in with "using testing_support::PrintTo;" in the namespace of its rows,
// where GoogleTest looks for it; being constrained, it is preferred to
// GoogleTest's own.
template <named_case Case>
void PrintTo(const Case &c, std::ostream *out) {
  *out << c.name;
}

}  // namespace testing_support

#endif
