// put_text on the headless screen: whole cells, the recorded code and colour,
// the position left after the text, wrapping and clipping, and the glyphs
// the program relies on (the fill mark, the arrows, the double frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

using platform::screen;

int lit_in_cell(int row, int column, uint8_t colour) {
  int n = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) n += screen().pixels[(row - 1) * 14 + y][(column - 1) * 8 + x] == colour;
  }
  return n;
}

class TextGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
  }
  // Writes one character into cell (1, 1) and returns its 14 rows as bits.
  static std::vector<uint8_t> glyph(uint8_t code) {
    platform::set_text_colour(15);
    platform::set_text_position(1, 1);
    platform::put_text(std::string(1, static_cast<char>(code)));
    std::vector<uint8_t> rows;
    for (int y = 0; y < 14; ++y) {
      uint8_t bits = 0;
      for (int x = 0; x < 8; ++x) bits = static_cast<uint8_t>(bits << 1 | (screen().pixels[y][x] == 15));
      rows.push_back(bits);
    }
    return rows;
  }
};

TEST_F(TextGrid, CellsArePaintedWholeAndRecorded) {
  platform::set_draw_colour(5);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, 639, 349);
  platform::set_text_colour(0x1E);  // low four bits: 14
  platform::set_text_position(3, 10);
  platform::put_text(platform::cp866("Ж1 "));
  for (int column = 10; column <= 12; ++column) {
    EXPECT_EQ(lit_in_cell(3, column, 14) + lit_in_cell(3, column, 0), 8 * 14) << column;
  }
  EXPECT_GT(lit_in_cell(3, 10, 14), 10);
  EXPECT_EQ(lit_in_cell(3, 12, 14), 0);  // a blank is index 0 all over
  EXPECT_EQ(lit_in_cell(3, 13, 5), 8 * 14);  // the next cell is untouched
  EXPECT_EQ(screen().cells[2][9].code, 0x86);  // Ж
  EXPECT_EQ(screen().cells[2][9].colour, 14);
  EXPECT_EQ(screen().cells[2][10].code, '1');
  EXPECT_EQ(screen().text_row, 3);
  EXPECT_EQ(screen().text_column, 13);
}

TEST_F(TextGrid, TextWrapsAtTheLastColumnAndIsClippedBelowTheLastRow) {
  platform::set_text_position(24, 79);
  platform::put_text("abc");
  EXPECT_EQ(screen().cells[23][78].code, 'a');
  EXPECT_EQ(screen().cells[23][79].code, 'b');
  EXPECT_EQ(screen().cells[24][0].code, 'c');
  EXPECT_EQ(screen().text_row, 25);
  EXPECT_EQ(screen().text_column, 2);
  platform::set_text_position(25, 80);
  platform::put_text("xyz");  // only x has a cell
  EXPECT_EQ(screen().cells[24][79].code, 'x');
  EXPECT_EQ(screen().text_row, 26);
  // Positions outside the grid paint nothing, wherever they are.
  platform::set_text_position(0, 5);
  platform::put_text("q");
  platform::set_text_position(5, -2);
  platform::put_text("qqqw");  // columns -2..0 are off the grid, w lands in column 1
  platform::set_text_position(32767, 32767);
  platform::put_text("q");
  for (const auto& row : screen().cells) {
    for (const auto& cell : row) EXPECT_NE(cell.code, 'q');
  }
  EXPECT_EQ(screen().cells[4][0].code, 'w');
}

TEST_F(TextGrid, ClearScreenBlanksPixelsAndCells) {
  platform::set_text_position(1, 1);
  platform::put_text("x");
  platform::clear_screen();
  EXPECT_EQ(screen().cells[0][0].code, ' ');
  EXPECT_EQ(lit_in_cell(1, 1, 0), 8 * 14);
}

TEST_F(TextGrid, FillMarkIsALightShade) {
  const auto rows = glyph(176);
  for (uint8_t bits : rows) EXPECT_EQ(std::popcount(bits), 2);
  // Alternate rows are offset so the dots do not form columns.
  EXPECT_NE(rows[0], rows[1]);
  EXPECT_EQ(rows[0], rows[2]);
}

// Separate runs of lit pixels in one row of bits.
int runs(uint8_t bits) { return std::popcount(static_cast<uint8_t>(bits & ~(bits >> 1))); }

TEST_F(TextGrid, DoubleFramesHaveTwoLines) {
  int full_rows = 0;
  for (uint8_t bits : glyph(205)) full_rows += bits == 0xFF;  // double horizontal
  EXPECT_EQ(full_rows, 2);
  uint8_t every_row = 0xFF;
  for (uint8_t bits : glyph(186)) every_row &= bits;  // double vertical
  EXPECT_EQ(runs(every_row), 2);
}

// Every character that joins double lines shows them double: a row with two
// separate runs (double vertical) or two long rows with a gap (double horizontal).
TEST_F(TextGrid, EveryDoubleLineBoxCharacterIsDrawnDouble) {
  for (int code = 0; code < 256; ++code) {
    const char32_t c = platform::unicode_from_cp866(static_cast<uint8_t>(code));
    if (c < 0x2550 || c > 0x256C) continue;
    const auto rows = glyph(static_cast<uint8_t>(code));
    bool double_line = false;
    for (size_t r = 0; r < rows.size(); ++r) {
      double_line |= runs(rows[r]) == 2;
      if (r + 2 < rows.size()) {
        double_line |= std::popcount(rows[r]) >= 5 && std::popcount(rows[r + 2]) >= 5 &&
                       std::popcount(rows[r + 1]) < 5;
      }
    }
    EXPECT_TRUE(double_line) << "code " << code;
  }
}

// Mean column (0 = left) of the pixels off the arrow's shaft, minus the
// shaft's own middle: positive when the head is on the right.
double head_side(const std::vector<uint8_t>& rows) {
  int widest = 0;
  for (uint8_t bits : rows) widest = std::max(widest, std::popcount(bits));
  double shaft_sum = 0, shaft_n = 0, head_sum = 0, head_n = 0;
  for (uint8_t bits : rows) {
    const bool shaft = std::popcount(bits) == widest;
    for (int x = 0; x < 8; ++x) {
      if (!((bits >> (7 - x)) & 1)) continue;
      (shaft ? shaft_sum : head_sum) += x;
      (shaft ? shaft_n : head_n) += 1;
    }
  }
  return head_sum / head_n - shaft_sum / shaft_n;
}

TEST_F(TextGrid, ArrowsPointTheirWay) {
  EXPECT_GT(head_side(glyph(26)), 0.5);
  EXPECT_LT(head_side(glyph(27)), -0.5);
}

}  // namespace
