// The exact decimal value of a 32-bit real, digit for digit. Every finite
// float is a short binary fraction, so its decimal expansion ends.
#pragma once

#include <cstdint>
#include <string>

namespace widgets {

struct ExactDecimal {
  bool negative = false;
  std::string digits;       // '0'..'9', no leading zero; empty for zero
  int32_t integer_digits = 0;  // digits before the point (negative: leading zeros after it)
};

// value must be finite. Used by format_real_right.
ExactDecimal exact_decimal(float value);

}  // namespace widgets
