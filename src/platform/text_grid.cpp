// The 25 x 80 text grid over the framebuffer: painting whole cells from the
// glyph table, the text position that follows the writing, and the cursor
// state (the cursor itself is drawn by the window over the presented picture).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/glyph_table.h"
#include "platform/screen_memory.h"

namespace platform {

namespace {

bool in_grid(int32_t row, int32_t column) {
  return row >= 1 && row <= text_rows && column >= 1 && column <= text_columns;
}

static_assert(cell_width == 8, "a cell's line is one byte of glyph bits and 8 pixels");
static_assert(std::endian::native == std::endian::little,
              "the first pixel of a line is the lowest byte of its 64-bit mask");

// For each byte of glyph bits, its 8 pixels as bytes: 0xFF where lit, the
// bit 7 pixel first in memory.
constexpr std::array<uint64_t, 256> make_line_masks() {
  std::array<uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned dx = 0; dx < 8; ++dx) {
      if ((bits >> (7 - dx)) & 1) masks[bits] |= uint64_t{0xFF} << (8 * dx);
    }
  }
  return masks;
}
constexpr std::array<uint64_t, 256> line_masks = make_line_masks();

// Glyph bits in the text colour, every other pixel of the cell in index 0;
// a line of the cell is written as one 64-bit word.
void paint_cell(ScreenState& s, int32_t row, int32_t column, uint8_t code) {
  const int32_t left = (column - 1) * cell_width, top = (row - 1) * cell_height;
  const uint64_t colour = s.text_colour * uint64_t{0x0101010101010101};
  for (int32_t line = 0; line < cell_height; ++line) {
    const uint64_t pixels = line_masks[text_glyphs[code][line]] & colour;
    std::memcpy(&s.pixels[top + line][left], &pixels, sizeof pixels);
  }
  s.cells[row - 1][column - 1] = {code, s.text_colour};
}

}  // namespace

void set_text_position(int16_t row, int16_t column) {
  ScreenState& s = screen_memory();
  s.text_row = row;
  s.text_column = column;
}

void put_text(std::string_view text) {
  ScreenState& s = screen_memory();
  int32_t row = s.text_row, column = s.text_column;
  for (char byte : text) {
    const bool visible = in_grid(row, column);
    if (visible) paint_cell(s, row, column, static_cast<uint8_t>(byte));
    // As a console does: after the last column comes the start of the next
    // row. Below the last row, or outside the grid, nothing is painted and
    // nothing scrolls.
    ++column;
    if (visible && column > text_columns) column = 1, ++row;
  }
  row = std::clamp<int32_t>(row, INT16_MIN, INT16_MAX);
  column = std::clamp<int32_t>(column, INT16_MIN, INT16_MAX);
  s.text_row = static_cast<int16_t>(row);
  s.text_column = static_cast<int16_t>(column);
}

bool show_text_cursor(bool visible) {
  ScreenState& s = screen_memory();
  const bool previous = s.cursor_visible;
  s.cursor_visible = visible;
  return previous;
}

int16_t set_text_cursor_shape(int16_t shape) {
  ScreenState& s = screen_memory();
  const int16_t previous = s.cursor_shape;
  s.cursor_shape = shape;
  return previous;
}

}  // namespace platform
