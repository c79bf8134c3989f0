// The digits come from the JSON library's float writer, the one the golden
// JSON files were written by; std::to_chars would take the even digit at a
// tie and so disagree with them in the last place.
#include "widgets/round_trip_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace widgets {
namespace {

using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

// A finite float's shortest digits: value = 0.digits... laid as
// digits[0].digits[1...] x 10^exponent.
struct Digits {
  bool negative = false;
  std::string digits;  // no leading or trailing zero; "0" for zero
  int exponent = 0;
};

// Reads the JSON writer's text ("-1.0195313", "6.0", "1e-05", "1.2345678e+07").
Digits json_digits(float value) {
  const std::string text = FloatJson(value).dump();
  Digits d;
  std::size_t at = 0;
  d.negative = text[0] == '-';
  at += d.negative ? 1 : 0;
  const std::size_t e = text.find('e');
  const std::string mantissa = text.substr(at, e == std::string::npos ? std::string::npos : e - at);
  const int written_exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const std::size_t point = mantissa.find('.');
  const int integer_digits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
  std::string all = mantissa;
  if (point != std::string::npos) all.erase(point, 1);
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits = "0";
    return d;
  }
  d.exponent = integer_digits - 1 - static_cast<int>(first) + written_exponent;
  d.digits = all.substr(first, all.find_last_not_of('0') - first + 1);
  return d;
}

std::string fixed_text(const Digits& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= n - 1) return d.digits + std::string(d.exponent - n + 1, '0');
  if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

std::string exponent_text(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int size = std::abs(d.exponent);
  return text + (d.exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + std::to_string(size);
}

}  // namespace

std::string shortest_round_trip_text(float value) {
  if (!std::isfinite(value)) {
    char text[8];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
  }
  const Digits d = json_digits(value);
  const std::string fixed = fixed_text(d);
  const std::string exponent = exponent_text(d);
  return (d.negative ? "-" : "") + (fixed.size() <= exponent.size() ? fixed : exponent);
}

}  // namespace widgets
