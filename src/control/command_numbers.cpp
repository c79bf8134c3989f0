// The command line's reals and whole numbers, read once here for every
// subcommand and the session's options.
#include "control/command_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/plus_sign.h"

namespace control {
namespace {

// The search for "-" starts at the "e", so the number's own sign does not count: "-1e400" gives
// false, "1e-400" true.
bool has_negative_exponent(std::string_view text) {
  const auto e = text.find_first_of("eE");
  return e != text.npos && text.find('-', e) != text.npos;
}

// Without its "+", with a decimal comma read as a point.
std::string pointed_text(std::string_view written) {
  std::string pointed(platform::without_plus_sign(written));
  // Every comma is replaced, so "1,2,3" becomes "1.2.3", where the parse stops at the second point
  // and read_real calls it malformed.
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  return pointed;
}

// value is written only after the whole text has been read, so "12x" or an overflow leaves it
// alone. For an unsigned type from_chars takes no minus sign, so "-1" fails too.
template <typename Whole>
bool read_any_whole(std::string_view text, Whole& value) {
  text = platform::without_plus_sign(text);
  const char* const last = text.data() + text.size();
  Whole read{};
  const auto [end, ec] = std::from_chars(text.data(), last, read);
  if (text.empty() || ec != std::errc() || end != last) return false;
  value = read;
  return true;
}

}  // namespace

// value changes only when the result is read. A number too small for a float is accepted and one
// too large is not.
ValueRead read_real(std::string_view written, float& value) {
  const std::string text = pointed_text(written);
  const char* const first = text.data();
  const char* const last = first + text.size();
  float read = 0.0f;
  const auto [end, ec] = std::from_chars(first, last, read);
  // from_chars reports both ends of the range with the same code, so a second reading as a double
  // tells them apart: 1e-50 is below 1 and tiny, 1e39 is too large.
  if (ec == std::errc::result_out_of_range) {
    double wide = 0.0;
    const auto [wide_end, wide_ec] = std::from_chars(first, last, wide);
    if (wide_end != last) return ValueRead::malformed;
    // Where even a double cannot hold the number, the exponent's sign decides: 1e-400 is tiny,
    // 1e400 too large.
    const bool tiny =
        wide_ec == std::errc() ? std::fabs(wide) < 1.0 : has_negative_exponent(text);
    if (!tiny) return ValueRead::too_large;
    const float zero = !text.empty() && text.front() == '-' ? -0.0f : 0.0f;
    read = wide_ec == std::errc() ? static_cast<float>(wide) : zero;
  } else if (ec != std::errc() || end != last || !std::isfinite(read)) {
    return ValueRead::malformed;
  }
  value = read;
  return ValueRead::read;
}

ValueRead read_length(std::string_view text, float& value) {
  float read = 0.0f;
  const ValueRead outcome = read_real(text, read);
  if (outcome != ValueRead::read) return outcome;
  // The text's own value decides, so that 1e-50 and 1e-400 (0 as a float,
  // the second even as a double) are too small too.
  const std::string pointed = pointed_text(text);
  double wide = 0.0;
  const auto [end, ec] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), wide);
  // read_real has already turned away numbers that are too large, so a double out of range here
  // can only be too small.
  const bool below_doubles = ec == std::errc::result_out_of_range && !pointed.starts_with('-');
  // Zero and negative lengths are not judged here; they come back as read.
  if (below_doubles || (wide > 0.0 && wide < shortest_length_m)) return ValueRead::too_small;
  value = read;
  return ValueRead::read;
}

bool read_whole(std::string_view text, int low, int high, int& value) {
  int read = 0;
  if (!read_any_whole(text, read) || read < low || read > high) return false;
  value = read;
  return true;
}

// low and high must lie within int16_t, or the cast would change the value.
bool read_whole(std::string_view text, int low, int high, int16_t& value) {
  int read = 0;
  if (!read_whole(text, low, high, read)) return false;
  value = static_cast<int16_t>(read);
  return true;
}

bool read_whole(std::string_view text, uint64_t& value) { return read_any_whole(text, value); }

}  // namespace control
