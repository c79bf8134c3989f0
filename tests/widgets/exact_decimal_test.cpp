// The exact decimal expansion behind format_real, against the C library's
// printf, which prints the exact binary value when given enough places.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "widgets/exact_decimal.h"

namespace {

// The digits and point place printf gives for |value| with 160 decimals.
widgets::ExactDecimal printf_expansion(float value) {
  // The largest float has 39 digits before the point; with the point, 160 decimals and the closing
  // zero that is 201 characters.
  char buffer[400];
  // The smallest float, 2^-149, has 149 decimals, so 160 places print every float without
  // rounding.
  std::snprintf(buffer, sizeof buffer, "%.160f", static_cast<double>(std::fabs(value)));
  std::string text = buffer;
  const size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  auto integer_digits = static_cast<int32_t>(point);
  // Each leading zero dropped moves the point one place left. 12.25 keeps "1225" with 2 integer
  // digits; 0.05 starts as "005" with 1 and ends as "5..." with -1, that is 0.5 x 10^-1.
  while (!digits.empty() && digits.front() == '0') {
    digits.erase(0, 1);
    --integer_digits;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  widgets::ExactDecimal expected;
  expected.negative = std::signbit(value);
  expected.digits = digits;
  expected.integer_digits = digits.empty() ? 0 : integer_digits;
  return expected;
}

TEST(ExactDecimal, MatchesTheExactBinaryValue) {
  std::vector<float> values = {0.05f, 12.25f, 99.96f, -0.0f, 1.0f, 100.0f, 1e-30f,
                               FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, 16777217.0f};
  std::mt19937 random(20261223);
  // Infinities and NaNs have no decimal expansion; they are passed over without counting, so the
  // list still reaches 3000.
  while (values.size() < 3000) {
    const uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (float value : values) {
    widgets::ExactDecimal got = widgets::exact_decimal(value);
    while (!got.digits.empty() && got.digits.back() == '0') got.digits.pop_back();  // 100 = 1 x 10^2
    const widgets::ExactDecimal expected = printf_expansion(value);
    ASSERT_EQ(got.digits, expected.digits) << value;
    ASSERT_EQ(got.negative, expected.negative) << value;
    // Zero has no digits left, so its point place means nothing and is not compared. Its sign was
    // already checked above: -0.0f must come back negative.
    if (!got.digits.empty()) {
      ASSERT_EQ(got.integer_digits, expected.integer_digits) << value;
    }
  }
}

}  // namespace
