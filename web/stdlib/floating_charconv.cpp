// from_chars and to_chars for reals over the C library. Reading finds the
// text the general format accepts, then lets strtof or strtod round it.
// Writing takes the float's exact decimal expansion from snprintf and, for
// one significant digit more at a time, tries the two candidates around it.
#include "floating_charconv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace floating_charconv {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether [at, last) starts with word, in either case.
bool starts_with_word(const char* at, const char* last, const char* word) {
  const size_t length = std::strlen(word);
  if (static_cast<size_t>(last - at) < length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (lower(at[i]) != word[i]) return false;
  }
  return true;
}

// What the general format reads from a text: where it ends (nullptr for
// nothing), and whether it is a number with a digit other than 0, or one of
// the words.
struct RealText {
  const char* end = nullptr;
  bool nonzero = false;
  bool word = false;
};

RealText special_word(const char* at, const char* last) {
  RealText text;
  text.word = true;
  if (starts_with_word(at, last, "infinity")) {
    text.end = at + 8;
  } else if (starts_with_word(at, last, "inf")) {
    text.end = at + 3;
  } else if (starts_with_word(at, last, "nan")) {
    text.end = at + 3;
    // nan(chars): letters, digits and _ between the parentheses.
    const char* in = text.end;
    if (in == last || *in != '(') return text;
    ++in;
    while (in != last && (is_digit(*in) || (lower(*in) >= 'a' && lower(*in) <= 'z') || *in == '_')) {
      ++in;
    }
    if (in != last && *in == ')') text.end = in + 1;
  } else {
    text.end = nullptr;
  }
  return text;
}

RealText real_text(const char* first, const char* last) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  if (at != last && !is_digit(*at) && *at != '.') return special_word(at, last);
  RealText text;
  int digits = 0;
  for (; at != last && is_digit(*at); ++at, ++digits) text.nonzero |= *at != '0';
  if (at != last && *at == '.') {
    for (++at; at != last && is_digit(*at); ++at, ++digits) text.nonzero |= *at != '0';
  }
  if (digits == 0) return text;
  text.end = at;
  // An exponent counts only with its digits; otherwise the number ends before the e.
  if (at == last || lower(*at) != 'e') return text;
  ++at;
  if (at != last && (*at == '+' || *at == '-')) ++at;
  if (at == last || !is_digit(*at)) return text;
  while (at != last && is_digit(*at)) ++at;
  text.end = at;
  return text;
}

float parse(const std::string& text, float) { return std::strtof(text.c_str(), nullptr); }
double parse(const std::string& text, double) { return std::strtod(text.c_str(), nullptr); }

template <typename Real>
ReadResult read(const char* first, const char* last, Real& value) {
  const RealText text = real_text(first, last);
  if (text.end == nullptr) return {first, std::errc::invalid_argument};
  const Real read = parse(std::string(first, text.end), Real{});
  const bool overflow = !text.word && std::isinf(read);
  const bool underflow = text.nonzero && read == 0;
  if (overflow || underflow) return {text.end, std::errc::result_out_of_range};
  value = read;
  return {text.end, std::errc{}};
}

// A decimal int(digits) x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The exact value of a positive finite float: snprintf writes it exactly,
// and 150 places hold the 105 significant digits of the smallest one.
Decimal exact_decimal(float magnitude) {
  char text[200];
  std::snprintf(text, sizeof text, "%.150e", static_cast<double>(magnitude));
  const char* const fraction = text + 2;  // after "d."
  const char* const e = std::strchr(text, 'e');
  Decimal exact;
  exact.digits = text[0] + std::string(fraction, e);
  exact.exponent = std::atoi(e + 1) - static_cast<int>(exact.digits.size() - 1);
  return exact;
}

bool reads_back(const Decimal& d, float magnitude) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent);
  return std::strtof(text.c_str(), nullptr) == magnitude;
}

// The next decimal up at the same last place: 0999 + 1 = 1000.
Decimal next_up(Decimal d) {
  size_t at = d.digits.size();
  while (at > 0 && d.digits[at - 1] == '9') d.digits[--at] = '0';
  if (at == 0) {
    d.digits.insert(d.digits.begin(), '1');
  } else {
    ++d.digits[at - 1];
  }
  return d;
}

// Whether the exact value is nearer the candidate above than the one below
// (rest: the exact digits after the cut), ties to the even digit.
bool nearer_up(const std::string& rest, const Decimal& below) {
  if (rest[0] != '5') return rest[0] > '5';
  if (rest.find_first_not_of('0', 1) != std::string::npos) return true;
  return (below.digits.back() - '0') % 2 == 1;
}

void drop_trailing_zeros(Decimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
}

// The fewest significant digits that read back, the nearest such (exact:
// the value's exact decimal without trailing zeros).
Decimal shortest_decimal(float magnitude, const Decimal& exact) {
  const size_t all = exact.digits.size();
  for (size_t length = 1; length < all; ++length) {
    const Decimal below{exact.digits.substr(0, length),
                        exact.exponent + static_cast<int>(all - length)};
    const Decimal above = next_up(below);
    const bool below_reads = reads_back(below, magnitude);
    const bool above_reads = reads_back(above, magnitude);
    if (!below_reads && !above_reads) continue;
    Decimal chosen = below_reads && above_reads
                         ? (nearer_up(exact.digits.substr(length), below) ? above : below)
                         : (above_reads ? above : below);
    drop_trailing_zeros(chosen);
    return chosen;
  }
  return exact;
}

std::string fixed_text(const Decimal& d) {
  const int length = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) return d.digits + std::string(static_cast<size_t>(d.exponent), '0');
  const int whole = length + d.exponent;  // digits before the point
  if (whole > 0) return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  return "0." + std::string(static_cast<size_t>(-whole), '0') + d.digits;
}

std::string scientific_text(const Decimal& d) {
  const int power = d.exponent + static_cast<int>(d.digits.size()) - 1;
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int size = std::abs(power);
  text += power < 0 ? "e-" : "e+";
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

std::string shortest_text(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  Decimal exact = exact_decimal(magnitude);
  drop_trailing_zeros(exact);
  const Decimal d = shortest_decimal(magnitude, exact);
  // Where the shortest digits end left of the point, the value is a whole
  // number, and its own digits are as short in fixed notation and nearer.
  const std::string fixed = fixed_text(d.exponent > 0 ? exact : d);
  const std::string scientific = scientific_text(d);
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

ReadResult read_real(const char* first, const char* last, float& value) {
  return read(first, last, value);
}

ReadResult read_real(const char* first, const char* last, double& value) {
  return read(first, last, value);
}

WriteResult write_shortest(char* first, char* last, float value) {
  const std::string text = shortest_text(value);
  if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

}  // namespace floating_charconv
