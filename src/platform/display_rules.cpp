// The cursor's block, computed alike for every backend (the window module
// builds this file in too).
#include "platform/display_rules.h"

#include <algorithm>

#include "platform/screen.h"

namespace platform {

bool text_cell(int row, int column, CursorBlock& cell) {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) return false;
  cell = {(column - 1) * cell_width, (row - 1) * cell_height, cell_width, cell_height};
  return true;
}

bool cursor_block(bool visible, bool phase_on, int shape, int row, int column,
                  CursorBlock& block) {
  if (!visible || !phase_on || shape < 0 || !text_cell(row, column, block)) return false;
  block.height = std::min<int>(shape, cell_height - 1) + 1;
  return true;
}

}  // namespace platform
