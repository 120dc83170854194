#ifndef PIECEWISE_FUZZ_MEMORY_STREAM_HPP
#define PIECEWISE_FUZZ_MEMORY_STREAM_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// A read-only stream over its own copy of a fuzzer's input, so that the
// reader and the C library each read from a stream of their own.
class memory_stream {
 public:
  memory_stream(const std::uint8_t *data, std::size_t size)
      : bytes_(data, data + size), file_(fmemopen(bytes_.data(), bytes_.size(), "r")) {
    if (file_ == nullptr) {
      std::abort();
    }
  }
  memory_stream(const memory_stream &) = delete;
  memory_stream &operator=(const memory_stream &) = delete;
  ~memory_stream() { std::fclose(file_); }

  [[nodiscard]] std::FILE *get() const { return file_; }
  [[nodiscard]] long position() const { return std::ftell(file_); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::FILE *file_;
};

// Ends the run with what differs, for libFuzzer to keep the input.
#define FUZZ_EXPECT(condition)                                                      \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                 \
    }                                                                               \
  } while (false)

#endif
