#ifndef PIECEWISE_TESTS_SUPPORT_PENDING_PIPE_HPP
#define PIECEWISE_TESTS_SUPPORT_PENDING_PIPE_HPP

#include <cstdio>
#include <string_view>

namespace testing_support {

// A pipe that holds bytes and stays open, its read end non-blocking, so
// that reading past the bytes fails with EAGAIN. The bytes must fit in the
// pipe's buffer.
class pending_pipe {
 public:
  explicit pending_pipe(std::string_view bytes);
  pending_pipe(const pending_pipe &) = delete;
  pending_pipe &operator=(const pending_pipe &) = delete;
  ~pending_pipe();

  [[nodiscard]] int reader() const { return reader_; }

 private:
  int reader_ = -1;
  int writer_ = -1;
};

// A stream whose reads fail past bytes: the read end of a pending pipe.
class pending_stream {
 public:
  explicit pending_stream(std::string_view bytes);
  pending_stream(const pending_stream &) = delete;
  pending_stream &operator=(const pending_stream &) = delete;
  ~pending_stream();

  [[nodiscard]] std::FILE *get() const { return file_; }

 private:
  pending_pipe pipe_;
  std::FILE *file_;
};

}  // namespace testing_support

#endif
