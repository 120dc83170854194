// run_program on Windows: the program started by CreateProcess with its
// standard streams redirected to temporary files, or to a pipe.

#include <windows.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>

#include "run_program.hpp"

namespace testing_support {
namespace {

[[noreturn]] void throw_windows_error(const char *what) {
  throw std::runtime_error(std::string(what) + ": error " + std::to_string(GetLastError()));
}

// A handle the child inherits, closed when it goes.
class inheritable_handle {
 public:
  explicit inheritable_handle(HANDLE handle, const char *what) : handle_(handle) {
    if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr) {
      throw_windows_error(what);
    }
  }
  inheritable_handle(const inheritable_handle &) = delete;
  inheritable_handle &operator=(const inheritable_handle &) = delete;
  ~inheritable_handle() { CloseHandle(handle_); }

  [[nodiscard]] HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

SECURITY_ATTRIBUTES inherited() {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof attributes;
  attributes.bInheritHandle = TRUE;
  return attributes;
}

// A temporary file that is gone once its last handle is closed.
HANDLE temporary_file() {
  char directory[MAX_PATH + 1];
  char path[MAX_PATH + 1];
  if (GetTempPathA(sizeof directory, directory) == 0 ||
      GetTempFileNameA(directory, "pw", 0, path) == 0) {
    throw_windows_error("GetTempFileName");
  }
  SECURITY_ATTRIBUTES attributes = inherited();
  return CreateFileA(path, GENERIC_READ | GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &attributes,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

void write_all(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == 0) {
      throw_windows_error("WriteFile");
    }
    bytes.remove_prefix(written);
  }
}

void rewind(HANDLE handle) {
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    throw_windows_error("SetFilePointer");
  }
}

std::string contents(HANDLE handle) {
  rewind(handle);
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(handle, chunk, sizeof chunk, &got, nullptr) != 0 && got > 0) {
    bytes.append(chunk, got);
  }
  return bytes;
}

// A pipe that holds bytes. Closed, its writer is gone, so that reading
// ends after the bytes; pending, its writer stays open and its reader
// does not wait, so that reading past the bytes fails. The bytes must fit
// in the pipe's buffer.
class input_pipe {
 public:
  input_pipe(std::string_view bytes, bool pending) {
    SECURITY_ATTRIBUTES attributes = inherited();
    constexpr DWORD least_buffer = 65536;
    if (CreatePipe(&reader_, &writer_, &attributes, least_buffer) == 0) {
      throw_windows_error("CreatePipe");
    }
    if (SetHandleInformation(writer_, HANDLE_FLAG_INHERIT, 0) == 0) {
      throw_windows_error("SetHandleInformation");
    }
    write_all(writer_, bytes);
    if (!pending) {
      CloseHandle(writer_);
      writer_ = nullptr;
      return;
    }
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    if (SetNamedPipeHandleState(reader_, &mode, nullptr, nullptr) == 0) {
      throw_windows_error("SetNamedPipeHandleState");
    }
  }
  input_pipe(const input_pipe &) = delete;
  input_pipe &operator=(const input_pipe &) = delete;
  ~input_pipe() {
    CloseHandle(reader_);
    if (writer_ != nullptr) {
      CloseHandle(writer_);
    }
  }

  [[nodiscard]] HANDLE reader() const { return reader_; }

 private:
  HANDLE reader_ = nullptr;
  HANDLE writer_ = nullptr;
};

// Windows hands a program its arguments as one line, which it splits
// again: each in double quotes, enough for the words the tests pass.
std::string command_line(const char *path, const std::vector<std::string> &arguments) {
  std::string line = std::string("\"") + path + "\"";
  for (const std::string &argument : arguments) {
    if (argument.find_first_of("\"\\") != std::string::npos) {
      throw std::invalid_argument("an argument with a quote or a backslash: " + argument);
    }
    line += " \"" + argument + "\"";
  }
  return line;
}

}  // namespace

run_result run_program(const program_under_test &program, std::string_view input,
                       const run_options &options) {
  if (program.has_runner()) {
    throw std::invalid_argument("not on Windows: a runner");
  }
  const char *path = program.command().front().c_str();
  if (options.standard_output == output_target::full_device || options.unbuffered_output) {
    throw std::invalid_argument("not on Windows: a full device or stdbuf");
  }
  const inheritable_handle in_file(temporary_file(), "CreateFile");
  const inheritable_handle out(temporary_file(), "CreateFile");
  const inheritable_handle err(temporary_file(), "CreateFile");
  std::optional<input_pipe> in_pipe;
  HANDLE in = in_file.get();
  if (options.standard_input == input_source::pipe ||
      options.standard_input == input_source::pending_pipe) {
    in = in_pipe.emplace(input, options.standard_input == input_source::pending_pipe).reader();
  } else {
    write_all(in, input);
    rewind(in);
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = options.standard_input == input_source::closed ? INVALID_HANDLE_VALUE : in;
  startup.hStdOutput =
      options.standard_output == output_target::closed ? INVALID_HANDLE_VALUE : out.get();
  startup.hStdError = err.get();
  std::string line = command_line(path, options.arguments);
  PROCESS_INFORMATION process{};
  if (CreateProcessA(path, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process) == 0) {
    throw_windows_error("CreateProcess");
  }
  CloseHandle(process.hThread);

  run_result result;
  constexpr DWORD milliseconds_per_second = 1000;
  if (WaitForSingleObject(process.hProcess, time_limit_seconds * milliseconds_per_second) ==
      WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exit_status = static_cast<int>(code);
  } else {
    // A hang: ended as a signal would end it elsewhere.
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    result.signal = SIGTERM;
  }
  CloseHandle(process.hProcess);
  result.standard_output = contents(out.get());
  result.standard_error = contents(err.get());
  return result;
}

}  // namespace testing_support
