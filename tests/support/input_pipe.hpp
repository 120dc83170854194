#ifndef PIECEWISE_TESTS_SUPPORT_INPUT_PIPE_HPP
#define PIECEWISE_TESTS_SUPPORT_INPUT_PIPE_HPP

#include <cstdio>
#include <string_view>

namespace testing_support {

// A pipe that holds bytes, its ends clear of the standard streams and
// closed across exec. Closed, its writer is gone, so that reading ends
// after the bytes; pending, its writer stays open and its read end does
// not wait, so that reading past the bytes fails with EAGAIN. The bytes
// must fit in the pipe's buffer.
class input_pipe {
 public:
  input_pipe(std::string_view bytes, bool pending);
  input_pipe(const input_pipe &) = delete;
  input_pipe &operator=(const input_pipe &) = delete;
  ~input_pipe();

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
  input_pipe pipe_;
  std::FILE *file_;
};

}  // namespace testing_support

#endif
