// The end-to-end tests' entry: GoogleTest's options, then the program to
// run and what its runner cannot do.

#include "program_under_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace testing_support {
namespace {

struct fault_name {
  std::string_view name;
  fault state{};
};

constexpr std::array fault_names{
    fault_name{.name = "closed-input", .state = fault::closed_input},
    fault_name{.name = "closed-output", .state = fault::closed_output},
    fault_name{.name = "fully-buffered-device", .state = fault::fully_buffered_device},
};

}  // namespace

const std::vector<std::string> &program_under_test::command() const {
  // parse accepts a command line without a program, so its absence is reported here, when a test
  // asks for the command.
  if (command_.empty()) {
    throw std::logic_error("no program to run: its path follows GoogleTest's options");
  }
  return command_;
}

const char *program_under_test::cannot(fault state) const {
  const auto found = cannot_.find(state);
  return found == cannot_.end() ? nullptr : found->second.c_str();
}

bool program_under_test::parse(int argc, char **argv) {
  constexpr std::string_view option = "--cannot=";
  int next = 1;
  // The first word without the prefix ends the options; a later --cannot= belongs to the command.
  for (; next < argc && std::string_view(argv[next]).starts_with(option); ++next) {
    const std::string_view value = std::string_view(argv[next]).substr(option.size());
    // For closed-input:no pipe the colon is at 12, so the name is the first 12 bytes and the
    // reason starts at 13. A value without a colon is looked up whole, then refused below.
    const std::size_t colon = value.find(':');
    const auto *const named =
        std::ranges::find(fault_names, value.substr(0, colon), &fault_name::name);
    if (colon == std::string_view::npos || named == fault_names.end()) {
      return false;
    }
    // A fault given twice keeps its last reason, which may itself hold colons.
    cannot_[named->state] = value.substr(colon + 1);
  }
  command_.assign(argv + next, argv + argc);
  return true;
}

program_under_test &tested_program() noexcept {
  static program_under_test program;
  return program;
}

}  // namespace testing_support

int main(int argc, char **argv) {
  // This must come first: it removes GoogleTest's options from argv, and parse would take one left
  // there as the start of the command.
  testing::InitGoogleTest(&argc, argv);
  if (!testing_support::tested_program().parse(argc, argv)) {
    (void)std::fprintf(stderr,
                       "usage: %s [GoogleTest option...] [--cannot=FAULT:REASON...] "
                       "[RUNNER...] PROGRAM\n",
                       argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
