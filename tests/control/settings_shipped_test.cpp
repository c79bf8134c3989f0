// The settings file the project installs: it reads, keeps the beam, the error
// box and both diagrams on the screen left of the parameter list, and every
// text and symbol stands out from what lies under it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "control/settings_file.h"

namespace {

using control::DisplaySettings;

DisplaySettings shipped() {
  std::ifstream in(std::string(VERGO_SOURCE_DIR) + "/data/vergo_8.set", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  DisplaySettings s;
  std::string error;
  EXPECT_TRUE(control::read_settings(bytes.str(), s, error)) << error;
  return s;
}

// Relative luminance of a colour given as 0..63 components.
double luminance(int r, int g, int b) {
  const auto linear = [](int c) {
    const double v = c / 63.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The standard 16-colour palette, index 0 showing the background value.
double colour_luminance(int index, uint32_t background) {
  static const int palette[16][3] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  if (index == 0)
    return luminance(background & 63, (background >> 8) & 63, (background >> 16) & 63);
  return luminance(palette[index][0], palette[index][1], palette[index][2]);
}

double contrast(int a, int b, uint32_t background) {
  const double la = colour_luminance(a, background), lb = colour_luminance(b, background);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double least_contrast = 2.0;
constexpr int drawing_area = 3;  // colour of the area under the beam and the diagrams

TEST(ShippedSettings, FitTheScreenLeftOfTheParameterList) {
  const DisplaySettings s = shipped();
  EXPECT_EQ(s.type_screen_mode, 2);  // the beam type from a menu
  EXPECT_GE(s.beam_x - 35, 0);                            // diagram title letters
  EXPECT_LE(s.beam_x + s.grid_intervals + 1, 330);         // left of the list
  EXPECT_GE(s.beam_y - 50, 43);                           // error box below the menu bar
  EXPECT_TRUE(s.beam_y >= 79 && s.beam_y <= 120);         // its two lines inside it
  EXPECT_LE(s.beam_y + 180 + 50, 349);                    // the moment diagram's lowest row
  EXPECT_GE(s.diagram_hatch_step, 1);
  EXPECT_LE(s.diagram_hatch_step, s.grid_intervals + 1);
}

TEST(ShippedSettings, EveryTextAndSymbolStandsOut) {
  const DisplaySettings s = shipped();
  // Text cells show index 0; lines and symbols lie on the drawing area.
  struct Ground {
    const char* name;
    int16_t colour;
    int ground;
  };
  const Ground grounds[] = {
      {"beam", s.beam_colour, drawing_area},
      {"dimension", s.dimension_colour, drawing_area},
      {"dimension text", s.dimension_text_colour, 0},
      {"force", s.force_colour, drawing_area},
      {"force text", s.force_text_colour, 0},
      {"distributed load", s.distributed_load_colour, drawing_area},
      {"distributed load text", s.distributed_load_text_colour, 0},
      {"moment", s.moment_colour, drawing_area},
      {"moment text", s.moment_text_colour, 0},
      {"header", s.header_colour, 0},
      {"label", s.label_colour, 0},
      {"field text", s.field_text_colour, 0},
      {"edit text", s.edit_text_colour, 0},
      {"insert mark", s.insert_mark_colour, 0},
      {"frame", s.frame_colour, 0},
      {"hint", s.hint_colour, 0},
      {"menu bar", s.menu_bar_colour, drawing_area},
      {"menu text", s.menu_text_colour, 0},
      {"menu highlight text", s.menu_highlight_text_colour, 0},
      {"menu highlight frame", s.menu_highlight_frame_colour, s.menu_bar_colour},
      {"diagram title", s.diagram_title_colour, drawing_area},
      {"diagram axis", s.diagram_axis_colour, drawing_area},
      {"diagram curve", s.diagram_curve_colour, drawing_area},
      {"diagram curve on hatching", s.diagram_curve_colour, s.diagram_hatch_colour},
      {"diagram hatching", s.diagram_hatch_colour, drawing_area},
      {"diagram labels", s.diagram_label_colour, drawing_area},
      {"diagram labels on hatching", s.diagram_label_colour, s.diagram_hatch_colour},
      {"beam-type highlight", s.type_menu_highlight_colour, 8},  // that screen is colour 8
  };
  for (const Ground& g : grounds) {
    ASSERT_TRUE(g.colour >= 0 && g.colour <= 15) << g.name;
    EXPECT_GE(contrast(g.colour, g.ground, s.background_colour), least_contrast) << g.name;
  }
}

}  // namespace
