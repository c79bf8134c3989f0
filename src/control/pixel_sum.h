// Pixel places the control screens derive from the settings' beam place:
// a sum kept inside 16 bits, so that odd settings cannot overflow it.
#pragma once

#include <cstdint>

#include "platform/saturate.h"

namespace control {

// base + offset, saturated to the 16-bit range.
inline int16_t pixel_sum(int16_t base, int16_t offset) {
  return platform::saturate_int16(int32_t{base} + offset);
}

}  // namespace control
