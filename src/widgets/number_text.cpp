// Numbers to fixed-width value texts and back. Formatting right-aligns the
// number and then drops the leading blanks, leaving fill marks at the end;
// parsing reads up to the first fill mark and reports whether it read.
#include "widgets/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "widgets/exact_decimal.h"
#include "widgets/shift_text.h"

namespace widgets {

namespace {

constexpr int significant_digits = 7;
constexpr int max_decimals = 9;

// Makes the text at least width long; blanks after the first width places.
void prepare_field(std::string& text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  text.replace(width, text.size() - width, text.size() - width, ' ');
}

// A number that does not fit: the whole field is "*".
void write_stars(std::string& text, int16_t width) {
  if (width <= 0) return;
  const auto w = static_cast<size_t>(width);
  prepare_field(text, w);
  text.replace(0, w, w, '*');
}

// `number` right-aligned in the first width places, or stars when too wide.
void write_right_aligned(std::string& text, int16_t width, std::string_view number) {
  if (width <= 0) return;
  const auto w = static_cast<size_t>(width);
  if (number.size() > w) {
    write_stars(text, width);
    return;
  }
  prepare_field(text, w);
  text.replace(0, w - number.size(), w - number.size(), ' ');
  text.replace(w - number.size(), number.size(), number);
}

void align_left(std::string& text, int16_t width) {
  for (int16_t n = 0; n < width && !text.empty() && text[0] == ' '; ++n) {
    shift_text(text, 1, static_cast<int16_t>(width - 1), 1);
  }
}

// Adds one to a digit string; "" becomes "1", "99" becomes "100".
void increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of |value| * 10^decimals, rounded half up at the last digit
// shown or at the 7th significant digit, whichever comes first.
std::string scaled_rounded_digits(const ExactDecimal& exact, int decimals) {
  const int32_t shown = exact.integer_digits + decimals;
  const int32_t cut = shown < significant_digits ? shown : significant_digits;
  const auto length = static_cast<int32_t>(exact.digits.size());
  std::string kept;
  if (cut >= 0) {
    kept = exact.digits.substr(0, static_cast<size_t>(cut < length ? cut : length));
    kept.resize(static_cast<size_t>(cut), '0');
    if (cut < length && exact.digits[static_cast<size_t>(cut)] >= '5') increment(kept);
  }
  // Places past the 7th significant digit are written as 0.
  if (!kept.empty()) kept.append(static_cast<size_t>(shown - cut), '0');
  const size_t first = kept.find_first_not_of('0');
  return first == std::string::npos ? std::string() : kept.substr(first);
}

std::string fixed_point(float value, int decimals) {
  const ExactDecimal exact = exact_decimal(value);
  const std::string scaled = scaled_rounded_digits(exact, decimals);
  const auto d = static_cast<size_t>(decimals);
  std::string integer_part = scaled.size() > d ? scaled.substr(0, scaled.size() - d) : "";
  std::string fraction = scaled.size() > d ? scaled.substr(scaled.size() - d) : scaled;
  fraction.insert(0, d - fraction.size(), '0');

  std::string number;
  if (exact.negative && !scaled.empty()) number += '-';
  number += integer_part.empty() && decimals == 0 ? "0" : integer_part;
  number += '.';
  number += fraction;
  return number;
}

// Position (1-based) of the first of `marks` within the first width
// characters, or width + 1.
int first_of(std::string_view text, int16_t width, std::string_view marks) {
  const size_t limit = width <= 0 ? 0
                       : static_cast<size_t>(width) < text.size() ? static_cast<size_t>(width)
                                                                   : text.size();
  const size_t at = text.substr(0, limit).find_first_of(marks);
  return at == std::string_view::npos ? int{width} + 1 : static_cast<int>(at) + 1;
}

// Characters 1 .. end - 1 without their blanks.
std::string read_part(std::string_view text, int end) {
  std::string part;
  for (int i = 1; i < end && static_cast<size_t>(i) <= text.size(); ++i) {
    if (text[static_cast<size_t>(i - 1)] != ' ') part += text[static_cast<size_t>(i - 1)];
  }
  return part;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

}  // namespace

void format_integer_right(std::string& text, int16_t width, int16_t value) {
  write_right_aligned(text, width, std::to_string(int{value}));
}

void format_real_right(std::string& text, int16_t width, float value, int16_t decimals) {
  if (!std::isfinite(value)) {  // no digits to show
    write_stars(text, width);
    return;
  }
  const int d = decimals < 0 ? 0 : decimals > max_decimals ? max_decimals : decimals;
  write_right_aligned(text, width, fixed_point(value, d));
}

void format_integer(std::string& text, int16_t width, int16_t value) {
  format_integer_right(text, width, value);
  align_left(text, width);
}

void format_real(std::string& text, int16_t width, float value, int16_t decimals) {
  format_real_right(text, width, value, decimals);
  align_left(text, width);
}

bool parse_integer(const std::string& text, int16_t width, int16_t& value) {
  const std::string marks{fill_mark, '.', ','};
  const std::string part = read_part(text, first_of(text, width, marks));
  size_t i = part.empty() || !is_sign(part[0]) ? 0 : 1;
  if (i == part.size()) {  // nothing, or a sign alone
    value = 0;
    return true;
  }
  int32_t magnitude = 0;
  for (; i < part.size(); ++i) {
    if (!is_digit(part[i])) return false;
    magnitude = magnitude * 10 + (part[i] - '0');
    if (magnitude > 32768) return false;
  }
  const int32_t result = part[0] == '-' ? -magnitude : magnitude;
  if (result > INT16_MAX) return false;
  value = static_cast<int16_t>(result);
  return true;
}

namespace {

// A real number text after the blanks are gone and the read part ends:
// [sign] digits-with-at-most-one-point [exponent].
struct RealText {
  bool negative = false;
  std::string mantissa;        // digits and at most one point
  int mantissa_digits = 0;
  bool has_exponent = false;
  bool exponent_negative = false;
  std::string exponent;        // digits
};

bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

bool split_real(std::string_view part, RealText& real) {
  size_t i = 0;
  if (i < part.size() && is_sign(part[i])) real.negative = part[i++] == '-';
  bool point_seen = false;
  for (; i < part.size() && (is_digit(part[i]) || part[i] == '.'); ++i) {
    if (part[i] == '.') {
      if (point_seen) return false;
      point_seen = true;
    } else {
      ++real.mantissa_digits;
    }
    real.mantissa += part[i];
  }
  if (i == part.size()) return true;
  // A bare sign after the mantissa starts an exponent as a letter would.
  real.has_exponent = true;
  if (is_exponent_letter(part[i])) ++i;
  else if (!is_sign(part[i])) return false;
  if (i < part.size() && is_sign(part[i])) real.exponent_negative = part[i++] == '-';
  for (; i < part.size() && is_digit(part[i]); ++i) real.exponent += part[i];
  return i == part.size() && !real.exponent.empty() && real.mantissa_digits > 0;
}

// Decimal place of the leading digit (1 for 1..9.99, 0 for 0.1..0.999),
// saturated far outside every real range; used only to tell overflow from underflow.
int32_t leading_place(const RealText& real) {
  int32_t exponent = 0;
  for (char c : real.exponent) exponent = exponent > 100000 ? exponent : exponent * 10 + (c - '0');
  if (real.exponent_negative) exponent = -exponent;
  const size_t point = real.mantissa.find('.');
  const std::string_view m = real.mantissa;
  const std::string_view whole = m.substr(0, point);
  const size_t first_whole = whole.find_first_not_of('0');
  if (first_whole != std::string_view::npos) {
    return static_cast<int32_t>(whole.size() - first_whole) + exponent;
  }
  const std::string_view fraction = point == std::string_view::npos ? "" : m.substr(point + 1);
  return exponent - static_cast<int32_t>(fraction.find_first_not_of('0'));
}

bool real_value(const RealText& real, float& value) {
  if (real.mantissa_digits == 0) {  // nothing, a sign alone, a point alone
    value = 0.0f;
    return true;
  }
  std::string normal = (real.negative ? "-" : "") + real.mantissa;
  if (real.has_exponent) normal += (real.exponent_negative ? "e-" : "e") + real.exponent;
  const char* begin = normal.data();
  const char* end = begin + normal.size();
  float result = 0.0f;
  const auto [last, error] = std::from_chars(begin, end, result);
  if (error == std::errc() && last == end) {
    value = result;
    return true;
  }
  if (error != std::errc::result_out_of_range || leading_place(real) > 0) return false;
  // Too small for a float: what double makes of it, else zero.
  double tiny = 0.0;
  const auto [tiny_last, tiny_error] = std::from_chars(begin, end, tiny);
  value = tiny_error == std::errc() ? static_cast<float>(tiny) : (real.negative ? -0.0f : 0.0f);
  return true;
}

}  // namespace

bool parse_real(std::string& text, int16_t width, float& value) {
  const int comma = first_of(text, width, ",");
  if (comma <= width) text[static_cast<size_t>(comma - 1)] = '.';
  std::string part = read_part(text, first_of(text, width, std::string{fill_mark}));
  // A comma still in the read part ends the number there.
  const size_t second_comma = part.find(',');
  if (second_comma != std::string::npos) part.resize(second_comma);
  RealText real;
  if (!split_real(part, real)) return false;
  return real_value(real, value);
}

}  // namespace widgets
