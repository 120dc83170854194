#include "read_input.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// A failed read sets the stream's error indicator, which stays set, so one
// look after the last read tells whether any read failed.
template <typename T>
read_result<T> checked(std::FILE *in, read_result<T> result) {
  if (ferror_unlocked(in) != 0) {
    result.status = read_status::stream_error;
    result.error_number = errno;
  }
  return result;
}

template <typename T>
read_result<T> failure(read_status status) {
  read_result<T> result;
  result.status = status;
  return result;
}

// White space as isspace has it in the C locale, the program's only one,
// without a call for each byte.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int skip_space(std::FILE *in) {
  int c = getc_unlocked(in);
  while (is_space(c)) {
    c = getc_unlocked(in);
  }
  return c;
}

// Reads through the rest of a line, however long, in the stream's own
// buffer: fgets finds the line feed with memchr. A NUL in the line hides
// how many bytes fgets stored, so the last byte of the chunk tells instead.
void skip_line(std::FILE *in) {
  std::array<char, 4096> chunk{};
  const std::size_t last = chunk.size() - 1;
  for (;;) {
    chunk[last] = 'x';
    if (fgets_unlocked(chunk.data(), static_cast<int>(chunk.size()), in) == nullptr) {
      return;
    }
    // Short of a full chunk, fgets stopped at the line feed or the end.
    if (chunk[last] != '\0' || chunk[last - 1] == '\n') {
      return;
    }
  }
}

bool is_continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The continuation bytes a UTF-8 lead byte announces; 0 for any other byte.
std::size_t continuations_announced(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    return 1;
  }
  if (byte >= 0xE0 && byte <= 0xEF) {
    return 2;
  }
  if (byte >= 0xF0 && byte <= 0xF4) {
    return 3;
  }
  return 0;
}

// How many bytes of a line to keep when it is cut after kept bytes: fewer
// when the cut falls inside a UTF-8 character, whose first bytes then go.
template <std::size_t size>
std::size_t cut_length(const std::array<unsigned char, size> &line, std::size_t kept) {
  if (!is_continuation(line[kept])) {
    return kept;
  }
  std::size_t start = kept;
  while (start > 0 && is_continuation(line[start - 1])) {
    --start;
  }
  if (start > 0 && continuations_announced(line[start - 1]) > kept - start) {
    return start - 1;
  }
  return kept;
}

read_result<month_text> scan_month(std::FILE *in) {
  // The byte after the month's tells whether the line is cut, and where.
  std::array<unsigned char, month_text::capacity + 1> line{};
  std::size_t length = 0;
  for (int c = getc_unlocked(in); c != EOF && c != '\n'; c = getc_unlocked(in)) {
    line[length++] = static_cast<unsigned char>(c);
    if (length == line.size()) {
      skip_line(in);
      break;
    }
  }
  // Where the line goes on past the buffer, this CR is cut off anyway.
  if (length > 0 && line[length - 1] == '\r') {
    --length;
  }
  if (length > month_text::capacity) {
    length = cut_length(line, month_text::capacity);
  }

  read_result<month_text> result;
  std::copy_n(line.begin(), length, result.value.text.begin());
  result.value.length = length;
  return result;
}

// The value of c as a digit in base, or -1 if it is none.
int digit_value(int c, int base) {  // NOLINT(bugprone-easily-swappable-parameters)
  int value = base;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

read_result<std::int32_t> scan_day(std::FILE *in) {
  int c = skip_space(in);
  if (c == EOF) {
    return failure<std::int32_t>(read_status::end_of_input);
  }

  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = getc_unlocked(in);
  }

  bool has_digits = false;
  int base = 10;
  if (c == '0') {
    has_digits = true;
    c = getc_unlocked(in);
    if (c == 'x' || c == 'X') {
      base = 16;
      c = getc_unlocked(in);
    } else {
      base = 8;
    }
  }

  // The magnitude of INT32_MIN is one more than INT32_MAX.
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  for (int digit = digit_value(c, base); digit >= 0; digit = digit_value(c, base)) {
    has_digits = true;
    // Past the limit the value is refused, so it need not grow further.
    if (magnitude <= limit) {
      magnitude = magnitude * base + digit;
    }
    c = getc_unlocked(in);
  }
  // One character can always be pushed back; EOF is not pushed at all.
  (void)ungetc(c, in);

  if (!has_digits) {
    return failure<std::int32_t>(read_status::not_a_number);
  }
  if (magnitude > limit) {
    return failure<std::int32_t>(read_status::out_of_range);
  }
  read_result<std::int32_t> result;
  result.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return result;
}

// The text of a real number, taken from the stream a character at a time
// exactly as the C library's "%f" takes it, for its strtof to convert.
class real_text {
 public:
  explicit real_text(std::FILE *in) : in_(in) {}

