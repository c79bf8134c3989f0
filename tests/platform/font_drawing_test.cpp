// put_font_text on the headless screen: the ink of each glyph in the draw
// colour with the text's top-left corner at the current point, the rest of
// the screen untouched, the current point moved past the text, and the
// sizes best fit gives the diagram's labels and title letters.
#include <gtest/gtest.h>

#include "font_test_files.h"
#include "platform/font_registry.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

using namespace font_test;
using platform::screen;

// The built font of one height, decoded straight from the file and not taken from the registry, so
// the expected ink doesn't depend on which font was selected. Decoding happens once, on the first
// call, and the references stay valid because the list never changes afterwards.
const platform::RasterFont& built_font(int height) {
  static const std::vector<platform::RasterFont> fonts = [] {
    std::vector<platform::RasterFont> decoded;
    std::string error;
    platform::decode_fon(read_bytes(built_font_file), decoded, error);
    return decoded;
  }();
  for (const platform::RasterFont& font : fonts) {
    if (font.pixel_height == height) return font;
  }
  ADD_FAILURE() << "no built font of height " << height;
  return fonts.front();
}

class FontDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    // Tests that set no colour or background count on the state after this call: draw colour 15 on
    // a screen of 0.
    platform::set_video_mode(platform::graphics_mode);
    platform::reset_fonts();
    // Registered fonts outlive a test, hence the reset before this and in TearDown. If the count
    // is wrong, the fatal failure keeps the test body from running.
    ASSERT_EQ(platform::register_fonts(platform::font_fallback_pattern()), 8);
  }
  void TearDown() override { platform::reset_fonts(); }
};

// Every pixel of the text's box and a margin around it: ink in colour,
// everything else still background.
void expect_text(const platform::RasterFont& font, std::string_view text, int left, int top,
                 uint8_t colour, uint8_t background) {
  // Places the glyphs first, each starting where the one before ends, so that x finishes at the
  // right edge of the text.
  int x = left;
  std::vector<std::pair<int, const platform::FontGlyph*>> placed;
  for (char c : text) {
    placed.push_back({x, platform::glyph_for_code(font, static_cast<uint8_t>(c))});
    x += placed.back().second->width;
  }
  int wrong = 0;
  // The box is cut to the 640 x 350 screen before pixels are read, so text may start at negative
  // coordinates or run off the far edges.
  for (int py = std::max(0, top - 2); py < std::min(350, top + font.pixel_height + 2); ++py) {
    for (int px = std::max(0, left - 2); px < std::min(640, x + 2); ++px) {
      bool ink = false;
      for (const auto& [gx, glyph] : placed) {
        // The pixel's place within this glyph. The glyphs don't overlap, so at most one of them
        // passes the test below and sets ink.
        const int u = px - gx, v = py - top;
        if (u >= 0 && u < glyph->width && v >= 0 && v < font.pixel_height) {
          ink = platform::glyph_ink(font, *glyph, u, v);
        }
      }
      // The count goes up only on a mismatch and covers all of them, but just the first five are
      // named.
      if (screen().pixels[py][px] != (ink ? colour : background) && ++wrong <= 5) {
        ADD_FAILURE() << "pixel (" << px << ", " << py << ") of \"" << text << "\"";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(FontDrawing, InkInTheDrawColourAtTheCurrentPointOverWhatIsThere) {
  platform::set_draw_colour(3);
  // The rectangle must reach past the text's box and its two-pixel margin, since expect_text takes
  // colour 3 for everything that isn't ink.
  platform::draw_rectangle(platform::Shape::filled, 80, 30, 220, 90);
  ASSERT_EQ(platform::select_font("t'tms rmn'h10w4"), 0);
  platform::set_draw_colour(12);
  platform::move_to(100, 50);
  const int16_t width = platform::put_font_text("-23.3 140.0");
  expect_text(built_font(10), "-23.3 140.0", 100, 50, 12, 3);
  int expected_width = 0;
  for (char c : std::string_view("-23.3 140.0")) {
    expected_width += platform::glyph_for_code(built_font(10), static_cast<uint8_t>(c))->width;
  }
  EXPECT_EQ(width, expected_width);
  // The point moves right by the sum of the glyph widths and stays on the text's top row.
  EXPECT_EQ(screen().current_x, 100 + expected_width);
  EXPECT_EQ(screen().current_y, 50);
  EXPECT_EQ(screen().draw_colour, 12);
}

TEST_F(FontDrawing, LabelsGetTheSmallestSizeAndTitlesTheFortyPixelOne) {
  // No font is 8 high, so best fit goes up to the smallest, 10. The trailing blanks are part of
  // what the parser must accept.
  ASSERT_EQ(platform::select_font("t'tms rmn'h8w6b     "), 0);
  platform::move_to(300, 200);
  platform::set_draw_colour(14);
  platform::put_font_text(".3");
  expect_text(built_font(10), ".3", 300, 200, 14, 0);

  ASSERT_EQ(platform::select_font("t'tms rmn'h40w24b   "), 0);
  platform::move_to(40, 100);
  platform::set_draw_colour(10);
  platform::put_font_text("Q");
  expect_text(built_font(40), "Q", 40, 100, 10, 0);
}

TEST_F(FontDrawing, FailedSelectionKeepsTheCurrentFont) {
  ASSERT_EQ(platform::select_font("t'tms rmn'h40w24b"), 0);
  // Without b the height must match exactly, and there is no 33; the z below fails earlier, as an
  // unknown option.
  EXPECT_LT(platform::select_font("t'tms rmn'h33"), 0);
  EXPECT_LT(platform::select_font("z"), 0);
  platform::move_to(10, 10);
  platform::put_font_text("M\t");  // a code outside the font draws its default character
  expect_text(built_font(40), "M?", 10, 10, 15, 0);
}

TEST_F(FontDrawing, TextRunningOffTheScreenIsClipped) {
  ASSERT_EQ(platform::select_font("t'tms rmn'h40b"), 0);
  platform::set_draw_colour(9);
  // Leaves 20 columns and 20 of the 40 rows on the screen.
  platform::move_to(620, 330);
  const int16_t width = platform::put_font_text("QM");
  expect_text(built_font(40), "QM", 620, 330, 9, 0);
  // Clipping affects the pixels only: the point moves by the full width, beyond the right edge.
  EXPECT_EQ(screen().current_x, 620 + width);
  // Now the first 15 columns and the upper 20 rows fall outside.
  platform::move_to(-15, -20);
  platform::put_font_text("QM");
  expect_text(built_font(40), "QM", -15, -20, 9, 0);
}

// Stands apart from the fixture, whose SetUp would register fonts.
TEST(FontDrawingWithoutFonts, DrawsNothing) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  platform::reset_fonts();
  platform::move_to(5, 5);
  EXPECT_EQ(platform::put_font_text("36.7"), 0);
  EXPECT_EQ(screen().current_x, 5);
  for (const auto& row : screen().pixels) {
    // ASSERT stops at the first wrong pixel instead of reporting up to 224,000 of them.
    for (uint8_t pixel : row) ASSERT_EQ(pixel, 0);
  }
}

}  // namespace
