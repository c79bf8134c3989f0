// The typed answer's grammar: optional sign, digits with one decimal point
// or comma, an exponent; what std::from_chars reads, and finite.
#include "control/answer_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/plus_sign.h"

namespace control {
namespace {

// Reads one typed number: blanks are trimmed, the text is brought to the form std::from_chars
// takes, and `value` is written only on success.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

AnswerRead read_answer_value(std::string_view text, double& value) {
  text = trimmed(text);
  if (text.empty()) return AnswerRead::empty;
  // from_chars accepts neither a leading plus nor a decimal comma, so both are changed in a copy.
  std::string pointed(platform::without_plus_sign(text));
  if (std::count(pointed.begin(), pointed.end(), ',') +
          std::count(pointed.begin(), pointed.end(), '.') > 1)
    return AnswerRead::malformed;
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  double read = 0.0;
  const char* const last = pointed.data() + pointed.size();
  const auto [end, ec] = std::from_chars(pointed.data(), last, read);
  // `end != last` refuses a remainder, as in "5kN"; isfinite refuses "inf" and "nan", which
  // from_chars reads.
  if (ec != std::errc() || end != last || !std::isfinite(read)) return AnswerRead::malformed;
  value = read;
  return AnswerRead::value;
}

}  // namespace control