  int next() { return getc_unlocked(in_); }
  void give_back(int c) { (void)ungetc(c, in_); }

  // False, and nothing kept, once the text would pass the limit.
  bool keep(int c) {
    if (length_ == real_text_limit) {
      return false;
    }
    text_[length_++] = static_cast<char>(c);
    return true;
  }

  // Keeps c, then reads on while the next characters spell word's letters,
  // in either case. Like "%f", it takes the letter that does not match.
  bool keep_word(int c, const char *word) {
    keep(c);
    for (const char *letter = word; *letter != '\0'; ++letter) {
      c = next();
      if (c == EOF || std::tolower(c) != *letter) {
        return false;
      }
      keep(c);
    }
    return true;
  }

  [[nodiscard]] char last() const { return text_[length_ - 1]; }

  [[nodiscard]] read_result<float> convert() {
    text_[length_] = '\0';
    char *end = nullptr;
    read_result<float> result;
    // strtof's ERANGE for a number beyond float is no error here: "%f"
    // gives the same infinity or zero.
    const int saved_errno = errno;
    result.value = std::strtof(text_.data(), &end);
    errno = saved_errno;
    if (end == text_.data()) {
      result.status = read_status::not_a_number;
    }
    return result;
  }

 private:
  std::FILE *in_;
  std::array<char, real_text_limit + 1> text_{};
  std::size_t length_ = 0;
};

// nan, inf or infinity, from its first letter c on.
read_result<float> scan_real_word(real_text &text, int c) {
  const auto no_number = failure<float>(read_status::not_a_number);
  if (std::tolower(c) == 'n') {
    return text.keep_word(c, "an") ? text.convert() : no_number;
  }
  if (!text.keep_word(c, "nf")) {
    return no_number;
  }
  c = text.next();
  if (std::tolower(c) == 'i') {
    return text.keep_word(c, "nity") ? text.convert() : no_number;
  }
  text.give_back(c);
  return text.convert();
}

// Digits, a point and an exponent, from c on; hexadecimal after 0x.
read_result<float> scan_real_digits(real_text &text, int c) {
  bool hexadecimal = false;
  char exponent_letter = 'e';
  bool got_digit = false;
  bool got_point = false;
  bool got_exponent = false;
  if (c == '0') {
    text.keep(c);
    c = text.next();
    if (std::tolower(c) == 'x') {
      text.keep(c);
      hexadecimal = true;
      exponent_letter = 'p';
      c = text.next();
    } else {
      got_digit = true;
    }
  }

  for (; c != EOF; c = text.next()) {
    bool kept = true;
    if (std::isdigit(c) != 0 || (hexadecimal && !got_exponent && std::isxdigit(c) != 0)) {
      kept = text.keep(c);
      got_digit = true;
    } else if (got_exponent && text.last() == exponent_letter && (c == '-' || c == '+')) {
      kept = text.keep(c);
    } else if (got_digit && !got_exponent && std::tolower(c) == exponent_letter) {
      kept = text.keep(exponent_letter);
      // No point after the exponent.
      got_exponent = got_point = true;
    } else if (!got_point && c == '.') {
      kept = text.keep(c);
      got_point = true;
    } else {
      text.give_back(c);
      break;
    }
    if (!kept) {
      return failure<float>(read_status::too_long);
    }
  }

  // A sign alone, or 0x with nothing after it, is no number.
  if (!got_digit && !got_point) {
    return failure<float>(read_status::not_a_number);
  }
  return text.convert();
}

// The reading of glibc's "%f", in the C locale's terms: its point is '.',
// and it groups no thousands.
read_result<float> scan_real(std::FILE *in) {
  real_text text(in);
  int c = skip_space(in);
  if (c == EOF) {
    return failure<float>(read_status::end_of_input);
  }
  if (c == '-' || c == '+') {
    text.keep(c);
    c = text.next();
  }
  if (std::tolower(c) == 'n' || std::tolower(c) == 'i') {
    return scan_real_word(text, c);
  }
  return scan_real_digits(text, c);
}

// Each reader takes the stream's lock once and then reads a byte at a time
// without it, at the cost of a pointer compare per byte.
template <typename T>
read_result<T> read_locked(std::FILE *in, read_result<T> (*scan)(std::FILE *)) {
  flockfile(in);
  const read_result<T> result = checked(in, scan(in));
  funlockfile(in);
  return result;
}

}  // namespace

read_result<month_text> read_month(std::FILE *in) { return read_locked(in, scan_month); }

read_result<std::int32_t> read_day(std::FILE *in) { return read_locked(in, scan_day); }

read_result<float> read_real(std::FILE *in) { return read_locked(in, scan_real); }
