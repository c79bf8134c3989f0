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

// The module's file in the program's modules folder.
constexpr const char* window_module_file = "vergo-window.so";

// The module's entry points, in the one record it exports.
struct WindowApi {
  uint32_t size = sizeof(WindowApi);  // a record of another build differs
  // False with the cause (what failed and why) in error.
  bool (*open)(bool fullscreen, const WindowIcon* icon, char* error, size_t error_size);
  void (*close)();
  void (*present)(const WindowView* view);
  // Blocks until a key press: a KeyCode, or window_closed.
  int32_t (*wait_key)(const WindowView* view);
  void (*beep)();
};

constexpr const char* window_api_name = "vergo_window_api";

}  // namespace platform

extern "C" const platform::WindowApi vergo_window_api;
