// Positioned text and frames: what lands in the text cells and the pixels,
// and that the colours found are put back.
#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "support/cell_text.h"
#include "support/screen_probe.h"
#include "widgets/text_boxes.h"

namespace {

using probe::cell;
using probe::cells;
using probe::pixel;

TEST(PutTextAt, WritesEveryCharacterAndPutsTheTextColourBack) {
  const struct {
    int16_t colour;
    uint8_t written_in;
  } cases[] = {{-1, 3}, {5, 5}};
  for (const auto& c : cases) {
    probe::start_screen();
    platform::set_text_colour(3);
    platform::show_text_cursor(true);
    widgets::put_text_at(4, 10, "ab  ", c.colour);
    EXPECT_EQ(cells(4, 10, 4), "ab  ");
    for (int column = 10; column < 14; ++column) EXPECT_EQ(cell(4, column).colour, c.written_in);
    EXPECT_EQ(platform::get_text_colour(), 3);
    EXPECT_FALSE(platform::screen().cursor_visible);
  }
}

TEST(PutTextAt, TrailingBlanksPaintTheirCells) {
  probe::start_screen();
  platform::set_draw_colour(9);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, 639, 349);
  widgets::put_text_at(1, 1, "a ", 7);
  for (int y = 0; y < 14; ++y) {
    for (int x = 8; x < 16; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
}

TEST(VisibleLength, IsThePartBeforeTheFirstEndMark) {
  EXPECT_EQ(widgets::visible_length(platform::cp866("Тип 1#  #")), 5);
  EXPECT_EQ(widgets::visible_length("#"), 0);
  EXPECT_EQ(widgets::visible_length("no mark"), -1);
}

// Every pixel of a small area against a picture: '#' lit in colour 4, '.' untouched.
void expect_picture(const char* const rows[], int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; rows[y][x] != '\0'; ++x) {
      EXPECT_EQ(pixel(x, y), rows[y][x] == '#' ? 4 : 0) << x << "," << y;
    }
  }
}

TEST(DrawNestedRectangles, DrawsInsetOutlinesAndPutsTheDrawColourBack) {
  probe::start_screen();
  platform::set_draw_colour(11);
  widgets::draw_nested_rectangles(1, 1, 9, 8, 2, 3, 4);  // (3 + 1) / 2 = 2 outlines
  const char* const picture[] = {
      "............",
      ".#########..",
      ".#.......#..",
      ".#.#####.#..",
      ".#.#...#.#..",
      ".#.#...#.#..",
      ".#.#####.#..",
      ".#.......#..",
      ".#########..",
      "............",
  };
  expect_picture(picture, 10);
  EXPECT_EQ(platform::get_draw_colour(), 11);
}

TEST(DrawNestedRectangles, ThicknessZeroDrawsNothing) {
  probe::start_screen();
  widgets::draw_nested_rectangles(1, 1, 9, 8, 2, 0, 4);
  const char* const picture[] = {"..........", "..........", ".........."};
  expect_picture(picture, 3);
}

TEST(DrawCellFrame, HasLinesPlusTwoOverTwoOutlinesThroughTheBorderCells) {
  const struct {
    int16_t lines;
    int outlines;
  } cases[] = {{-1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}};
  for (const auto& c : cases) {
    probe::start_screen();
    widgets::draw_cell_frame(3, 5, 8, 20, c.lines, 6);
    // Left side of the outer outline: pixel column 3 of cell column 5; then 2 apart.
    const int left = 8 * 4 + 3, middle_y = 14 * 5;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(pixel(left + 2 * k, middle_y), k < c.outlines ? 6 : 0) << c.lines << " " << k;
    }
    if (c.outlines > 0) {
      EXPECT_EQ(pixel(left, 14 * 2 + 6), 6);       // top: pixel row 6 of row 3
      EXPECT_EQ(pixel(8 * 19 + 6, middle_y), 6);   // right: pixel column 6 of column 20
      EXPECT_EQ(pixel(left, 14 * 7 + 9), 6);       // bottom: pixel row 9 of row 8
      EXPECT_EQ(pixel(left, 14 * 7 + 10), 0);
    }
  }
}

TEST(DrawTitledBox, TheTitleScreenBorder) {
  probe::start_screen();
  const std::string footer = platform::cp866("ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ЛЮБУЮ КЛАВИШУ#");
  widgets::draw_titled_box(1, 2, 25, 79, 8, 2, "#", footer);

  for (const int inset : {0, 2}) {
    const int x1 = 11 + inset, y1 = 6 + inset, x2 = 630 - inset, y2 = 345 - inset;
    EXPECT_EQ(pixel(x1, y1), 8);
    EXPECT_EQ(pixel(x2, y1), 8);
    EXPECT_EQ(pixel(x1, 200), 8);
    EXPECT_EQ(pixel(x2, 200), 8);
    EXPECT_EQ(pixel(100, y1), 8);
    EXPECT_EQ(pixel(100, y2), 8);
  }
  EXPECT_EQ(pixel(12, 200), 0);  // one pixel between the outlines
  EXPECT_EQ(pixel(15, 200), 0);  // no third outline
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(cell(1, column).code, ' ') << column;

  EXPECT_EQ(cells(25, 22, 37), footer.substr(0, 37));
  EXPECT_EQ(cell(25, 22).colour, 8);
  EXPECT_EQ(cell(25, 21).code, ' ');
  EXPECT_EQ(cell(25, 59).code, ' ');
  // The footer's blank cell (column 25) was painted after the frame: the bottom lines break there.
  EXPECT_EQ(pixel(8 * 24 + 3, 345), 0);
  EXPECT_EQ(pixel(8 * 20 + 3, 345), 8);
}

TEST(DrawTitledBox, CentresTheVisiblePartWithTheOddCellOnTheRight) {
  const struct {
    const char* title;
    int16_t right_column;
    int16_t starts_at;  // 0: no text
  } cases[] = {
      {"Тест#xx", 16, 11},  // w = 7, (7 - 4) / 2 = 1
      {"Тест#", 17, 12},    // w = 8, (8 - 4) / 2 = 2
      {"#Тест", 16, 0},     // nothing visible
      {"Тест", 16, 0},      // no end mark: nothing visible
  };
  for (const auto& c : cases) {
    probe::start_screen();
    const std::string title = platform::cp866(c.title);
    widgets::draw_titled_box(2, 10, 6, c.right_column, 3, 1, title, "#");
    EXPECT_EQ(pixel(8 * 10 - 5, 14 * 4), 3) << c.title;  // the frame is there all the same
    for (int column = 10; column <= c.right_column; ++column) {
      const bool in_title = c.starts_at != 0 && column >= c.starts_at && column < c.starts_at + 4;
      const uint8_t expected = in_title ? static_cast<uint8_t>(title[column - c.starts_at]) : ' ';
      EXPECT_EQ(cell(2, column).code, expected) << c.title << " " << column;
    }
  }
}

}  // namespace
