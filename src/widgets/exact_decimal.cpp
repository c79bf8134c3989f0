// Exact decimal expansion of a float: mantissa * 2^e written out with
// schoolbook arithmetic on base-10^9 limbs (at most about 150 digits).
#include "widgets/exact_decimal.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace widgets {

namespace {

constexpr uint32_t limb_base = 1000000000;
constexpr int max_five_step = 12;  // 5^12 * 10^9 fits in 64 bits
constexpr int max_two_step = 29;   // 2^29 * 10^9 fits in 64 bits

// limbs (least significant first) *= factor, factor < 2^30.
void multiply(std::vector<uint32_t>& limbs, uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : limbs) {
    const uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product % limb_base);
    carry = product / limb_base;
  }
  if (carry > 0) limbs.push_back(static_cast<uint32_t>(carry));
}

uint32_t power(uint32_t base, int exponent) {
  uint32_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

std::string decimal_digits(const std::vector<uint32_t>& limbs) {
  std::string digits = std::to_string(limbs.back());
  char limb_text[16];
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    std::snprintf(limb_text, sizeof limb_text, "%09u", static_cast<unsigned>(limbs[i]));
    digits += limb_text;
  }
  return digits;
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

  std::vector<uint32_t> limbs = {mantissa % limb_base};
  if (mantissa >= limb_base) limbs.push_back(mantissa / limb_base);
  int fraction_digits = 0;
  if (exponent >= 0) {
    for (int left = exponent; left > 0; left -= max_two_step) {
      multiply(limbs, power(2, left < max_two_step ? left : max_two_step));
    }
  } else {
    // m / 2^k = m * 5^k / 10^k
    for (int left = -exponent; left > 0; left -= max_five_step) {
      multiply(limbs, power(5, left < max_five_step ? left : max_five_step));
    }
    fraction_digits = -exponent;
  }
  result.digits = decimal_digits(limbs);
  // Trailing zeros carry no value; dropping them keeps the string short.
  while (fraction_digits > 0 && result.digits.back() == '0') {
    result.digits.pop_back();
    --fraction_digits;
  }
  result.integer_digits = static_cast<int32_t>(result.digits.size()) - fraction_digits;
  return result;
}

}  // namespace widgets
