#include "read_input.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "stream_lock.hpp"

namespace {

// White space as isspace has it in the C locale, the program's only one,
// without a call for each byte.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int skip_space(std::FILE *in) {
  int c = getc_under_lock(in);
  while (is_space(c)) {
    c = getc_under_lock(in);
  }
  return c;
}

// ASCII letters differ from their capitals in bit 5 alone, so c | 32 is a
// letter in lower case, and no other character becomes a letter.
int lower(int c) { return c | 32; }

// The value of each character as a digit, looked up as musl's intscan
// does: 0 to 15 for the hexadecimal digits in either case, and for any
// other character, EOF included, a value no base reaches, so that the
// caller's compare with its base tells a digit from none.
constexpr auto digit_values = [] {
  std::array<unsigned char, 1 + 256> values{};
  values.fill(std::numeric_limits<unsigned char>::max());
  // Each character's place is one past its code, EOF's the first.
  for (std::size_t digit = 0; digit < 10; ++digit) {
    values['0' + 1 + digit] = static_cast<unsigned char>(digit);
  }
  for (std::size_t letter = 0; letter < 6; ++letter) {
    values['a' + 1 + letter] = static_cast<unsigned char>(10 + letter);
    values['A' + 1 + letter] = static_cast<unsigned char>(10 + letter);
  }
  return values;
}();

// c is a byte or EOF, as getc returns it.
int digit_value(int c) {
  const int place = c + 1;
  return digit_values[static_cast<std::size_t>(place)];
}

