#ifndef PIECEWISE_TESTS_MEMORY_STREAM_HPP
#define PIECEWISE_TESTS_MEMORY_STREAM_HPP

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

// A read-only stream over its own copy of bytes, so that a reader and the
// C library can each read the same bytes from a stream of their own.
class memory_stream {
 public:
  explicit memory_stream(std::string_view bytes)
      : bytes_(bytes), file_(fmemopen(bytes_.data(), bytes_.size(), "r")) {
    if (file_ == nullptr) {
      throw std::runtime_error(std::string("fmemopen: ") + std::strerror(errno));
    }
  }
  memory_stream(const memory_stream &) = delete;
  memory_stream &operator=(const memory_stream &) = delete;
  ~memory_stream() { (void)std::fclose(file_); }

  [[nodiscard]] std::FILE *get() const { return file_; }
  [[nodiscard]] long position() const { return std::ftell(file_); }

  // What the next reader would read: all that is left.
  [[nodiscard]] std::string rest() const {
    std::string left;
    for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
      left += static_cast<char>(c);
    }
    return left;
  }

 private:
  std::string bytes_;
  std::FILE *file_;
};

}  // namespace testing_support

#endif
