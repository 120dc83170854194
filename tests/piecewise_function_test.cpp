// evaluate_y against its reports: each row's y as the report prints it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

#include "piecewise_function.hpp"

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();

// The report prints y with "%f"; the expected values are given that way.
// A NaN's sign and spelling are the report's concern, not the function's,
// so any NaN is spelled here as one.
std::string as_reported(double y) {
  if (std::isnan(y)) {
    return "nan";
  }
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

INSTANTIATE_TEST_SUITE_P(
    SecondCase, evaluate_y_reports,
    testing::Values(function_case{32, 16.0F, "1.148698"},
                    // tells the exponent 0.2f (9.902895) from 0.2 (9.902894)
                    function_case{1000000, 10.5F, "9.902895"}, function_case{0, 15.0F, "0.000000"},
                    function_case{100, 15.0F, "1.461443"}, function_case{7, 12.0F, "0.897808"},
                    // the floats next to the bounds are inside
                    function_case{1, std::nextafter(10.0F, infinity), "0.630957"},
                    function_case{1, std::nextafter(20.0F, 0.0F), "0.549280"},
                    // a negative quotient has no real power
                    function_case{-32, 16.0F, "nan"}, function_case{-1, 19.5F, "nan"}));

INSTANTIATE_TEST_SUITE_P(
    ThirdCase, evaluate_y_reports,
    testing::Values(function_case{2, 30.0F, "908.000000"}, function_case{-3, 30.0F, "873.000000"},
                    function_case{100, 30.0F, "1000900.000000"},
                    // the floats next to the bounds are inside
                    function_case{1, std::nextafter(25.0F, infinity), "626.000095"},
                    function_case{1, std::nextafter(35.0F, 0.0F), "1225.999733"},
                    // the cube of the extreme days, in double, does not overflow
                    function_case{INT32_MAX, 30.0F, "9903520300447984143910830080.000000"},
                    function_case{INT32_MIN, 30.0F, "-9903520314283042199192993792.000000"}));

// Large days, where platforms' cos and pow once differed: y is the
// correctly rounded cosine and powers' on every platform, and the C
// library's pow of the second case shows no misrounding in six decimals.
INSTANTIATE_TEST_SUITE_P(
    LargeDays, evaluate_y_reports,
    testing::Values(
        function_case{INT32_MIN, 6.5F, "-510705469.288345"},
        function_case{INT32_MIN, std::nextafter(9.0F, 0.0F), "-510701708.141004"},
        function_case{-2147483647, std::nextafter(5.0F, infinity), "1479264813.722899"},
        // the day nearest a multiple of pi/2: its cosine is -7.2e-10
        function_case{-534483448, 7.0F, "0.279167"},
        function_case{-1689725539, 6.25F, "-1689715080.614767"},
        // the largest quotients of the second case
        function_case{INT32_MAX, std::nextafter(10.0F, infinity), "46.385900"},
        function_case{INT32_MAX, std::nextafter(20.0F, 0.0F), "40.381273"},
        function_case{1000000000, 10.5F, "39.424134"},
        // cubes past 2^53, which glibc's pow misrounds
        function_case{251379, 33.822727F, "15884991353114084.000000"},
        function_case{1689725539, 34.348228454589844F, "4824457717710246887248887808.000000"},
        function_case{-1689725539, 34.348228454589844F, "-4824457717710246887248887808.000000"},
        // a cube halfway between two doubles, rounded to even
        function_case{-208065, 25.5F, "-9007351116673974.000000"}));

INSTANTIATE_TEST_SUITE_P(
    OutsideEveryCase, evaluate_y_reports,
    testing::Values(function_case{1, 5.0F, "0.000000"}, function_case{1, 9.0F, "0.000000"},
                    function_case{1, 10.0F, "0.000000"}, function_case{1, 20.0F, "0.000000"},
                    function_case{1, 25.0F, "0.000000"}, function_case{1, 35.0F, "0.000000"},
                    function_case{1, 9.5F, "0.000000"}, function_case{1, 22.0F, "0.000000"},
                    function_case{1, 4.99F, "0.000000"}, function_case{1, 35.01F, "0.000000"},
                    function_case{1, -7.0F, "0.000000"}, function_case{1, infinity, "0.000000"},
                    function_case{1, -infinity, "0.000000"},
                    // a NaN lies in no range
                    function_case{1, not_a_number, "0.000000"},
                    function_case{-1, -not_a_number, "0.000000"}));

}  // namespace
