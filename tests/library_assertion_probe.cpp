// A program that fails one of libstdc++'s checks, built with them on and
// with the program's own handler: an index past a std::array, taken from
// the number of arguments (one at the least) so that no compiler can
// see it coming.

#include <array>
#include <cstddef>

int main(int argc, char * /*argv*/[]) {
  const std::array<int, 1> values{};
  return values[static_cast<std::size_t>(argc)];
}
