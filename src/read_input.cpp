#include "read_input.hpp"

#include <cerrno>
#include <cmath>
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
  line[length] = '\0';
  result.value.length = length;
  return result;
}

// The reading of "%i" as C17 7.21.6.2 has it, as the real number's below:
// 0x with no hexadecimal digit after it is no number.
read_result<std::int32_t> scan_day(std::FILE *in) {
  int c = skip_space(in);
  if (c == EOF) {
    return {.status = read_status::end_of_input};
  }

  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = getc_under_lock(in);
  }

  // 0x needs a hexadecimal digit after it, as an incomplete number is no
  // number; a 0 alone is a digit of its own.
  bool has_digits = false;
  int base = 10;
  if (c == '0') {
    c = getc_under_lock(in);
    if (lower(c) == 'x') {
      base = 16;
      c = getc_under_lock(in);
    } else {
      base = 8;
      has_digits = true;
    }
  }

  // The magnitude of INT32_MIN is one more than INT32_MAX.
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  for (; digit_value(c) < base; c = getc_under_lock(in)) {
    has_digits = true;
    // Past the limit the value is refused, so it need not grow further.
    if (magnitude <= limit) {
      magnitude = (magnitude * base) + digit_value(c);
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

// The text of a real number, taken from the stream as "%f" takes it, for
// strtof to convert. It looks at one character at a time, which taking
// keeps and replaces with the next.
class real_text {
 public:
  // cppcheck-suppress uninitMemberVar ; text_ is written before it is read
  real_text(std::FILE *in, int first) : in_(in), c_(first) {}

  [[nodiscard]] int current() const { return c_; }

  // Keeps the character looked at and reads nothing further, for the last
  // character of a text that can go no further.
  void keep() {
    if (length_ == real_text_limit) {
      too_long_ = true;
      return;
    }
    text_[length_++] = static_cast<char>(c_);
  }

  // Keeps the character looked at and looks at the next. Once the text is
  // full, the character that does not fit is dropped and the end of input
  // is looked at instead, so that every step stops there.
  void take() {
    keep();
    c_ = too_long_ ? EOF : getc_under_lock(in_);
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

  // The character looked at is left for the next reader. One character can
  // always be pushed back; EOF is not pushed at all.
  void give_back() const { (void)std::ungetc(c_, in_); }

  // No number, or a text too long to tell.
  [[nodiscard]] read_result<float> refuse() const {
    return {.status = too_long_ ? read_status::too_long : read_status::not_a_number};
  }

  // Converts the text without its sign, and gives the result the sign
  // typed, so that a negative text rounds as its positive twin does,
  // whatever the C library's strtof makes of a minus sign.
  [[nodiscard]] read_result<float> convert() {
    if (too_long_) {
      return refuse();
    }
    text_[length_] = '\0';
    const bool negative = text_[0] == '-';
    const bool signed_text = negative || text_[0] == '+';
    // strtof's ERANGE for a number beyond float is no error here: "%f"
    // gives the same infinity or zero.
    const int saved_errno = errno;
    const float magnitude = std::strtof(&text_[signed_text ? 1 : 0], nullptr);
    errno = saved_errno;
    return {.value = std::copysign(magnitude, negative ? -1.0F : 1.0F)};
  }

 private:
  std::FILE *in_;
  int c_;
  // Written before it is read: convert ends the text with a NUL.
  std::array<char, real_text_limit + 1> text_;
  std::size_t length_ = 0;
  bool too_long_ = false;
};

// The characters between nan's parentheses: digits, letters and _.
bool is_n_char(int c) {
  return digit_value(c) < 10 || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_';
}

// inf, infinity or nan, in either case, nan with an optional (n-chars).
// "%f" reads one character past inf and past nan, to see whether infinity
// or a ( goes on, and nothing past infinity or the ). A letter that breaks
// a word is taken with it; a character that breaks the parenthesised part,
// the end of input included, is left in the stream; either is no number.
read_result<float> scan_real_word(real_text &text) {
  constexpr std::string_view infinity = "infinity";
  constexpr std::string_view nan = "nan";
  constexpr std::size_t short_word = 3;  // inf, or nan
  const std::string_view word = lower(text.current()) == 'n' ? nan : infinity;
  std::size_t letters = 0;
  for (; letters < word.size() && lower(text.current()) == word[letters]; ++letters) {
    if (letters + 1 == infinity.size()) {
      text.keep();
      return text.convert();
    }
    text.take();
  }
  if (letters != short_word) {
    return text.refuse();
  }
  if (word == nan && text.current() == '(') {
    text.take();
    while (is_n_char(text.current())) {
      text.take();
    }
    if (text.current() != ')') {
      text.give_back();
      return text.refuse();
    }
    text.keep();
    return text.convert();
  }
  text.give_back();
  return text.convert();
}

// A number, hexadecimal after 0x: the mantissa (digits, a point, digits),
// then the exponent (its letter, a sign, decimal digits). The mantissa
// needs a digit, and the exponent, once its letter is taken, a digit too:
// an incomplete number is no number.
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
  if (text.current() == '.') {
    text.take();
    got_digit = text.take_digits(base) || got_digit;
  }
  if (!got_digit) {
    text.give_back();
    return text.refuse();
  }

  if (text.take_letter(base == 16 ? 'p' : 'e')) {
    if (text.current() == '+' || text.current() == '-') {
      text.take();
    }
    if (!text.take_digits(10)) {
      text.give_back();
      return text.refuse();
    }
  }
  text.give_back();
  return text.convert();
}

// The reading of "%f" in the C locale (its point is '.', and it groups no
// thousands), as C17 7.21.6.2 has it: the text is the longest that is a
// number or could begin one, and the character after it is left in the
// stream, the one character that can always be pushed back. A text that
// could only begin a number, such as 1e, 1e+, 0x, 0x., 0x1p or nan(12, is
// no number. But for one thing, as every glibc reads: a letter that breaks
// inf, infinity or nan is taken with the word. The manual page, under
// "The real number b", gives the rule as users see it.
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
