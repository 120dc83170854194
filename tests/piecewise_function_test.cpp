#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <string>

#include "piecewise.hpp"

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The report prints y with "%f"; the expected values are given that way.
std::string as_reported(double y) {
  char text[400];
  (void)std::snprintf(text, sizeof text, "%f", y);
  return text;
}

struct function_case {
  std::int32_t m;
  float b;
  const char *reported_y;
};

std::ostream &operator<<(std::ostream &out, const function_case &c) {
  return out << "m = " << c.m << ", b = " << std::setprecision(9) << c.b;
}

class evaluate_y_reports : public testing::TestWithParam<function_case> {};

TEST_P(evaluate_y_reports, ToSixDecimals) {
  const function_case &c = GetParam();
  EXPECT_EQ(as_reported(evaluate_y(c.m, c.b)), c.reported_y);
}

INSTANTIATE_TEST_SUITE_P(
    FirstCase, evaluate_y_reports,
    testing::Values(function_case{9, 6.0F, "-2369.849811"}, function_case{7, 6.5F, "2921.096375"},
                    function_case{-5, 6.0F, "733.834074"},
                    // the floats next to the bounds are inside
                    function_case{1, std::nextafter(5.0F, infinity), "563.355473"},
                    function_case{1, std::nextafter(9.0F, 0.0F), "10635.304954"},
                    // the bound on m is the first case's alone
                    function_case{10, 6.0F, "0.000000"}, function_case{100, 6.0F, "0.000000"}));

INSTANTIATE_TEST_SUITE_P(SecondCase, evaluate_y_reports,
                         testing::Values(function_case{32, 16.0F, "1.148698"},
                                         // tells the exponent 0.2f (9.902895) from 0.2 (9.902894)
                                         function_case{1000000, 10.5F, "9.902895"},
                                         function_case{0, 15.0F, "0.000000"},
                                         function_case{100, 15.0F, "1.461443"},
                                         function_case{7, 12.0F, "0.897808"}));

INSTANTIATE_TEST_SUITE_P(ThirdCase, evaluate_y_reports,
                         testing::Values(function_case{2, 30.0F, "908.000000"},
                                         function_case{-3, 30.0F, "873.000000"},
                                         function_case{100, 30.0F, "1000900.000000"}));

INSTANTIATE_TEST_SUITE_P(
    OutsideEveryCase, evaluate_y_reports,
    testing::Values(function_case{1, 5.0F, "0.000000"}, function_case{1, 9.0F, "0.000000"},
                    function_case{1, 10.0F, "0.000000"}, function_case{1, 20.0F, "0.000000"},
                    function_case{1, 25.0F, "0.000000"}, function_case{1, 35.0F, "0.000000"},
                    function_case{1, 9.5F, "0.000000"}, function_case{1, 22.0F, "0.000000"},
                    function_case{1, 4.99F, "0.000000"}, function_case{1, 35.01F, "0.000000"},
                    function_case{1, -7.0F, "0.000000"}, function_case{1, infinity, "0.000000"},
                    function_case{1, -infinity, "0.000000"}));

TEST(EvaluateY, NegativeQuotientInSecondCaseIsNotANumber) {
  EXPECT_TRUE(std::isnan(evaluate_y(-32, 16.0F)));
  EXPECT_TRUE(std::isnan(evaluate_y(-1, 19.5F)));
}

TEST(EvaluateY, NotANumberBIsOutsideEveryCase) {
  EXPECT_EQ(evaluate_y(1, std::numeric_limits<float>::quiet_NaN()), 0.0);
}

TEST(EvaluateY, ExtremeDaysInThirdCaseDoNotOverflow) {
  // 2147483647^3 + 900 and -2147483648^3 + 900, to double precision.
  EXPECT_DOUBLE_EQ(evaluate_y(INT32_MAX, 30.0F), 9.903520300447984e27);
  EXPECT_DOUBLE_EQ(evaluate_y(INT32_MIN, 30.0F), -9.903520314283042e27);
}

}  // namespace
