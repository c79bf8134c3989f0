// The three load symbols: where their strokes stand for either sign, and the
// 3-character magnitude field of their labels.
#include "drawing/load_symbols.h"

#include <gtest/gtest.h>

#include "platform/session.h"
#include "support/cell_text.h"
#include "support/screen_probe.h"

namespace {

// Each test draws one or more symbols on a freshly cleared headless graphics screen, then reads
// back stroke pixels and label cells. Strokes and labels get two different colours, so a count of
// stroke pixels passes over label text. The sign of a load moves or mirrors its strokes, while its
// label keeps its place and shows the magnitude. Pixel positions count from 0, but text rows and
// columns count from 1, with cells 8 pixels wide and 14 high.
constexpr int symbol = 13, text = 15;

class LoadSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
    platform::clear_screen();
  }
};

TEST_F(LoadSymbols, DistributedArrowsEveryFivePixelsFromTheStart) {
  constexpr int Y = 150;
  // The end need not fall on an arrow: from 100 in steps of 5 the next would be 115, past 112, so
  // 110 is the last.
  drawing::draw_distributed_load(100, 112, Y, 10, symbol, text);
  for (int x : {100, 105, 110}) {
    EXPECT_TRUE(probe::column_is(x, Y - 10, Y, symbol)) << "shaft at " << x;
    EXPECT_EQ(probe::pixel(x - 2, Y - 4), symbol);
    EXPECT_EQ(probe::pixel(x + 2, Y - 4), symbol);
  }
  // The right barb of the arrow at 110 reaches x 112 at Y - 4, so the box stops one row higher to
  // leave it out.
  EXPECT_EQ(probe::count_in_box(111, Y - 10, 113, Y - 5, symbol), 0) << "no arrow at 112";
  EXPECT_EQ(probe::count_in_box(90, Y + 1, 130, Y + 20, symbol), 0) << "nothing below";
  // Row (Y - 10) / 14 = 10, column ((A + B) / 2) / 8 = 13.
  EXPECT_EQ(probe::cells(10, 13, 12), "q =  10 kH/m");
  EXPECT_EQ(probe::cell_colour(10, 13), text);
  // Both colours stay set after the call, so whatever is drawn next without choosing its own
  // colours uses these.
  EXPECT_EQ(platform::get_draw_colour(), symbol);
  EXPECT_EQ(platform::get_text_colour(), text);
}

TEST_F(LoadSymbols, NegativeDistributedLoadStandsBelowAndKeepsItsLabelAbove) {
  constexpr int Y = 150;
  drawing::draw_distributed_load(100, 112, Y, -10, symbol, text);
  for (int x : {100, 105, 110}) {
    EXPECT_TRUE(probe::column_is(x, Y, Y + 10, symbol)) << "shaft at " << x;
    EXPECT_EQ(probe::pixel(x + 2, Y + 4), symbol);
  }
  // The label does lie in this box, since row 10 covers y 126 to 139. The count is still 0 because
  // the label is drawn in the text colour.
  EXPECT_EQ(probe::count_in_box(90, Y - 20, 130, Y - 1, symbol), 0) << "nothing above";
  EXPECT_EQ(probe::cells(10, 13, 12), "q =  10 kH/m");
}

TEST_F(LoadSymbols, DistributedLoadOfZeroLengthIsOneArrow) {
  // The shaft is 10 pixels long for a load of 7 as for one of 10: the magnitude shows only in the
  // label.
  drawing::draw_distributed_load(200, 200, 150, 7, symbol, text);
  EXPECT_TRUE(probe::column_is(200, 140, 150, symbol));
  // The small box lies inside the large one, so equal counts mean that no stroke pixel falls
  // outside x 198 to 202, y 140 to 150.
  EXPECT_EQ(probe::count_in_box(150, 130, 250, 160, symbol),
            probe::count_in_box(198, 140, 202, 150, symbol))
      << "one shaft and its two barbs, nothing else";
}

TEST_F(LoadSymbols, ForceShaftHeadAndLabel) {
  drawing::draw_force(351, 70, 20, symbol, text);
  for (int x : {350, 351, 352}) EXPECT_TRUE(probe::column_is(x, 40, 70, symbol));
  // Clear pixels on both sides of 350 to 352 fix the shaft at exactly three pixels wide.
  EXPECT_EQ(probe::pixel(349, 50), 0);
  EXPECT_EQ(probe::pixel(353, 50), 0);
  for (int x : {347, 348, 354, 355}) EXPECT_EQ(probe::pixel(x, 62), symbol) << "barb at " << x;
  EXPECT_EQ(probe::cells(2, 39, 10), "P =  20 kH");
  // "P = " takes columns 39 to 42, so the three-character number begins in column 43.
  EXPECT_EQ(probe::cells(2, 43, 3), " 20");
  EXPECT_EQ(probe::count_in_box(340, 71, 360, 110, symbol), 0);
  EXPECT_EQ(platform::get_draw_colour(), symbol);
  EXPECT_EQ(platform::get_text_colour(), text);
}

