#include "pending_pipe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "descriptors.hpp"

namespace testing_support {

pending_pipe::pending_pipe(std::string_view bytes) {
  const pipe_ends ends = pipe_holding(bytes);
  reader_ = ends.reader;
  writer_ = ends.writer;
  if (fcntl(reader_, F_SETFL, O_NONBLOCK) != 0) {
    throw_system_error("fcntl");
  }
}

pending_pipe::~pending_pipe() {
  close(reader_);
  close(writer_);
}

// The stream has a descriptor of its own, so that closing it leaves the
// pipe's to the pipe.
pending_stream::pending_stream(std::string_view bytes)
    : pipe_(bytes), file_(fdopen(dup(pipe_.reader()), "r")) {
  if (file_ == nullptr) {
    throw_system_error("fdopen");
  }
}

pending_stream::~pending_stream() { (void)std::fclose(file_); }

}  // namespace testing_support
