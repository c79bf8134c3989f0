// The display backend of the native program: the window module, opened with
// dlopen from beside the program the first time a window is needed, and
// handed the screen at each present and key wait.
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/display_rules.h"
#include "platform/icon_file.h"
#include "platform/module_loader.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/window_module.h"

namespace platform {
namespace {

constexpr int status_no_display = 1;

struct WindowModule {
  void* handle = nullptr;
  decltype(&vergo_window_open) open = nullptr;
  decltype(&vergo_window_close) close = nullptr;
  decltype(&vergo_window_present) present = nullptr;
  decltype(&vergo_window_wait_key) wait_key = nullptr;
  decltype(&vergo_window_beep) beep = nullptr;
};

WindowModule the_module;
WindowView the_view;  // lives while the module may read it
bool window_shown = false;

[[noreturn]] void no_window(const std::string& cause) {
  write_console_line(ConsoleStream::error, "vergo: cannot open a window: " + cause +
                                               "; use --headless to run without a display");
  end_program(status_no_display);
}

// Loads the module once; ends the program when it is missing or broken.
WindowModule& window_module() {
  if (the_module.handle) return the_module;
  std::string error;
  void* handle = open_module(window_module_path, error);
  if (!handle) no_window(error);
  constexpr const char* what = "the window module";
  if (!look_up(handle, "vergo_window_open", what, the_module.open, error) ||
      !look_up(handle, "vergo_window_close", what, the_module.close, error) ||
      !look_up(handle, "vergo_window_present", what, the_module.present, error) ||
      !look_up(handle, "vergo_window_wait_key", what, the_module.wait_key, error) ||
      !look_up(handle, "vergo_window_beep", what, the_module.beep, error))
    no_window(error);
  the_module.handle = handle;
  return the_module;
}

const WindowView& current_view() {
  const ScreenState& s = screen();
  the_view.pixels = &s.pixels[0][0];
  for (uint8_t i = 0; i < 16; ++i) the_view.palette[i] = palette_rgb(i);
  the_view.cursor_visible = s.cursor_visible;
  the_view.cursor_shape = s.cursor_shape;
  the_view.text_row = s.text_row;
  the_view.text_column = s.text_column;
  the_view.text_colour = s.text_colour;
  return the_view;
}

}  // namespace

void display_open(bool fullscreen) {
  WindowModule& m = window_module();
  IconPixels pixels;
  WindowIcon icon;
  if (read_icon(window_icon_path(), pixels)) icon = {pixels.argb.data(), pixels.width, pixels.height};
  char error[256] = {};
  if (!m.open(fullscreen, &icon, error, sizeof error)) no_window(error);
  window_shown = true;
}

void display_close() {
  if (!window_shown) return;
  window_shown = false;
  the_module.close();
}

void display_present() {
  if (window_shown) the_module.present(&current_view());
}

KeyCode display_wait_key() {
  if (!window_shown) {
    // Keys asked for outside the graphics mode: nothing can deliver one.
    write_console_line(ConsoleStream::error, "vergo: no keyboard outside the graphics mode");
    end_program(status_no_more_keys);
  }
  const int32_t key = the_module.wait_key(&current_view());
  if (key == window_closed) end_program(0);  // closing the window is the menu's exit
  return static_cast<KeyCode>(key);
}

void display_beep() {
  if (window_shown) the_module.beep();
}

}  // namespace platform