// Reads through the rest of a line, however long, in the stream's own
// buffer: fgets finds the line feed with memchr. A NUL in the line hides
// how many bytes fgets stored, so the last byte of the chunk tells instead.
void skip_line(std::FILE *in) {
  std::array<char, 4096> chunk{};
  const std::size_t last = chunk.size() - 1;
  for (;;) {
    chunk[last] = 'x';
    if (std::fgets(chunk.data(), static_cast<int>(chunk.size()), in) == nullptr) {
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

using month_line = std::array<char, month_text::capacity + 1>;

// How many bytes to keep of a line that goes on past the month's capacity:
// fewer when the cut falls inside a UTF-8 character, whose first bytes then
// go too.
std::size_t cut_length(const month_line &line) {
  constexpr std::size_t kept = month_text::capacity;
  const auto byte = [&line](std::size_t at) { return static_cast<unsigned char>(line[at]); };
  if (!is_continuation(byte(kept))) {
    return kept;
  }
  std::size_t start = kept;
  while (start > 0 && is_continuation(byte(start - 1))) {
    --start;
  }
  if (start > 0 && continuations_announced(byte(start - 1)) > kept - start) {
    return start - 1;
  }
  return kept;
}

read_result<month_text> scan_month(std::FILE *in) {
  read_result<month_text> result;
  // The byte after the month's stands in the NUL's place until the end:
  // it tells whether the line is cut, and where.
  month_line &line = result.value.text;
  std::size_t length = 0;
  for (int c = getc_under_lock(in); c != EOF && c != '\n'; c = getc_under_lock(in)) {
    line[length++] = static_cast<char>(c);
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
    length = cut_length(line);
  }
  std::fill(line.begin() + static_cast<std::ptrdiff_t>(length), line.end(), '\0');
  result.value.length = length;
  return result;
}

read_result<std::int32_t> scan_day(std::FILE *in) {
  int c = skip_space(in);
  if (c == EOF) {
    return {.status = read_status::end_of_input};
  }

  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = getc_under_lock(in);
  }

  bool has_digits = false;
  int base = 10;
  if (c == '0') {
    has_digits = true;
    c = getc_under_lock(in);
    if (lower(c) == 'x') {
      base = 16;
      c = getc_under_lock(in);
    } else {
      base = 8;
    }
  }

  // The magnitude of INT32_MIN is one more than INT32_MAX.
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  for (; digit_value(c) < base; c = getc_under_lock(in)) {
    has_digits = true;
    // Past the limit the value is refused, so it need not grow further.
    if (magnitude <= limit) {
      magnitude = magnitude * base + digit_value(c);
    }
  }
  // One character can always be pushed back; EOF is not pushed at all.
  (void)std::ungetc(c, in);

  if (!has_digits) {
    return {.status = read_status::not_a_number};
  }
  if (magnitude > limit) {
    return {.status = read_status::out_of_range};
  }
  return {.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

// The text of a real number, taken from the stream exactly as glibc's "%f"
// takes it, for strtof to convert. It looks at one character at a time,
// which taking keeps and replaces with the next.
class real_text {
 public:
  real_text(std::FILE *in, int first) : in_(in), c_(first) {}

  [[nodiscard]] int current() const { return c_; }

  // Once the text is full, the character that does not fit is dropped and
  // the end of input is looked at instead, so that every step stops there.
  void take() {
    if (length_ == real_text_limit) {
      too_long_ = true;
      c_ = EOF;
      return;
    }
    text_[length_++] = static_cast<char>(c_);
    c_ = getc_under_lock(in_);
  }

  // Takes the character if it is letter, in either case.
  bool take_letter(char letter) {
    if (lower(c_) != letter) {
      return false;
    }
    take();
    return true;
  }

  // Takes the digits of base; false if there is none.
  bool take_digits(int base) {
    bool taken = false;
    while (digit_value(c_) < base) {
      take();
      taken = true;
    }
    return taken;
  }

  // Takes the word's letters, in either case, reading nothing past its
  // last, which a word far shorter than the limit always fits. Like "%f",
  // it takes the letter that breaks the word.
  bool take_word(std::string_view word) {
    for (std::size_t letter = 0;; c_ = getc_under_lock(in_)) {
      if (lower(c_) != word[letter]) {
        return false;
      }
      text_[length_++] = static_cast<char>(c_);
      if (++letter == word.size()) {
        return true;
      }
    }
  }

  // Looks at the next character without taking the one looked at.
  void look_further() { c_ = getc_under_lock(in_); }

  // The character looked at is left for the next reader. One character can
  // always be pushed back; EOF is not pushed at all.
  void give_back() const { (void)std::ungetc(c_, in_); }

  [[nodiscard]] read_result<float> convert() {
    if (too_long_) {
      return {.status = read_status::too_long};
    }
    text_[length_] = '\0';
    char *end = nullptr;
    // strtof's ERANGE for a number beyond float is no error here: "%f"
    // gives the same infinity or zero.
    const int saved_errno = errno;
    const float value = std::strtof(text_.data(), &end);
    errno = saved_errno;
    if (end == text_.data()) {
      return {.status = read_status::not_a_number};
    }
    return {.value = value};
  }

 private:
  std::FILE *in_;
  int c_;
  std::array<char, real_text_limit + 1> text_{};
  std::size_t length_ = 0;
  bool too_long_ = false;
};

// nan, inf or infinity, from the letter looked at on.
read_result<float> scan_real_word(real_text &text) {
  const read_result<float> no_number{.status = read_status::not_a_number};
  if (lower(text.current()) == 'n') {
    return text.take_word("nan") ? text.convert() : no_number;
  }
  if (!text.take_word("inf")) {
    return no_number;
  }
  // Past inf, "%f" looks for the rest of infinity.
  text.look_further();
  if (lower(text.current()) == 'i') {
    return text.take_word("inity") ? text.convert() : no_number;
  }
  text.give_back();
  return text.convert();
}

// A number, hexadecimal after 0x: the mantissa (digits, a point, digits),
// then the exponent (its letter, a sign, decimal digits), which needs a
// digit of the mantissa before it.
read_result<float> scan_real_number(real_text &text) {
  int base = 10;
  bool got_digit = false;
  if (text.current() == '0') {
    text.take();
    if (text.take_letter('x')) {
      base = 16;
    } else {
      got_digit = true;
    }
  }
  got_digit = text.take_digits(base) || got_digit;
  bool got_point = false;
  if (text.current() == '.') {
    text.take();
    got_point = true;
    got_digit = text.take_digits(base) || got_digit;
  }
  // A sign alone, or 0x with nothing after it, is no number; a point
  // alone is left to strtof, which takes 0x. as 0 and . as nothing.
  if (!got_digit && !got_point) {
    text.give_back();
    return {.status = read_status::not_a_number};
  }

  if (got_digit && text.take_letter(base == 16 ? 'p' : 'e')) {
    if (text.current() == '+' || text.current() == '-') {
      text.take();
    }
    text.take_digits(10);
  }
  text.give_back();
  return text.convert();
}

// The reading of glibc's "%f", in the C locale's terms: its point is '.',
// and it groups no thousands.
read_result<float> scan_real(std::FILE *in) {
  const int c = skip_space(in);
  if (c == EOF) {
    return {.status = read_status::end_of_input};
  }
  real_text text(in, c);
  if (c == '-' || c == '+') {
    text.take();
  }
  if (lower(text.current()) == 'n' || lower(text.current()) == 'i') {
    return scan_real_word(text);
  }
  return scan_real_number(text);
}

// Each reader takes the stream's lock once and then reads a byte at a time
// without it, at the cost of a pointer compare per byte.
template <typename T>
read_result<T> read_locked(std::FILE *in, read_result<T> (*scan)(std::FILE *)) {
  lock_stream(in);
  read_result<T> result = scan(in);
  // A failed read sets the stream's error indicator, which stays set, so
  // one look after the last read tells whether any read failed.
  if (std::ferror(in) != 0) {
    result = {.status = read_status::stream_error, .error_number = errno};
  }
  unlock_stream(in);
  return result;
}

}  // namespace

read_result<month_text> read_month(std::FILE *in) { return read_locked(in, scan_month); }

read_result<std::int32_t> read_day(std::FILE *in) { return read_locked(in, scan_day); }

read_result<float> read_real(std::FILE *in) { return read_locked(in, scan_real); }
