// Small readers of the headless screen for the drawing tests: pixels, runs
// of pixels, and the text a row of cells holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/session.h"

namespace probe {

inline int pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height) return -1;
  return platform::screen().pixels[y][x];
}

// True when every pixel of the column x from y1 to y2 (either order) has the colour.
inline bool column_is(int x, int y1, int y2, int colour) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) {
    if (pixel(x, y) != colour) return false;
  }
  return true;
}

inline bool row_is(int y, int x1, int x2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  for (int x = x1; x <= x2; ++x) {
    if (pixel(x, y) != colour) return false;
  }
  return true;
}

// How many pixels of the box (corners included) have the colour.
inline int count_in_box(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += pixel(x, y) == colour;
  }
  return count;
}

// The codes of `length` cells of a text row from a column (1-based).
inline std::string cells(int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += static_cast<char>(platform::screen().cells[row - 1][c - 1].code);
  }
  return text;
}

inline int cell_colour(int row, int column) {
  return platform::screen().cells[row - 1][column - 1].colour;
}

// A key script for start_headless_session, in the script language.
inline std::vector<platform::ScriptStep> keys(const std::string& script) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  platform::parse_key_script(script, steps, error);
  return steps;
}

// Screenshots for a person to look at, in the build tree.
inline std::string shot_path(const std::string& name) {
  return std::string(VERGO_BINARY_DIR) + "/screenshots/" + name;
}

}  // namespace probe
