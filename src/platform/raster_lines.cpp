// Points, lines and rectangles on the framebuffer in the draw colour.
// Every write is clipped to the screen, so any int16 coordinates are safe.
#include <algorithm>
#include <cstdlib>

#include "platform/screen_memory.h"

namespace platform {

namespace {

void fill_box(ScreenState& s, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  left = std::max<int32_t>(left, 0);
  top = std::max<int32_t>(top, 0);
  right = std::min<int32_t>(right, screen_width - 1);
  bottom = std::min<int32_t>(bottom, screen_height - 1);
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) s.pixels[y][x] = s.draw_colour;
  }
}

// Bresenham from (x0, y0) to (x1, y1), both ends lit. Each pixel is clipped
// on its own, so a line that leaves the screen keeps its exact pixels where it
// is visible; int16 ends bound the walk at 65536 steps.
void draw_line(ScreenState& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // A vertical or horizontal line lights every pixel between its ends, as
  // the walk would: it is clipped once and filled instead.
  if (x0 == x1 || y0 == y1) {
    return fill_box(s, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  }
  const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int32_t step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
  int32_t error = dx - dy;
  int32_t x = x0, y = y0;
  const uint8_t colour = s.draw_colour;
  for (;;) {
    plot_pixel(s, x, y, colour);
    if (x == x1 && y == y1) return;
    const int32_t twice = 2 * error;
    if (twice > -dy) error -= dy, x += step_x;
    if (twice < dx) error += dx, y += step_y;
  }
}

}  // namespace

void move_to(int16_t x, int16_t y) {
  ScreenState& s = screen_memory();
  s.current_x = x;
  s.current_y = y;
}

void line_to(int16_t x, int16_t y) {
  ScreenState& s = screen_memory();
  draw_line(s, s.current_x, s.current_y, x, y);
  s.current_x = x;
  s.current_y = y;
}

void set_pixel(int16_t x, int16_t y) {
  ScreenState& s = screen_memory();
  plot_pixel(s, x, y, s.draw_colour);
}

void draw_rectangle(Shape shape, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  ScreenState& s = screen_memory();
  const int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (shape == Shape::filled) {
    fill_box(s, left, top, right, bottom);
  } else if (shape == Shape::border) {
    fill_box(s, left, top, right, top);
    fill_box(s, left, bottom, right, bottom);
    fill_box(s, left, top, left, bottom);
    fill_box(s, right, top, right, bottom);
  }
}

}  // namespace platform
