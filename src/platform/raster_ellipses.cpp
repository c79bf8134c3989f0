// Ellipses and elliptic arcs inscribed in a box, in the draw colour.
// A pixel belongs to the ellipse when its centre lies inside the ellipse
// inscribed in the box's pixel area, or when it is the middle of a column or
// row that would otherwise stay empty (flat and tall boxes); the border is
// the inside pixels with a neighbour outside, so the shape touches all four
// sides of its box.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/screen_memory.h"

namespace platform {

namespace {

// The ellipse inscribed in pixels left..right x top..bottom, in continuous
// coordinates where pixel (x, y) covers [x, x+1) x [y, y+1).
// middle_u / middle_v: the scaled offset of the pixel centres nearest the
// centre (0 when an odd count of pixels has one on the centre line).
struct Ellipse {
  double centre_x, centre_y, radius_x, radius_y;
  double middle_u, middle_v;
};

Ellipse inscribed(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2) + 1.0;
  const double top = std::min(y1, y2), bottom = std::max(y1, y2) + 1.0;
  const double radius_x = (right - left) / 2, radius_y = (bottom - top) / 2;
  const bool even_width = (std::max(x1, x2) - std::min(x1, x2)) % 2 == 1;
  const bool even_height = (std::max(y1, y2) - std::min(y1, y2)) % 2 == 1;
  return {(left + right) / 2, (top + bottom) / 2, radius_x, radius_y,
          even_width ? 0.5 / radius_x : 0.0, even_height ? 0.5 / radius_y : 0.0};
}

bool inside(const Ellipse& ellipse, int32_t x, int32_t y) {
  const double u = (x + 0.5 - ellipse.centre_x) / ellipse.radius_x;
  const double v = (y + 0.5 - ellipse.centre_y) / ellipse.radius_y;
  if (u * u + v * v <= 1.0) return true;
  // A column (row) of the box whose centre test lights nothing keeps its
  // middle pixels, so a thin ellipse still reaches the ends of its box.
  return (std::abs(u) < 1.0 && std::abs(v) <= ellipse.middle_v) ||
         (std::abs(v) < 1.0 && std::abs(u) <= ellipse.middle_u);
}

// The inside test of columns left - 1 .. right + 1 of three rows, the one
// being drawn in the middle, moved down a row at a time: each pixel is
// tested once, not once for itself and once for each neighbour.
struct InsideRows {
  int32_t left = 0;
  std::vector<uint8_t> above, row, below;
};

void test_row(const Ellipse& ellipse, int32_t y, int32_t left, std::vector<uint8_t>& out) {
  for (size_t i = 0; i < out.size(); ++i) out[i] = inside(ellipse, left - 1 + int32_t(i), y);
}

InsideRows first_rows(const Ellipse& ellipse, int32_t left, int32_t right, int32_t top) {
  const size_t width = size_t(right - left) + 3;
  InsideRows rows{left, std::vector<uint8_t>(width), std::vector<uint8_t>(width),
                  std::vector<uint8_t>(width)};
  test_row(ellipse, top - 1, left, rows.above);
  test_row(ellipse, top, left, rows.row);
  test_row(ellipse, top + 1, left, rows.below);
  return rows;
}

void next_row(const Ellipse& ellipse, InsideRows& rows, int32_t y) {
  std::swap(rows.above, rows.row);
  std::swap(rows.row, rows.below);
  test_row(ellipse, y + 1, rows.left, rows.below);
}

// The border: inside pixels with a neighbour outside.
bool on_border(const InsideRows& rows, int32_t x) {
  const size_t i = size_t(x - rows.left) + 1;
  return rows.row[i] && (!rows.row[i - 1] || !rows.row[i + 1] || !rows.above[i] || !rows.below[i]);
}

// Angle of a point seen from the centre, counter-clockwise on the screen
// (y grows downwards), in [0, 2 pi).
double screen_angle(const Ellipse& ellipse, double px, double py) {
  const double a = std::atan2(ellipse.centre_y - py, px - ellipse.centre_x);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Counter-clockwise turn from angle `from` to angle `to`, in [0, 2 pi).
double turn(double from, double to) {
  const double t = to - from;
  return t < 0 ? t + 2 * std::numbers::pi : t;
}

// The screen rows and columns of the box; nothing outside them is visited.
struct Span {
  int32_t left, top, right, bottom;
};

Span visible_part(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {std::max<int32_t>(std::min(x1, x2), 0), std::max<int32_t>(std::min(y1, y2), 0),
          std::min<int32_t>(std::max(x1, x2), screen_width - 1),
          std::min<int32_t>(std::max(y1, y2), screen_height - 1)};
}

}  // namespace

void draw_ellipse(Shape shape, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (shape != Shape::border && shape != Shape::filled) return;
  ScreenState& s = screen_memory();
  const Ellipse ellipse = inscribed(x1, y1, x2, y2);
  const Span box = visible_part(x1, y1, x2, y2);
  if (box.left > box.right || box.top > box.bottom) return;
  InsideRows rows = first_rows(ellipse, box.left, box.right, box.top);
  for (int32_t y = box.top; y <= box.bottom; next_row(ellipse, rows, ++y)) {
    for (int32_t x = box.left; x <= box.right; ++x) {
      const bool lit =
          shape == Shape::filled ? rows.row[size_t(x - box.left) + 1] != 0 : on_border(rows, x);
      if (lit) s.pixels[y][x] = s.draw_colour;
    }
  }
}

void draw_arc(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
              int16_t x4, int16_t y4) {
  ScreenState& s = screen_memory();
  const Ellipse ellipse = inscribed(x1, y1, x2, y2);
  // Rays aim at pixel centres; equal rays give the whole ellipse.
  const double start = screen_angle(ellipse, x3 + 0.5, y3 + 0.5);
  double sweep = turn(start, screen_angle(ellipse, x4 + 0.5, y4 + 0.5));
  if (sweep == 0) sweep = 2 * std::numbers::pi;
  const Span box = visible_part(x1, y1, x2, y2);
  if (box.left > box.right || box.top > box.bottom) return;
  InsideRows rows = first_rows(ellipse, box.left, box.right, box.top);
  for (int32_t y = box.top; y <= box.bottom; next_row(ellipse, rows, ++y)) {
    for (int32_t x = box.left; x <= box.right; ++x) {
      if (!on_border(rows, x)) continue;
      if (turn(start, screen_angle(ellipse, x + 0.5, y + 0.5)) <= sweep)
        s.pixels[y][x] = s.draw_colour;
    }
  }
}

}  // namespace platform
