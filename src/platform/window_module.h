// What the program and its window module exchange. The module (SDL, and with
// it the window system and sound libraries) is opened at run time only when
// a session shows a window, so every other run loads none of them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The screen as the window shows it, read at each present and blink.
struct WindowView {
  const uint8_t* pixels = nullptr;  // screen_height rows of screen_width colour indices
  uint32_t palette[16] = {};        // 0x00RRGGBB of each index
  bool cursor_visible = false;
  int16_t cursor_shape = 7;         // scan lines 0..shape of the cursor's cell
  int16_t text_row = 1, text_column = 1;
  uint8_t text_colour = 7;
};

// An icon in 0xAARRGGBB pixels, row by row.
struct WindowIcon {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

// wait_key's answer when the user closed the window.
constexpr int32_t window_closed = 0x10000;  // outside every KeyCode

// The module's file name, and where it lies relative to the program's bin/.
constexpr const char* window_module_path = "../lib/vergo/modules/vergo-window.so";

}  // namespace platform

// The module's entry points, looked up by these names.
extern "C" {
// False with the cause (what failed and why) in error.
bool vergo_window_open(bool fullscreen, const platform::WindowIcon* icon, char* error,
                       size_t error_size);
void vergo_window_close();
void vergo_window_present(const platform::WindowView* view);
// Blocks until a key press: a KeyCode, or window_closed.
int32_t vergo_window_wait_key(const platform::WindowView* view);
void vergo_window_beep();
}
