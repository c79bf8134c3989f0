// Primitives on the pixels they must light: line ends, rectangle corners,
// ellipses inscribed in their box, an arc's direction, clipping everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/session.h"

namespace {

using platform::screen;

// The small area x0.., y0.. as rows of '#' (colour c) and '.' (anything else).
std::vector<std::string> picture(int x0, int y0, int width, int height, uint8_t c) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + height; ++y) {
    std::string row;
    for (int x = x0; x < x0 + width; ++x) row += screen().pixels[y][x] == c ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Counts over the whole screen, so comparing with an expected total also catches stray pixels far
// from the shape being tested.
int count_colour(uint8_t c) {
  int n = 0;
  for (const auto& row : screen().pixels) {
    for (uint8_t p : row) n += p == c;
  }
  return n;
}

// Gives each test a blank graphics screen and draw colour 14, so a pixel of 14 is one the test
// itself has lit.
class Raster : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
    platform::set_draw_colour(14);
  }
};

TEST_F(Raster, LineLightsBothEndsAndMovesTheCurrentPoint) {
  platform::move_to(2, 1);
  platform::line_to(7, 3);
  // The line goes five across and two down, so y rises by 0.4 a pixel: 1, 1.4, 1.8, 2.2, 2.6, 3.
  // Rounded, that puts two pixels on each of the three rows.
  EXPECT_EQ(picture(0, 0, 10, 5, 14), (std::vector<std::string>{
                                          "..........",
                                          "..##......",
                                          "....##....",
                                          "......##..",
                                          "..........",
                                      }));
  EXPECT_EQ(screen().current_x, 7);
  EXPECT_EQ(screen().current_y, 3);
  platform::line_to(7, 3);  // a line of one point is its point
  EXPECT_EQ(count_colour(14), 6);
}

TEST_F(Raster, LineOffTheScreenKeepsItsVisiblePixelsAndTouchesNothingElse) {
  // A diagonal from far outside enters at the top-left corner exactly.
  platform::move_to(-30000, -30000);
  // On this diagonal x equals y, so the visible part is (0, 0) to (4, 4), five pixels. Clipping
  // that bent the slope would light others.
  platform::line_to(4, 4);
  EXPECT_EQ(count_colour(14), 5);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(screen().pixels[i][i], 14);
  // Lines wholly beyond each edge draw nothing.
  platform::reset_screen();
  // The colour is set again so that the count of 14 below does not depend on the draw colour a
  // reset leaves.
  platform::set_draw_colour(14);
  // From near to far is a distance of 65535, more than a signed 16-bit difference can hold, so
  // these lines also try the arithmetic at its limits.
  const int16_t far = 32767, near = -32768;
  platform::move_to(near, near), platform::line_to(near, far);
  platform::move_to(640, 0), platform::line_to(far, 349);
  platform::move_to(0, 350), platform::line_to(639, far);
  platform::move_to(near, -1), platform::line_to(far, -1);
  EXPECT_EQ(count_colour(14), 0);
}

TEST_F(Raster, ColoursKeepTheirLowFourBits) {
  // The setter returns the colour it replaces, here the 14 from SetUp. Of 0x1C only the low four
  // bits, 0xC, are kept, which is 12.
  EXPECT_EQ(platform::set_draw_colour(0x1C), 14);
  EXPECT_EQ(platform::get_draw_colour(), 12);
  platform::set_text_colour(-1);
  EXPECT_EQ(platform::get_text_colour(), 15);
}

TEST_F(Raster, RectangleBorderAndFillIncludeTheirCorners) {
  platform::draw_rectangle(platform::Shape::border, 5, 3, 1, 1);  // corners in any order
  EXPECT_EQ(picture(0, 0, 7, 5, 14), (std::vector<std::string>{
                                         ".......",
                                         ".#####.",
                                         ".#...#.",
                                         ".#####.",
                                         ".......",
                                     }));
  platform::draw_rectangle(platform::Shape::filled, 1, 1, 5, 3);
  // The box is 5 by 3 pixels with its corners included. The border had already lit 12 of them, so
  // a total of 15 means the fill added just the 3 inside.
  EXPECT_EQ(count_colour(14), 15);
}

TEST_F(Raster, RectanglesAreClippedAtAndBeyondEveryEdge) {
  platform::draw_rectangle(platform::Shape::filled, -100, -100, 700, 400);
  EXPECT_EQ(count_colour(14), 640 * 350);
  platform::set_draw_colour(1);
  platform::draw_rectangle(platform::Shape::border, 0, 0, 640, 350);  // right and bottom off screen
  // Only the top row and the left column are on the screen, and they share pixel (0, 0), which
  // gives 989. Pulling the far edges back to 639 and 349 would light more.
  EXPECT_EQ(count_colour(1), 640 + 350 - 1);
  platform::draw_rectangle(platform::Shape::filled, 640, 350, 32767, 32767);
  // This box ends at column -1 and the one before starts at (640, 350). Each misses the screen by
  // a single pixel, so the count must not move.
  platform::draw_rectangle(platform::Shape::filled, -32768, -32768, -1, 349);
  EXPECT_EQ(count_colour(1), 640 + 350 - 1);
}

