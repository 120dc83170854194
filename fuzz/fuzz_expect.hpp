#ifndef PIECEWISE_FUZZ_FUZZ_EXPECT_HPP
#define PIECEWISE_FUZZ_FUZZ_EXPECT_HPP

#include <cstdio>
#include <cstdlib>

// Ends the run with what differs, for libFuzzer to keep the input.
#define FUZZ_EXPECT(condition)                                                      \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                 \
    }                                                                               \
  } while (false)

#endif
