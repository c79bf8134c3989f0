// The static beam picture: a three-pixel bar, the supports of its type and
// the dimension line with its "l = ... m" label. One pixel per grid interval,
// so grid index k of the analysis is column beam_x + k here.
#include "drawing/beam_scheme.h"

#include <string>

#include "analysis/beam_problem.h"
#include "platform/screen.h"
#include "widgets/number_text.h"

namespace drawing {
namespace {

constexpr int16_t length_field_width = 4;
constexpr int16_t length_decimals = 1;

// A segment is a move and a line, both end points lit.
void segment(int x1, int y1, int x2, int y2) {
  platform::move_to(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
  platform::line_to(static_cast<int16_t>(x2), static_cast<int16_t>(y2));
}

void circle_in_box(int x1, int y1, int x2, int y2) {
  platform::draw_ellipse(platform::Shape::border, static_cast<int16_t>(x1),
                         static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                         static_cast<int16_t>(y2));
}

// Built-in left end: a three-pixel wall with seven strokes down to the left.
void draw_clamp(int x, int y) {
  for (int d = -1; d <= 1; ++d) segment(x + d, y - 12, x + d, y + 12);
  for (int k = 0; k <= 6; ++k) segment(x, y - 12 + 4 * k, x - 5, y - 7 + 4 * k);
}

// Ground line with five strokes under the vertical link at column e.
void draw_ground(int e, int y) {
  segment(e - 10, y + 14, e + 10, y + 14);
  for (int k = 0; k <= 4; ++k) segment(e - 10 + 5 * k, y + 14, e - 15 + 5 * k, y + 19);
}

// Pinned left end (vertical and horizontal links) and roller right end.
void draw_simple_supports(int x, int right, int y) {
  for (int e : {x, right}) {
    circle_in_box(e - 2, y + 2, e + 2, y + 6);
    circle_in_box(e - 2, y + 10, e + 2, y + 14);
  }
  circle_in_box(x - 12, y + 2, x - 7, y + 6);
  for (int e : {x, right}) segment(e, y + 2, e, y + 10);
  segment(x - 2, y + 4, x - 7, y + 4);
  for (int e : {x, right}) draw_ground(e, y);
  segment(x - 12, y - 6, x - 12, y + 14);
  for (int k = 0; k <= 4; ++k) segment(x - 12, y - 6 + 5 * k, x - 17, y - 1 + 5 * k);
}

void draw_dimension_line(int x, int right, int y) {
  for (int e : {x, right}) segment(e, y + 15, e, y + 40);
  segment(x, y + 35, right, y + 35);
  for (int e : {x, right}) segment(e + 3, y + 32, e - 3, y + 38);
}

// "l = " and a 4-character field, blank unless the length is positive.
std::string length_label(float length_m) {
  std::string field(length_field_width, ' ');
  if (length_m > 0.0f) widgets::format_real_right(field, length_field_width, length_m,
                                                  length_decimals);
  field.resize(length_field_width, ' ');
  return "l = " + field + " m";
}

}  // namespace

void draw_beam_scheme(int16_t beam_x, int16_t beam_y, int16_t grid_intervals, float length_m,
                      int16_t beam_type, int16_t beam_colour, int16_t dimension_colour,
                      int16_t dimension_text_colour) {
  const int x = beam_x, y = beam_y, n = grid_intervals;
  const int right = x + n;
  platform::set_draw_colour(beam_colour);
  for (int d = -1; d <= 1; ++d) segment(x, y + d, right, y + d);
  if (beam_type == analysis::simply_supported) {
    draw_simple_supports(x, right, y);
  } else {
    draw_clamp(x, y);
  }
  platform::set_draw_colour(dimension_colour);
  draw_dimension_line(x, right, y);
  platform::set_text_colour(dimension_text_colour);
  platform::set_text_position(static_cast<int16_t>((y + 35) / platform::cell_height + 1),
                              static_cast<int16_t>((x + n / 2) / platform::cell_width - 3));
  platform::put_text(length_label(length_m));
}

}  // namespace drawing
