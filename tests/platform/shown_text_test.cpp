// The text the screen shows, read back for screen readers: what put_text
// painted and nothing drawn over since, with the screen's own symbols.
#include "platform/shown_text.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/session.h"

namespace {

void put(int16_t row, int16_t column, std::string_view utf8, int16_t colour) {
  platform::set_text_colour(colour);
  platform::set_text_position(row, column);
  platform::put_text(platform::cp866(utf8));
}

class ShownText : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
    platform::clear_screen();
  }
};

TEST_F(ShownText, RowsInUtf8WithoutTrailingBlanksOrRows) {
  EXPECT_EQ(platform::shown_text(platform::screen()), "");
  put(2, 3, "Главное меню  ", 14);
  put(4, 1, " PgDn, ↓ - next", 11);
  EXPECT_EQ(platform::shown_text(platform::screen()), "\n  Главное меню\n\n PgDn, ↓ - next");
}

// A box or a picture over text hides it, as the eye sees it; text written
// over the box shows again.
TEST_F(ShownText, CellsDrawnOverReadAsBlanks) {
  put(1, 1, "ERROR ERROR", 9);
  platform::set_draw_colour(4);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, 5 * 8 - 1, 13);
  EXPECT_EQ(platform::shown_text(platform::screen()), "      ERROR");
  platform::set_draw_colour(4);
  platform::set_pixel(6 * 8 + 3, 1);  // one pixel of a cell is enough
  EXPECT_EQ(platform::shown_text(platform::screen()), "       RROR");
  put(1, 2, "OK", 9);
  EXPECT_EQ(platform::shown_text(platform::screen()), " OK    RROR");
}

}  // namespace
