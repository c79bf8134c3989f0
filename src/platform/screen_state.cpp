// The screen record itself, its colours and palette, and clearing it.
// The framebuffer is the truth: backends and screenshots only read it.
#include <cstring>

#include "platform/screen_memory.h"

namespace platform {

namespace {

ScreenState the_screen;

// The standard 16-colour palette on the 0..63 scale; index 0 is replaced by
// the background colour value.
struct Rgb63 {
  uint8_t r, g, b;
};
constexpr Rgb63 standard_palette[16] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

// round(v * 255 / 63) for a 6-bit component.
uint32_t scale_component(uint32_t v) { return (v * 255 + 31) / 63; }

}  // namespace

const ScreenState& screen() { return the_screen; }
ScreenState& screen_memory() { return the_screen; }

void reset_screen() { the_screen = ScreenState{}; }

void clear_screen() {
  std::memset(the_screen.pixels, 0, sizeof the_screen.pixels);
  for (auto& row : the_screen.cells) {
    for (auto& cell : row) cell = TextCell{};
  }
}

uint32_t set_background_colour(uint32_t colour) {
  const uint32_t previous = the_screen.background_colour;
  the_screen.background_colour = colour;
  return previous;
}

int16_t set_draw_colour(int16_t colour) {
  const int16_t previous = the_screen.draw_colour;
  the_screen.draw_colour = colour_index(colour);
  return previous;
}

int16_t get_draw_colour() { return the_screen.draw_colour; }

int16_t set_text_colour(int16_t colour) {
  const int16_t previous = the_screen.text_colour;
  the_screen.text_colour = colour_index(colour);
  return previous;
}

int16_t get_text_colour() { return the_screen.text_colour; }

uint32_t palette_rgb(uint8_t index) {
  Rgb63 c = standard_palette[colour_index(index)];
  if (colour_index(index) == 0) {
    // 0x00BBGGRR; a display's DAC keeps six bits of each component.
    const uint32_t value = the_screen.background_colour;
    c = {static_cast<uint8_t>(value & 63), static_cast<uint8_t>((value >> 8) & 63),
         static_cast<uint8_t>((value >> 16) & 63)};
  }
  return scale_component(c.r) << 16 | scale_component(c.g) << 8 | scale_component(c.b);
}

}  // namespace platform
