// The printed-number rules. snprintf rounds a tie to even; the rule
// taught is half up, so a tie at the printed place, which a double only
// holds when value * 2^(decimals + 1) is an odd whole number, is moved
// away from 0 first.
#include "analysis/printed_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace analysis {
namespace {

constexpr double largest_whole = 9007199254740992.0;  // 2^53
constexpr int significant_digits = 3;

bool is_tie(double magnitude, int decimals) {
  const double scaled = std::ldexp(magnitude, decimals + 1);
  return scaled < largest_whole && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
}

std::string trimmed(std::string text) {
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string in_language(std::string text, Language language) {
  if (language == Language::russian)
    for (char& c : text)
      if (c == '.') c = ',';
  return text;
}

}  // namespace

std::string rounded_text(double value, int decimals) {
  if (!std::isfinite(value)) return value != value ? "nan" : value > 0 ? "inf" : "-inf";
  double magnitude = std::fabs(value);
  if (is_tie(magnitude, decimals)) magnitude += 0.5 * std::pow(10.0, -decimals);
  char text[400];  // the largest double has 309 digits before the point
  std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
  return (std::signbit(value) ? "-" : "") + std::string(text);
}

std::string value_text(double value, Language language) {
  return in_language(trimmed(rounded_text(value, printed_decimals)), language);
}

std::string place_text(double value, Language language) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0 || magnitude >= 1.0 || !std::isfinite(value))
    return value_text(value, language);
  const int leading = -static_cast<int>(std::floor(std::log10(magnitude)));  // 0.05 -> 2
  const int decimals = std::max(printed_decimals, leading + significant_digits - 1);
  return in_language(trimmed(rounded_text(value, decimals)), language);
}

bool printed_exactly(double value) {
  const std::string text = rounded_text(value, printed_decimals);
  double read = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return std::fabs(read - value) <= 1e-9 * std::max(1.0, std::fabs(value));
}

}  // namespace analysis
