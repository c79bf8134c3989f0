// Positioned text and framed boxes on the text grid. Each leaves the text
// and draw colours as it found them.
#pragma once

#include <cstdint>
#include <string_view>

namespace widgets {

constexpr char end_mark = '#';

// Length of the part before the first "#": position of the "#" minus 1, or -1
// when the text holds none (no visible part).
int16_t visible_length(std::string_view text);

// Writes the whole text at (row, column) in colour (negative: the current
// text colour); leaves the text cursor hidden.
void put_text_at(int16_t row, int16_t column, std::string_view text, int16_t colour);
// (thickness + step - 1) / step outlines, each inset by step from the last.
void draw_nested_rectangles(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t step,
                            int16_t thickness, int16_t colour);
// (lines + 2) / 2 outlines through the four border cells.
void draw_cell_frame(int16_t top_row, int16_t left_column, int16_t bottom_row,
                     int16_t right_column, int16_t lines, int16_t colour);
// A cell frame with the visible parts of title and footer centred in its top
// and bottom rows.
void draw_titled_box(int16_t top_row, int16_t left_column, int16_t bottom_row,
                     int16_t right_column, int16_t colour, int16_t lines, std::string_view title,
                     std::string_view footer);

}  // namespace widgets
