// Saving the screen and putting it back: after a page drawn over it with
// other colours, points and cursor, every pixel, cell and drawing setting
// is as saved; the video mode and the bells rung are not turned back.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

using platform::screen;

// Draws a page whose pixels, text and drawing settings all follow from a colour and a row, so that
// calls with different arguments leave clearly different states. One test saves the first page,
// clears it, draws a second and restores; the other restores an empty snapshot and expects the
// page to stay as it was.
void draw_something(int16_t colour, int16_t row) {
  platform::set_background_colour(0x00102030u + colour);
  platform::set_draw_colour(colour);
  platform::draw_rectangle(platform::Shape::filled, 10, 10, 200, 100);
  platform::set_text_colour(static_cast<int16_t>(colour + 1));
  platform::set_text_position(row, 5);
  platform::put_text("some text");
  platform::move_to(static_cast<int16_t>(colour * 3), 77);
  platform::show_text_cursor(colour % 2 == 0);
  platform::set_text_cursor_shape(colour);
}

TEST(ScreenSnapshot, RestoresPictureGridAndDrawingStateExactly) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  draw_something(4, 3);
  const platform::ScreenSnapshot kept = platform::save_screen();
  // A separate copy is needed for the comparison, because screen() shows the live state, which the
  // second page changes.
  const platform::ScreenState before = *kept.kept;

  platform::clear_screen();
  draw_something(9, 12);
  platform::ring_bell();
  // Taken after the save and before the restore, so a restore that brought back the old bell count
  // would be noticed.
  const uint32_t bells = screen().bells_rung;
  platform::restore_screen(kept);

  const platform::ScreenState& now = screen();
  EXPECT_EQ(std::memcmp(now.pixels, before.pixels, sizeof now.pixels), 0);
  EXPECT_EQ(std::memcmp(now.cells, before.cells, sizeof now.cells), 0);
  EXPECT_EQ(now.background_colour, before.background_colour);
  EXPECT_EQ(now.draw_colour, 4);
  EXPECT_EQ(now.text_colour, 5);
  // These follow from draw_something(4, 3): x is 4 * 3 = 12, and nine characters from column 5
  // leave the column at 14. The cursor shows because 4 is even; the second page, with 9, had
  // hidden it.
  EXPECT_EQ(now.current_x, 12);
  EXPECT_EQ(now.text_row, 3);
  EXPECT_EQ(now.text_column, 14);
  EXPECT_TRUE(now.cursor_visible);
  EXPECT_EQ(now.cursor_shape, 4);
  EXPECT_EQ(now.video_mode, platform::graphics_mode);
  EXPECT_EQ(now.bells_rung, bells) << "a bell rung stays rung";
}

TEST(ScreenSnapshot, AnEmptySnapshotChangesNothing) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  draw_something(6, 2);
  const platform::ScreenState before = screen();
  platform::restore_screen(platform::ScreenSnapshot{});
  EXPECT_EQ(std::memcmp(screen().pixels, before.pixels, sizeof before.pixels), 0);
  EXPECT_EQ(screen().draw_colour, before.draw_colour);
}

}  // namespace
