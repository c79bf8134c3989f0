// Positioned text and frames on the text grid. Every operation here puts back
// the text and draw colours it found, so callers can mix them freely.
#include "widgets/text_boxes.h"

#include "platform/screen.h"
#include "platform/saturate.h"

namespace widgets {

namespace {

// Pixel coordinates worked in 32 bits, kept within what the screen calls take.
int16_t to_coordinate(int32_t value) { return platform::saturate_int16(value); }

// The visible part of a title or footer, centred in a box w cells wide.
void put_centred(int16_t row, int16_t left_column, int32_t w, std::string_view text,
                 int16_t colour) {
  // Zero or less covers both a text with no "#" (-1) and one that begins with it (0), so an empty
  // title or footer draws nothing.
  const int16_t n = visible_length(text);
  if (n <= 0) return;
  // An odd remainder goes to the right: 5 characters in 20 cells give offset 7, leaving 7 cells
  // before and 8 after. A text wider than the box gives a negative offset and starts left of it.
  const int32_t offset = (w - n) / 2;
  // The "#" and what follows are cut here because put_text_at writes all it is given.
  put_text_at(row, to_coordinate(left_column + offset), text.substr(0, static_cast<size_t>(n)),
              colour);
}

}  // namespace

int16_t visible_length(std::string_view text) {
  const size_t mark = text.find(end_mark);
  // A mark too far along for the 16-bit result counts as no mark. "ab#c" gives 2.
  if (mark == std::string_view::npos || mark > static_cast<size_t>(INT16_MAX)) return -1;
  return static_cast<int16_t>(mark);
}

void put_text_at(int16_t row, int16_t column, std::string_view text, int16_t colour) {
  // Read before any change, so that the last line can put it back even when colour is negative and
  // nothing was set.
  const int16_t found_colour = platform::get_text_colour();
  platform::show_text_cursor(false);
  if (colour >= 0) platform::set_text_colour(colour);
  platform::set_text_position(row, column);
  platform::put_text(text);
  platform::set_text_colour(found_colour);
}

void draw_nested_rectangles(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t step,
                            int16_t thickness, int16_t colour) {
  // step is the divisor below, so zero has to leave before the division, and before the draw
  // colour is touched.
  if (step <= 0) return;
  const int16_t found_colour = platform::get_draw_colour();
  platform::set_draw_colour(colour);
  // Division rounded up: thickness 3 with step 2 gives (3 + 2 - 1) / 2 = 2 outlines, at insets 0
  // and 2; thickness 0 gives none.
  const int32_t outlines = (int32_t{thickness} + step - 1) / step;
  for (int32_t k = 0; k < outlines; ++k) {
    const int32_t d = k * step;
    const int16_t left = to_coordinate(x1 + d), top = to_coordinate(y1 + d);
    const int16_t right = to_coordinate(x2 - d), bottom = to_coordinate(y2 - d);
    // Each line_to goes on from where the last one ended, so the four sides must stay in this
    // order to close the outline.
    platform::move_to(left, top);
    platform::line_to(right, top);
    platform::line_to(right, bottom);
    platform::line_to(left, bottom);
    platform::line_to(left, top);
  }
  platform::set_draw_colour(found_colour);
}

void draw_cell_frame(int16_t top_row, int16_t left_column, int16_t bottom_row,
                     int16_t right_column, int16_t lines, int16_t colour) {
  constexpr int16_t outline_step = 2;
  // For rows 1 to 25 and columns 1 to 80 the outermost outline runs from (3, 6) to (638, 345).
  draw_nested_rectangles(to_coordinate(8 * int32_t{left_column} - 5),
                         to_coordinate(14 * int32_t{top_row} - 8),
                         to_coordinate(8 * int32_t{right_column} - 2),
                         to_coordinate(14 * int32_t{bottom_row} - 5), outline_step,
                         to_coordinate(int32_t{lines} + 1), colour);
}

void draw_titled_box(int16_t top_row, int16_t left_column, int16_t bottom_row,
                     int16_t right_column, int16_t colour, int16_t lines, std::string_view title,
                     std::string_view footer) {
  // The frame comes first because title and footer lie in its border rows and are to be written
  // over its lines.
  draw_cell_frame(top_row, left_column, bottom_row, right_column, lines, colour);
  // Both border columns count: columns 10 to 19 make a width of 10.
  const int32_t w = int32_t{right_column} - left_column + 1;
  put_centred(top_row, left_column, w, title, colour);
  put_centred(bottom_row, left_column, w, footer, colour);
}

}  // namespace widgets