TEST_F(LoadSymbols, NegativeForcePointsUpFromBelow) {
  drawing::draw_force(351, 70, -20, symbol, text);
  for (int x : {350, 351, 352}) EXPECT_TRUE(probe::column_is(x, 70, 100, symbol));
  for (int x : {347, 348, 354, 355}) EXPECT_EQ(probe::pixel(x, 78), symbol) << "barb at " << x;
  EXPECT_EQ(probe::count_in_box(340, 30, 360, 69, symbol), 0);
  EXPECT_EQ(probe::cells(2, 39, 10), "P =  20 kH");
}

TEST_F(LoadSymbols, MomentHalfCircleIsTheSameForBothSignsAndTheHeadFollowsTheSign) {
  constexpr int x = 300, Y = 150;
  for (int moment : {40, -40}) {
    // Without this the second pass would fail on the first one's head, which covers the point at Y
    // - 13 that must be empty when s is -1.
    platform::clear_screen();
    drawing::draw_moment(x, Y, static_cast<int16_t>(moment), symbol, text);
    // Multiplying offsets by s lets one set of checks serve both signs. For 40 the head is at Y -
    // 13 = 137 and the plain end at 161 to 162; for -40 the head is at 163 and the plain end at
    // 138 to 139.
    const int s = moment > 0 ? 1 : -1;
    EXPECT_EQ(probe::pixel(x + 11, Y), symbol);
    EXPECT_EQ(probe::pixel(x + 12, Y), symbol);
    EXPECT_EQ(probe::count_in_box(x - 14, Y - 5, x - 1, Y + 5, symbol), 0)
        << "no left half for " << moment;
    // The whole right half, bottom point to top point: both quarters, and the
    // end without the head reaches the vertical through x.
    EXPECT_GT(probe::count_in_box(x + 5, Y - 11, x + 13, Y - 1, symbol), 0) << moment;
    EXPECT_GT(probe::count_in_box(x + 5, Y + 1, x + 13, Y + 11, symbol), 0) << moment;
    EXPECT_TRUE(probe::column_is(x, Y + 11 * s, Y + 12 * s, symbol)) << moment;
    EXPECT_EQ(probe::pixel(x, Y + 13 * s), 0) << moment;
    EXPECT_TRUE(probe::row_is(Y - 13 * s, x, x + 9, symbol)) << "barb for " << moment;
    EXPECT_TRUE(probe::row_is(Y - 12 * s, x, x + 9, symbol)) << "barb for " << moment;
    EXPECT_EQ(probe::pixel(x + 2, Y - 7 * s), symbol);
    EXPECT_EQ(probe::pixel(x + 3, Y - 7 * s), symbol);
    EXPECT_FALSE(probe::row_is(Y + 13 * s, x + 1, x + 9, symbol))
        << "no head at the other end for " << moment;
    // Row (Y + 10) / 14 + 2 = 13, column (x + 10) / 8 + 3 = 41.
    EXPECT_EQ(probe::cells(13, 41, 12), "m =  40 kH*m") << moment;
    EXPECT_EQ(platform::get_draw_colour(), symbol);
    EXPECT_EQ(platform::get_text_colour(), text);
  }
}

TEST_F(LoadSymbols, ValueFieldShowsTheMagnitudeInThreeCharacters) {
  // 999 is the widest magnitude that fits, and larger ones show stars instead of cut digits.
  // -32768 is included because its magnitude, 32768, does not fit in int16_t.
  const struct {
    int16_t value;
    const char* field;
  } cases[] = {{5, "  5"},     {-7, "  7"},     {40, " 40"},     {999, "999"},
               {-999, "999"}, {1000, "***"}, {-1000, "***"}, {32767, "***"},
               {-32768, "***"}};
  for (const auto& c : cases) {
    // 999 and -999 expect the same text, so without clearing, a label missing in the second case
    // would pass on the first one's cells.
    platform::clear_screen();
    drawing::draw_force(351, 70, c.value, symbol, text);
    EXPECT_EQ(probe::cells(2, 43, 3), c.field) << "force " << c.value;
    // Row (200 + 10) / 14 + 2 = 17 and column (351 + 10) / 8 + 3 = 48, with the number four cells
    // on, at 52. The distributed load's label shares row 17 but ends at column 24, so the two do
    // not overlap.
    drawing::draw_moment(351, 200, c.value, symbol, text);
    EXPECT_EQ(probe::cells(17, 52, 3), c.field) << "moment " << c.value;
    drawing::draw_distributed_load(100, 112, 250, c.value, symbol, text);
    EXPECT_EQ(probe::cells(17, 17, 3), c.field) << "load " << c.value;
  }
}

}  // namespace
