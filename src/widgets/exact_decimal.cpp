// Exact decimal expansion of a float: mantissa * 2^e written out with
// schoolbook arithmetic on a digit string (at most about 150 digits).
#include "widgets/exact_decimal.h"

#include <cmath>

namespace widgets {

namespace {

// digits (most significant first) *= factor, factor 2..9.
void multiply(std::string& digits, int factor) {
  int carry = 0;
  for (size_t i = digits.size(); i-- > 0;) {
    const int product = (digits[i] - '0') * factor + carry;
    digits[i] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  while (carry > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
}

}  // namespace

ExactDecimal exact_decimal(float value) {
  ExactDecimal result;
  result.negative = std::signbit(value);
  if (value == 0.0f) return result;

  // |value| = mantissa * 2^exponent with a whole 24-bit mantissa.
  int exponent = 0;
  const float fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<uint32_t>(std::ldexp(fraction, 24));
  exponent -= 24;

  result.digits = std::to_string(mantissa);
  int fraction_digits = 0;
  if (exponent >= 0) {
    for (int i = 0; i < exponent; ++i) multiply(result.digits, 2);
  } else {
    // m / 2^k = m * 5^k / 10^k
    for (int i = 0; i < -exponent; ++i) multiply(result.digits, 5);
    fraction_digits = -exponent;
  }
  // Trailing zeros carry no value; dropping them keeps the string short.
  while (fraction_digits > 0 && result.digits.back() == '0') {
    result.digits.pop_back();
    --fraction_digits;
  }
  result.integer_digits = static_cast<int32_t>(result.digits.size()) - fraction_digits;
  return result;
}

}  // namespace widgets
