// The loads drawn onto the beam scheme: a row of small arrows, one large
// arrow, and a half circle with a head. Each points by the sign of its load;
// its label shows the absolute value in a 3-character field.
#include "drawing/load_symbols.h"

#include <string>

#include "platform/screen.h"
#include "widgets/number_text.h"

namespace drawing {
namespace {

constexpr int16_t value_field_width = 3;
constexpr int field_overflow = 1000;  // from here on the field is all "*"
constexpr int arrow_spacing = 5;      // pixels between the distributed load's arrows

void segment(int x1, int y1, int x2, int y2) {
  platform::move_to(static_cast<int16_t>(x1), static_cast<int16_t>(y1));
  platform::line_to(static_cast<int16_t>(x2), static_cast<int16_t>(y2));
}

// |value| right-aligned in 3 characters; in int so that -32768 has a magnitude.
std::string value_field(int16_t value) {
  const int magnitude = value < 0 ? -static_cast<int>(value) : value;
  if (magnitude >= field_overflow) return std::string(value_field_width, '*');
  std::string field(value_field_width, ' ');
  widgets::format_integer_right(field, value_field_width, static_cast<int16_t>(magnitude));
  field.resize(value_field_width, ' ');
  return field;
}

void put_label(int row, int column, const std::string& text, int16_t text_colour) {
  platform::set_text_colour(text_colour);
  platform::set_text_position(static_cast<int16_t>(row), static_cast<int16_t>(column));
  platform::put_text(text);
}

}  // namespace

void draw_distributed_load(int16_t start_x, int16_t end_x, int16_t beam_y, int16_t load_kn_per_m,
                           int16_t colour, int16_t text_colour) {
  const int a = start_x, b = end_x, y = beam_y;
  const int s = load_kn_per_m < 0 ? -1 : 1;
  platform::set_draw_colour(colour);
  const int arrows = (b - a) / arrow_spacing + 1;
  for (int k = 0; k < arrows; ++k) {
    const int x = a + arrow_spacing * k;
    segment(x, y - 10 * s, x, y);
    segment(x - 2, y - 4 * s, x, y);
    segment(x + 2, y - 4 * s, x, y);
  }
  put_label((y - 10) / platform::cell_height, ((a + b) / 2) / platform::cell_width,
            "q = " + value_field(load_kn_per_m) + " kH/m",
            text_colour);
}

void draw_force(int16_t x, int16_t beam_y, int16_t force_kn, int16_t colour, int16_t text_colour) {
  const int y = beam_y;
  const int s = force_kn < 0 ? -1 : 1;
  platform::set_draw_colour(colour);
  for (int d = -1; d <= 1; ++d) segment(x + d, y - 30 * s, x + d, y);
  segment(x - 3, y - 8 * s, x, y);
  segment(x - 4, y - 8 * s, x - 1, y);
  segment(x + 3, y - 8 * s, x, y);
  segment(x + 4, y - 8 * s, x + 1, y);
  put_label((y - 30) / platform::cell_height, x / platform::cell_width - 4,
            "P = " + value_field(force_kn) + " kH", text_colour);
}

void draw_moment(int16_t x, int16_t beam_y, int16_t moment_knm, int16_t colour,
                 int16_t text_colour) {
  const int y = beam_y;
  const int s = moment_knm > 0 ? 1 : -1;
  platform::set_draw_colour(colour);
  // The right half of the circle, from its bottom point up to its top point.
  for (int r : {11, 12}) {
    platform::draw_arc(static_cast<int16_t>(x + r), static_cast<int16_t>(y + r),
                       static_cast<int16_t>(x - r), static_cast<int16_t>(y - r), x,
                       static_cast<int16_t>(y + r), x, static_cast<int16_t>(y - r));
  }
  // The head at the arc's upper end for a positive moment, lower end otherwise.
  segment(x, y - 13 * s, x + 9, y - 13 * s);
  segment(x, y - 12 * s, x + 9, y - 12 * s);
  segment(x, y - 10 * s, x + 2, y - 7 * s);
  segment(x + 1, y - 10 * s, x + 3, y - 7 * s);
  put_label((y + 10) / platform::cell_height + 2, (x + 10) / platform::cell_width + 3,
            "m = " + value_field(moment_knm) + " kH*m",
            text_colour);
}

}  // namespace drawing
