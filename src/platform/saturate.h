// Conversions to the 16-bit integers the screen calls take, defined for
// every input: out-of-range values stop at the nearest end of the range.
#pragma once

#include <cstdint>

namespace platform {

constexpr int16_t saturate_int16(int64_t value) {
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(value);
}

// Truncated toward zero and saturated; a value that is not a number gives
// if_nan. Real is float, long double or the analysis's emulated extended real.
template <class Real>
int16_t truncate_to_int16(Real value, int16_t if_nan) {
  if (!(value == value)) return if_nan;
  if (value <= Real(-32768.0L)) return INT16_MIN;
  if (value >= Real(32767.0L)) return INT16_MAX;
  return static_cast<int16_t>(value);
}

}  // namespace platform
