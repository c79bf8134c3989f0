// Conversions to the 16-bit integers the screen calls take, defined for
// every input: out-of-range values stop at the nearest end of the range.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

constexpr int16_t saturate_int16(int64_t value) {
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(value);
}

// Truncated toward zero and saturated; a value that is not a number gives
// if_nan.
inline int16_t truncate_to_int16(long double value, int16_t if_nan) {
  if (std::isnan(value)) return if_nan;
  if (value <= -32768.0L) return INT16_MIN;
  if (value >= 32767.0L) return INT16_MAX;
  return static_cast<int16_t>(value);
}

}  // namespace platform
