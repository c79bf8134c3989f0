// One internal-force diagram: title letter, base line, one curve pixel per
// grid point with hatching ordinates, and value labels with their ordinates
// at the special points. Which points get a label, and with what number, the
// analysis decides; `vergo analyze` prints the same decisions.
#include "drawing/diagram_plotter.h"

#include <cmath>
#include <string>

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/saturate.h"
#include "widgets/diagram_label_text.h"

namespace drawing {
namespace {

constexpr int scale_pixels = 50;  // the largest magnitude lies this far from the base
constexpr std::string_view title_font = "t'tms rmn'h40w24b";
constexpr std::string_view label_font = "t'tms rmn'h8w6b";
constexpr size_t font_options_width = 20;
constexpr int title_dx = -35, title_dy = -10;
constexpr int label_char_width = 5;  // per character, for right-aligned labels

void select_padded_font(std::string_view options) {
  std::string padded(options);
  padded.resize(font_options_width, ' ');
  platform::select_font(padded);
}

// Pixel row of a value: base_y - value * 50 / max, truncated. A diagram that
// is zero throughout has no scale and lies on its base line.
// Worked in the analysis's extended precision, like the values themselves.
int16_t value_row(int16_t base_y, analysis::xreal value, float max_magnitude) {
  if (!(max_magnitude > 0.0f)) return base_y;
  const analysis::xreal row =
      analysis::xreal(base_y) - value * scale_pixels / analysis::xreal(max_magnitude);
  return platform::truncate_to_int16(row, base_y);
}

void vertical(int x, int16_t y1, int16_t y2) {
  platform::move_to(static_cast<int16_t>(x), y1);
  platform::line_to(static_cast<int16_t>(x), y2);
}

float largest_magnitude(const float* values, int16_t point_count) {
  if (point_count < 1) return 0.0f;
  float largest = std::fabs(values[0]);
  for (int i = 1; i <= point_count; ++i) {
    if (std::fabs(values[i - 1]) > largest) largest = std::fabs(values[i - 1]);
  }
  return largest;
}

void draw_curve(const float* values, int16_t origin_x, int16_t base_y, int16_t point_count,
                float max_magnitude, const DiagramStyle& style) {
  const bool hatched = max_magnitude > 0.0f;  // no hatching of an all-zero diagram
  int16_t counter = 0;
  for (int i = 1; i <= point_count; ++i) {
    const int16_t y = value_row(base_y, values[i - 1], max_magnitude);
    ++counter;
    if (counter == style.hatch_step) {
      if (hatched) {
        platform::set_draw_colour(style.hatch_colour);
        vertical(origin_x + i, base_y, y);
      }
      counter = 0;
    }
    platform::set_draw_colour(style.curve_colour);
    platform::set_pixel(static_cast<int16_t>(origin_x + i), y);
  }
}

// An ordinary label ends at its ordinate; the one right of a jump starts there.
void draw_label(const analysis::DiagramLabel& label, int16_t origin_x, int16_t base_y,
                float max_magnitude, const DiagramStyle& style) {
  const int column = origin_x + label.index;
  const int16_t y = value_row(base_y, label.value, max_magnitude);
  platform::set_draw_colour(style.curve_colour);
  vertical(column, base_y, y);
  const int side = label.value >= analysis::xreal(0.0f) ? 1 : -1;
  const int factor = label.right_aligned ? 1 : 0;
  const std::string text = widgets::diagram_label_text(label.shown);
  const int length = static_cast<int>(text.size());
  platform::set_draw_colour(style.label_colour);
  platform::move_to(static_cast<int16_t>(column - label_char_width * length * factor),
                    static_cast<int16_t>(y - 7 * side - 5));
  platform::put_font_text(text);
}

}  // namespace

void plot_diagram(const float* values, int16_t point_count,
                  const std::vector<analysis::DiagramLabel>& labels, bool flat,
                  int16_t origin_x, int16_t base_y, std::string_view title,
                  const DiagramStyle& style) {
  platform::set_draw_colour(style.title_colour);
  platform::move_to(static_cast<int16_t>(origin_x + title_dx),
                    static_cast<int16_t>(base_y + title_dy));
  select_padded_font(title_font);
  platform::put_font_text(title.substr(0, 1));

  platform::set_draw_colour(style.axis_colour);
  platform::move_to(origin_x, base_y);
  platform::line_to(static_cast<int16_t>(origin_x + point_count), base_y);

  // No scale: every value lies on the base line, as in an all-zero diagram.
  const float max_magnitude = flat ? 0.0f : largest_magnitude(values, point_count);
  draw_curve(values, origin_x, base_y, point_count, max_magnitude, style);

  select_padded_font(label_font);
  if (flat) return;
  for (const analysis::DiagramLabel& label : labels) {
    draw_label(label, origin_x, base_y, max_magnitude, style);
  }
}

}  // namespace drawing
