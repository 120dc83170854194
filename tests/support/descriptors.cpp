/*
 * Wraps descriptor calls so that a caller gets a complete transfer or a std::runtime_error.
 * memory_file builds on them, and its descriptor may be handed to a child, which then shares the
 * file offset with the parent. So fill rewinds after writing, and contents rewinds before reading.
 */
#include "descriptors.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

void throw_system_error(const char *what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

int above_standard_streams(int fd, const char *what) {
  if (fd < 0) {
    throw_system_error(what);
  }
  if (fd > STDERR_FILENO) {
    return fd;
  }
  // Takes the lowest free descriptor from 3 up: an fd of 1 becomes 3 if that is free.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  if (moved < 0) {
    throw_system_error("fcntl");
  }
  return moved;
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) {
      throw_system_error("write");
    }
    if (written > 0) {
      // A write may take fewer bytes than asked: 4 of 10 leaves 6 for the next turn.
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
}

std::string read_all(int fd) {
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) {
      bytes.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0 || errno == EIO) {
      return bytes;
    } else if (errno != EINTR) {
      throw_system_error("read");
    }
  }
}

memory_file::memory_file(const char *name)
    : fd_(above_standard_streams(memfd_create(name, MFD_CLOEXEC), "memfd_create")) {}

memory_file::~memory_file() { close(fd_); }

void memory_file::fill(std::string_view bytes) const {
  write_all(fd_, bytes);
  rewind();
}

std::string memory_file::contents() const {
  // Writing left the shared offset after the last byte, where a read would find nothing.
  rewind();
  return read_all(fd_);
}

void memory_file::rewind() const {
  if (lseek(fd_, 0, SEEK_SET) < 0) {
    throw_system_error("lseek");
  }
}

}  // namespace testing_support
