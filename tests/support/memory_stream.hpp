#ifndef PIECEWISE_TESTS_SUPPORT_MEMORY_STREAM_HPP
#define PIECEWISE_TESTS_SUPPORT_MEMORY_STREAM_HPP

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

// A read-only stream over its own copy of bytes, so that a reader and the
// C library can each read the same bytes from a stream of their own.
class memory_stream {
 public:
  explicit memory_stream(std::string_view bytes) : bytes_(bytes), file_(open(bytes_)) {}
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
  [[noreturn]] static void fail(const char *what) {
#ifdef __wasi__
    // Built without exceptions: the test program ends, saying why.
    (void)std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    std::abort();
#else
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
#endif
  }

#ifdef _WIN32
  // Windows has no fmemopen: a temporary file, binary so that its bytes
  // are read as they are, written and read from its start.
  static std::FILE *open(const std::string &bytes) {
    std::FILE *file = std::tmpfile();
    if (file == nullptr) {
      fail("tmpfile");
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fseek(file, 0, SEEK_SET) != 0) {
      (void)std::fclose(file);
      fail("tmpfile");
    }
    return file;
  }
#else
  // cppcheck-suppress constParameterReference ; fmemopen takes a void *
  static std::FILE *open(std::string &bytes) {
    std::FILE *file = fmemopen(bytes.data(), bytes.size(), "r");
    if (file == nullptr) {
      fail("fmemopen");
    }
    return file;
  }
#endif

  std::string bytes_;
  std::FILE *file_;
};

}  // namespace testing_support

#endif
