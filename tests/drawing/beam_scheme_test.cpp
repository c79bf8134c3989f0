// The beam picture for X = 51, Y = 150, N = 220: bar, supports of each type,
// dimension line and the length label, checked pixel by pixel and cell by cell.
#include "drawing/beam_scheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/session.h"
#include "support/cell_text.h"
#include "support/screen_probe.h"

namespace {

// R is 271, the column of the right end. The cell columns and pixel ranges written as plain
// numbers in the tests hold only for these X, Y and N.
constexpr int X = 51, Y = 150, N = 220, R = X + N;
// Three different colours, so a pixel test can tell the beam and its supports from the dimension
// line and the label.
constexpr int beam = 14, dimension = 9, dimension_text = 12;

class BeamScheme : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
  }
  void draw(int16_t type, float length_m = 6.0f, int16_t n = N) {
    // Several tests draw more than once; without clearing, pixels of the previous picture would
    // pass for the new one's.
    platform::clear_screen();
    drawing::draw_beam_scheme(X, Y, n, length_m, type, beam, dimension, dimension_text);
  }
};

TEST_F(BeamScheme, CantileverBarClampDimensionAndLabel) {
  draw(1);
  for (int y : {Y - 1, Y, Y + 1}) {
    EXPECT_TRUE(probe::row_is(y, X, R, beam)) << "bar row " << y;
    EXPECT_EQ(probe::pixel(R + 1, y), 0) << "bar ends at the right end, row " << y;
  }
  for (int x : {X - 1, X, X + 1}) EXPECT_TRUE(probe::column_is(x, Y - 12, Y + 12, beam));
  EXPECT_EQ(probe::pixel(X - 5, Y - 7), beam) << "first clamp stroke ends";
  EXPECT_EQ(probe::pixel(X - 5, Y + 17), beam) << "last clamp stroke ends below the wall";
  // The box starts one column past the bar's last, R, so any support colour in it counts as an
  // error.
  EXPECT_EQ(probe::count_in_box(R + 1, Y - 40, R + 40, Y + 30, beam), 0)
      << "the free end carries nothing";

  for (int x : {X, R}) EXPECT_TRUE(probe::column_is(x, Y + 15, Y + 40, dimension));
  // The label cells (x 128..215) interrupt the dimension line in its middle.
  EXPECT_TRUE(probe::row_is(Y + 35, X, 127, dimension));
  // The line resumes after the blank cell 27 (x 208..215), not right after the label's last
  // character in cell 26.
  EXPECT_TRUE(probe::row_is(Y + 35, 216, R, dimension));
  EXPECT_EQ(probe::pixel(X + 3, Y + 32), dimension);
  EXPECT_EQ(probe::pixel(R - 3, Y + 38), dimension);

  EXPECT_EQ(probe::cells(14, 17, 10), "l =  6.0 m");
  for (int c = 17; c <= 26; ++c) EXPECT_EQ(probe::cell_colour(14, c), dimension_text);
  EXPECT_EQ(probe::cells(14, 16, 1), " ");
  EXPECT_EQ(probe::cells(14, 27, 1), " ");
  // Drawing leaves its last colours set, so whoever draws next must choose their own.
  EXPECT_EQ(platform::get_draw_colour(), dimension);
  EXPECT_EQ(platform::get_text_colour(), dimension_text);
}

TEST_F(BeamScheme, SimplySupportedHasEqualLinksAtBothEndsAndOneHorizontalLink) {
  draw(2);
  for (int e : {X, R}) {
    EXPECT_TRUE(probe::column_is(e, Y + 2, Y + 10, beam)) << "vertical link at " << e;
    EXPECT_TRUE(probe::row_is(Y + 14, e - 10, e + 10, beam)) << "ground at " << e;
    EXPECT_EQ(probe::pixel(e - 2, Y + 4), beam) << "hinge circle at " << e;
    EXPECT_EQ(probe::pixel(e + 2, Y + 12), beam) << "lower hinge circle at " << e;
    EXPECT_EQ(probe::pixel(e - 15, Y + 19), beam) << "first ground stroke at " << e;
  }
  // The window starts under the bar's lowest row, Y + 1, and only one column left of the end,
  // because the horizontal link reaches X - 2 at the left end alone.
  for (int dy = 2; dy <= 19; ++dy) {
    for (int dx = -1; dx <= 10; ++dx) {
      EXPECT_EQ(probe::pixel(X + dx, Y + dy), probe::pixel(R + dx, Y + dy))
          << "ends differ at offset " << dx << ", " << dy;
    }
  }
  EXPECT_TRUE(probe::column_is(X - 12, Y - 6, Y + 14, beam)) << "wall of the horizontal link";
  EXPECT_TRUE(probe::row_is(Y + 4, X - 7, X - 2, beam)) << "horizontal link";
  EXPECT_EQ(probe::pixel(X - 17, Y - 1), beam) << "first wall stroke";
  EXPECT_EQ(probe::count_in_box(R + 11, Y - 10, R + 30, Y + 13, beam), 0);
  // The left wall stands 12 columns out and rises to Y - 6; this box would catch one placed
  // likewise inside the right end, and it stops above the bar's top row, Y - 1.
  EXPECT_EQ(probe::count_in_box(R - 20, Y - 10, R - 1, Y - 2, beam), 0)
      << "no wall at the roller end";
  EXPECT_EQ(probe::count_in_box(X - 1, Y - 12, X + 1, Y - 2, beam), 0) << "no clamp";
}

TEST_F(BeamScheme, TypeOtherThanTwoIsDrawnAsACantilever) {
  // A copy is needed because each draw overwrites the one screen.
  std::vector<uint8_t> cantilever(sizeof platform::screen().pixels);
  draw(1);
  std::memcpy(cantilever.data(), platform::screen().pixels, cantilever.size());
  for (int16_t type : {0, 3, -5, 32767}) {
    draw(type);
    EXPECT_EQ(std::memcmp(cantilever.data(), platform::screen().pixels, cantilever.size()), 0)
        << "type " << type << " is drawn as a cantilever";
  }
  // Shows that the comparison can fail: type 2 must give a different picture.
  draw(2);
  EXPECT_NE(std::memcmp(cantilever.data(), platform::screen().pixels, cantilever.size()), 0);
}

TEST_F(BeamScheme, LengthFieldIsRightAlignedOrBlankOrStars) {
  const struct {
    float length_m;
    const char* field;
  } cases[] = {
      {6.0f, " 6.0"},  {-1.0f, "    "},  {0.0f, "    "},   {0.5f, "  .5"},
      {12.5f, "12.5"}, {100.0f, "****"}, {99.96f, "****"}, {99.94f, "99.9"},
      {NAN, "    "},   {0.04f, "  .0"},
  };
  // The number has four places and one decimal: 99.94 rounds to 99.9 and fits, 99.96 rounds to
  // 100.0 and turns to stars. Zero, negative and NaN lengths leave it blank, yet 0.04 is positive
  // and prints as .0.
  for (const auto& c : cases) {
    draw(1, c.length_m);
    EXPECT_EQ(probe::cells(14, 17, 10), std::string("l = ") + c.field + " m")
        << "length " << c.length_m;
  }
}

TEST_F(BeamScheme, OddLengthTruncatesTheHalfForTheLabelColumn) {
  // Half of 221 truncates to 110, the same as for 220, so the label keeps its cells while the bar
  // ends one pixel further, at R + 1.
  draw(1, 6.0f, 221);
  EXPECT_EQ(probe::cells(14, 17, 10), "l =  6.0 m");
  EXPECT_TRUE(probe::row_is(Y, X, R + 1, beam));
}

}  // namespace
