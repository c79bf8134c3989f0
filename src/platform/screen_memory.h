// Inside the platform only: the writable screen and the one clipped pixel
// write that every primitive and text painter goes through.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace platform {

// The one screen, writable.
ScreenState& screen_memory();

// Colour index as a 16-colour display keeps it.
constexpr uint8_t colour_index(int32_t colour) { return static_cast<uint8_t>(colour & 0x0F); }

// Sets one pixel when it lies on the screen; anything else is ignored.
inline void plot_pixel(ScreenState& s, int32_t x, int32_t y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return;
  s.pixels[y][x] = colour;
}

}  // namespace platform
