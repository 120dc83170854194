#ifndef PIECEWISE_TESTS_SUPPORT_DESCRIPTORS_HPP
#define PIECEWISE_TESTS_SUPPORT_DESCRIPTORS_HPP

#include <string>
#include <string_view>

// The calls on file descriptors that the harness makes, each failure thrown
// with its reason and each interrupted call made again.
namespace testing_support {

[[noreturn]] void throw_system_error(const char *what);

// Keeps fd clear of 0, 1 and 2, which may be free when the tests themselves
// run without standard streams, and closed across exec.
int above_standard_streams(int fd, const char *what);

void write_all(int fd, std::string_view bytes);

// Reads from fd until its end. A pseudo-terminal's end is EIO, once no one
// holds its other side.
std::string read_all(int fd);

// A file in memory for a child's standard stream: no name to clean up,
// and the child can read or write all of it without the parent draining
// a pipe.
class memory_file {
 public:
  explicit memory_file(const char *name);
  memory_file(const memory_file &) = delete;
  memory_file &operator=(const memory_file &) = delete;
  ~memory_file();

  [[nodiscard]] int fd() const { return fd_; }
  // Writes bytes as all of the file, and rewinds it for its reader.
  void fill(std::string_view bytes) const;
  // All the file holds.
  [[nodiscard]] std::string contents() const;

 private:
  void rewind() const;

  int fd_;
};

}  // namespace testing_support

#endif