TEST_F(Raster, EllipseIsInscribedInItsBox) {
  platform::draw_ellipse(platform::Shape::border, 0, 0, 10, 6);
  // Both corners belong to the box, so it is 11 by 7 pixels and row 3 is its middle row.
  const auto rows = picture(0, 0, 11, 7, 14);
  // Touches each side of the box, never leaves it, and is symmetric.
  EXPECT_NE(rows[0].find('#'), std::string::npos);
  EXPECT_NE(rows[6].find('#'), std::string::npos);
  for (int y = 0; y < 7; ++y) {
    std::string mirrored(rows[y].rbegin(), rows[y].rend());
    EXPECT_EQ(rows[y], mirrored) << y;
    EXPECT_EQ(rows[y], rows[6 - y]) << y;
  }
  EXPECT_EQ(rows[3].front(), '#');
  EXPECT_EQ(rows[3].back(), '#');
  EXPECT_EQ(rows[3].substr(1, 9), ".........");
  EXPECT_EQ(picture(11, 0, 1, 7, 14), std::vector<std::string>(7, "."));
}

TEST_F(Raster, FlatAndTallEllipsesStillTouchEverySideOfTheirBox) {
  struct Box {
    int16_t x1, y1, x2, y2;
  };
  // The boxes measure 41 by 4, 4 by 41, 101 by 2, 2 by 101, 201 by 5 and a single pixel. In such
  // narrow shapes a rounding slip can easily lose a tip.
  const Box boxes[] = {{10, 10, 50, 13}, {10, 10, 13, 50}, {10, 10, 110, 11},
                       {10, 10, 11, 110}, {10, 10, 210, 14}, {10, 10, 10, 10}};
  for (const platform::Shape control : {platform::Shape::border, platform::Shape::filled}) {
    for (const Box& b : boxes) {
      platform::reset_screen();
      platform::set_draw_colour(14);
      platform::draw_ellipse(control, b.x1, b.y1, b.x2, b.y2);
      const int width = b.x2 - b.x1 + 1, height = b.y2 - b.y1 + 1;
      const auto rows = picture(b.x1, b.y1, width, height, 14);
      std::string left, right;
      // Gathers the first and last character of each row, so that the side columns of the box can
      // be searched like its top and bottom rows.
      for (const std::string& row : rows) left += row.front(), right += row.back();
      const std::string where = std::to_string(static_cast<int>(control)) + ": " + std::to_string(b.x2) + "," +
                                std::to_string(b.y2);
      EXPECT_NE(rows.front().find('#'), std::string::npos) << where;
      EXPECT_NE(rows.back().find('#'), std::string::npos) << where;
      EXPECT_NE(left.find('#'), std::string::npos) << where;
      EXPECT_NE(right.find('#'), std::string::npos) << where;
      int lit_in_box = 0;
      for (const std::string& row : rows) lit_in_box += std::count(row.begin(), row.end(), '#');
      EXPECT_EQ(count_colour(14), lit_in_box) << where;  // nothing outside the box
    }
  }
}

TEST_F(Raster, FilledEllipseFollowsTheInsideRule) {
  // Box 3..13 x 2..8: centre (8.5, 5.5) in pixel coordinates, radii 5.5 and 3.5.
  platform::draw_ellipse(platform::Shape::filled, 3, 2, 13, 8);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 18; ++x) {
      // A pixel counts by its centre, hence the 0.5. In row 5 v is 0: x = 3 gives u = -0.91 and is
      // inside, x = 2 gives -1.09 and is outside. The loops run past the box, so pixels wrongly
      // lit around it are caught as well.
      const double u = (x + 0.5 - 8.5) / 5.5, v = (y + 0.5 - 5.5) / 3.5;
      EXPECT_EQ(screen().pixels[y][x] == 14, u * u + v * v <= 1.0) << x << "," << y;
    }
  }
}

TEST_F(Raster, ArcRunsCounterClockwiseOnTheScreen) {
  // Start ray straight down, end ray straight up: the right half.
  const int16_t x = 20, y = 20, r = 11;
  // The box comes first, here from its bottom-right corner, then a point on the start ray and one
  // on the end ray. Since y grows downwards, the arc goes from (20, 31) through (31, 20) up to
  // (20, 9).
  platform::draw_arc(x + r, y + r, x - r, y - r, x, y + r, x, y - r);
  EXPECT_EQ(screen().pixels[y][x + r], 14);
  EXPECT_EQ(screen().pixels[y + r][x], 14);
  EXPECT_EQ(screen().pixels[y - r][x], 14);
  EXPECT_EQ(screen().pixels[y][x - r], 0);
  for (int py = 0; py < 40; ++py) {
    // Column 20 itself is left out, because both ends of the arc light it.
    for (int px = 0; px < x; ++px) EXPECT_EQ(screen().pixels[py][px], 0) << px << "," << py;
  }
  // The same rays the other way round give the left half.
  platform::set_draw_colour(9);
  platform::draw_arc(x + r, y + r, x - r, y - r, x, y - r, x, y + r);
  EXPECT_EQ(screen().pixels[y][x - r], 9);
  // The second arc must leave the first one's far side in its old colour.
  EXPECT_EQ(screen().pixels[y][x + r], 14);
}

TEST_F(Raster, ShapesOffTheScreenAreClipped) {
  // The box spans the full 16-bit range with its centre near (0, 0), so the whole screen lies well
  // inside the ellipse.
  platform::draw_ellipse(platform::Shape::filled, -32768, -32768, 32767, 32767);
  EXPECT_EQ(count_colour(14), 640 * 350);
  platform::set_draw_colour(2);
  platform::draw_ellipse(platform::Shape::border, 630, 340, 660, 360);
  platform::draw_arc(-20, -20, 20, 20, 0, 20, 0, 20);
  platform::set_pixel(-1, 0), platform::set_pixel(640, 0), platform::set_pixel(0, 350);
  // The calls before this one miss the screen by one pixel; this is its last pixel and must be
  // set.
  platform::set_pixel(639, 349);
  EXPECT_EQ(screen().pixels[349][639], 2);
}

}  // namespace
