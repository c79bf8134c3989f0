// Reading the text grid back from the picture: the cells keep the last code
// written, so only a cell whose pixels still hold that glyph is read.
#include "platform/shown_text.h"

#include "platform/cp866.h"
#include "platform/glyph_table.h"

namespace platform {

namespace {

// The glyph in the cell's colour on index 0, pixel for pixel.
bool cell_shows_its_glyph(const ScreenState& s, int row, int column) {
  const TextCell& cell = s.cells[row][column];
  const int left = column * cell_width, top = row * cell_height;
  for (int line = 0; line < cell_height; ++line) {
    const uint8_t bits = text_glyphs[cell.code][line];
    for (int dx = 0; dx < cell_width; ++dx) {
      const bool lit = (bits >> (cell_width - 1 - dx)) & 1;
      if (s.pixels[top + line][left + dx] != (lit ? cell.colour : 0)) return false;
    }
  }
  return true;
}

std::string shown_row(const ScreenState& s, int row) {
  std::string cp866_row;
  for (int column = 0; column < text_columns; ++column)
    cp866_row += cell_shows_its_glyph(s, row, column) ? static_cast<char>(s.cells[row][column].code) : ' ';
  cp866_row.erase(cp866_row.find_last_not_of(' ') + 1);
  return utf8_from_screen_codes(cp866_row);
}

}  // namespace

std::string shown_text(const ScreenState& screen) {
  std::string text, blank_rows;
  for (int row = 0; row < text_rows; ++row) {
    const std::string line = shown_row(screen, row);
    if (line.empty()) {
      blank_rows += '\n';
      continue;
    }
    if (!text.empty()) text += '\n';
    text += blank_rows + line;
    blank_rows.clear();
  }
  return text;
}

}  // namespace platform
