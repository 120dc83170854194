/*
 * Fills a pipe with the whole input before anyone reads it, then either closes the writer or makes
 * the reader non-blocking. pending_stream puts a stdio stream on a duplicate of a pending pipe's
 * reader, so stream and pipe each close a descriptor of their own.
 */
#include "input_pipe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "descriptors.hpp"

namespace testing_support {

input_pipe::input_pipe(std::string_view bytes, bool pending) {
  int ends[2];
  if (pipe(ends) != 0) {
    throw_system_error("pipe");
  }
  reader_ = above_standard_streams(ends[0], "pipe");
  writer_ = above_standard_streams(ends[1], "pipe");
  if (fcntl(reader_, F_SETFD, FD_CLOEXEC) != 0 || fcntl(writer_, F_SETFD, FD_CLOEXEC) != 0) {
    throw_system_error("fcntl");
  }
  // The reader is not drained meanwhile, so bytes beyond the pipe's capacity would block here for
  // good.
  write_all(writer_, bytes);
  if (!pending) {
    close(writer_);
    writer_ = -1;
  } else if (fcntl(reader_, F_SETFL, O_NONBLOCK) != 0) {
    throw_system_error("fcntl");
  }
}

input_pipe::~input_pipe() {
  close(reader_);
  if (writer_ >= 0) {
    close(writer_);
  }
}

namespace {

// A stream on a descriptor of its own, so that closing it leaves the
// pipe's to the pipe.
std::FILE *reading_copy(int descriptor) {
  const int copy = dup(descriptor);
  if (copy < 0) {
    throw_system_error("dup");
  }
  std::FILE *file = fdopen(copy, "r");
  if (file == nullptr) {
    (void)close(copy);
    throw_system_error("fdopen");
  }
  return file;
}

}  // namespace

pending_stream::pending_stream(std::string_view bytes)
    : pipe_(bytes, /*pending=*/true), file_(reading_copy(pipe_.reader())) {}

pending_stream::~pending_stream() { (void)std::fclose(file_); }

}  // namespace testing_support
