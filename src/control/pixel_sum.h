// Pixel places the control screens derive from the settings' beam place:
// a sum kept inside 16 bits, so that odd settings cannot overflow it.
#pragma once

#include <cstdint>

namespace control {

// base + offset, saturated to the 16-bit range.
inline int16_t pixel_sum(int16_t base, int16_t offset) {
  const int sum = base + offset;
  if (sum > INT16_MAX) return INT16_MAX;
  if (sum < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(sum);
}

}  // namespace control
