// The places of the main screen's parts, in pixels: the menu bar across the
// top, and the drawing area around the parameter list's corner.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace control {

// A box for draw_rectangle: corners (x1, y1) and (x2, y2), both included.
struct ScreenRect {
  int16_t x1, y1, x2, y2;
};

constexpr ScreenRect menu_bar = {0, 0, 640, 42};
// The drawing area is everything under the bar but the parameter list's
// corner at the lower right: a band across the screen and one beside the list.
constexpr ScreenRect drawing_band = {0, 43, 640, 195};
constexpr ScreenRect drawing_beside_list = {0, 196, 330, 350};

inline void fill_rect(const ScreenRect& r) {
  platform::draw_rectangle(platform::Shape::filled, r.x1, r.y1, r.x2, r.y2);
}

}  // namespace control
