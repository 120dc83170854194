#ifndef PIECEWISE_TESTS_SUPPORT_CASE_NAME_HPP
#define PIECEWISE_TESTS_SUPPORT_CASE_NAME_HPP

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names each row of a parameterized table after its own name field, so a
// failure says which case it was.
template <typename Case>
std::string case_name(const testing::TestParamInfo<Case> &info) {
  return info.param.name;
}

}  // namespace testing_support

#endif
