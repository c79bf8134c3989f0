// The cursor block both display backends draw: its scan lines, the cell it
// stands in, and the cases that show nothing.
#include "platform/display_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorBlock, ScanLinesOfItsCellOrNothing) {
  const struct {
    bool visible, phase_on;
    int shape, row, column;
    bool shown;
    platform::CursorBlock block;
  } cases[] = {
      {true, true, 7, 1, 1, true, {0, 0, 8, 8}},          // the editor's block
      {true, true, 0, 25, 80, true, {632, 336, 8, 1}},    // one line, in the last cell
      {true, true, 40, 3, 2, true, {8, 28, 8, 14}},       // at most the cell's height
      {true, true, -1, 3, 2, false, {}},
      {false, true, 7, 3, 2, false, {}},
      {true, false, 7, 3, 2, false, {}},                  // the blink's off phase
      {true, true, 7, 0, 2, false, {}},
      {true, true, 7, 26, 2, false, {}},
      {true, true, 7, 3, 0, false, {}},
      {true, true, 7, 3, 81, false, {}},
  };
  for (const auto& c : cases) {
    platform::CursorBlock block;
    ASSERT_EQ(platform::cursor_block(c.visible, c.phase_on, c.shape, c.row, c.column, block),
              c.shown)
        << "shape " << c.shape << " at " << c.row << ", " << c.column;
    if (!c.shown) continue;
    EXPECT_EQ(block.x, c.block.x);
    EXPECT_EQ(block.y, c.block.y);
    EXPECT_EQ(block.width, c.block.width);
    EXPECT_EQ(block.height, c.block.height) << "shape " << c.shape;
  }
}

}  // namespace
