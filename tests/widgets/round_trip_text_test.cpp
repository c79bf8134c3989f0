// The shortest round-trip text: the JSON library's digits in std::to_chars'
// layout, reading back to the same float.
#include "widgets/round_trip_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

struct TextCase {
  float value;
  const char* text;
};

TEST(RoundTripText, WritesEachLayoutAndTheJsonDigitsAtATie) {
  const TextCase cases[] = {
      {6.0f, "6"},
      {0.1f, "0.1"},
      {-23.333334f, "-23.333334"},
      {1.01953125f, "1.0195313"},  // halfway between two 8-digit texts: the JSON's upper one
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e-5f, "1e-05"},
      {0.001f, "0.001"},
      {12345678.0f, "12345678"},
      {1e20f, "1e+20"},
      {123456790.0f, "123456790"},  // fixed as long as the exponent form
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(widgets::shortest_round_trip_text(c.value), c.text);
}

// The significant digits of a text: no sign, point, exponent or outer zeros.
std::string significant(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('e')))
    if (c >= '0' && c <= '9') digits += c;
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "";
  return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

// Over floats of every size: the text reads back to the float, and where
// its digits are std::to_chars' it is laid out exactly as to_chars does.
TEST(RoundTripText, ReadsBackAndIsLaidOutAsToChars) {
  std::mt19937 bits(22);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    if (!std::isfinite(value)) continue;
    const std::string text = widgets::shortest_round_trip_text(value);
    float read = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), read);
    ASSERT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << text;
    char shortest[32];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
    const std::string native(shortest, end);
    if (significant(native) == significant(text)) {
      ASSERT_EQ(text, native);
    }
  }
}

}  // namespace
