// Screenshots: a 640 x 350 palette PNG of 4 bits a pixel whose pixel values
// are the colour indices and whose 16 entries are the colours the screen shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/screen.h"
#include "platform/session.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

// Draws on a headless screen, writes it out and reads the file back, so the checks see the stored
// data and not the screen in memory. Tests that save here create the directory first, because
// write_screenshot fails when the place does not exist.
const std::string shot_dir = std::string(VERGO_BINARY_DIR) + "/platform_shots";

TEST(Screenshot, HoldsTheIndicesAndThePaletteTheScreenShows) {
  std::filesystem::create_directories(shot_dir);
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  platform::set_background_colour(0x00203F01);  // blue 32, green 63, red 1
  for (int16_t c = 0; c < 16; ++c) {
    platform::set_draw_colour(c);
    // Each index gets a pixel of its own in order. At 4 bits a pixel two share a byte, so a
    // swapped pair would show up as exchanged neighbours.
    platform::set_pixel(c, 0);
  }
  platform::set_pixel(639, 349);  // colour 15 in the far corner
  std::string error;
  const std::string path = shot_dir + "/indices.png";
  ASSERT_TRUE(platform::write_screenshot(path, error)) << error;

  const probe::PngFile png = probe::read_png(path);
  ASSERT_TRUE(png.read);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 350u);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.bit_depth, 4);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(png.rows[0][x], x);
  EXPECT_EQ(png.rows[349][639], 15);
  // Never drawn on, so it keeps index 0 whatever colour the background has.
  EXPECT_EQ(png.rows[1][0], 0);
  // round(v * 255 / 63): 1 -> 4, 63 -> 255, 32 -> 130; 42 -> 170, 21 -> 85.
  using Rgb = std::array<uint8_t, 3>;
  // The background value holds red in its lowest byte while the palette lists red first, so blue
  // 32 comes back last, as 130.
  EXPECT_EQ(png.palette[0], (Rgb{4, 255, 130}));
  EXPECT_EQ(png.palette[1], (Rgb{0, 0, 170}));
  // Among the darker colours this one has its green halved, 85 and not 170, which makes it brown.
  EXPECT_EQ(png.palette[6], (Rgb{170, 85, 0}));
  EXPECT_EQ(png.palette[7], (Rgb{170, 170, 170}));
  EXPECT_EQ(png.palette[8], (Rgb{85, 85, 85}));
  EXPECT_EQ(png.palette[9], (Rgb{85, 85, 255}));
  EXPECT_EQ(png.palette[14], (Rgb{255, 255, 85}));
  EXPECT_EQ(png.palette[15], (Rgb{255, 255, 255}));
}

TEST(Screenshot, CyanBackgroundValueShowsCyan) {
  platform::start_headless_session();
  platform::set_background_colour(0x002A2A00);
  // Here red is in the top byte, the reverse of the background value. 0x2A is 42, which scales to
  // 170, or 0xAA.
  EXPECT_EQ(platform::palette_rgb(0), 0x00AAAAu);
  // The setter returns the value it replaces, which is the cyan set above.
  EXPECT_EQ(platform::set_background_colour(8), 0x002A2A00u);
  EXPECT_EQ(platform::palette_rgb(0), 0x200000u);  // red 8 of 63: round(32.4)
}

// An existing file is written over in place: whatever was longer before
// must not remain after the new picture's end.
TEST(Screenshot, OverALongerFileLeavesExactlyTheNewPicture) {
  std::filesystem::create_directories(shot_dir);
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  platform::set_draw_colour(14);
  platform::draw_rectangle(platform::Shape::filled, 10, 10, 200, 100);
  std::string error;
  const std::string fresh = shot_dir + "/fresh.png", over = shot_dir + "/over.png";
  std::filesystem::remove(fresh);
  ASSERT_TRUE(platform::write_screenshot(fresh, error)) << error;
  // The temporary stream closes at the end of this statement, so the long filler is on disk before
  // the screenshot is written over it.
  std::ofstream(over, std::ios::binary) << std::string(100000, 'x');
  ASSERT_TRUE(platform::write_screenshot(over, error)) << error;
  // Both files show the same screen, so a tail of x bytes left in one would make them differ.
  EXPECT_EQ(probe::read_bytes(over), probe::read_bytes(fresh));
}

TEST(Screenshot, UnwritablePlaceIsRefusedWithItsName) {
  platform::start_headless_session();
  std::string error;
  EXPECT_FALSE(platform::write_screenshot("/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
