// The display backend of the native program: the window module, opened with
// dlopen from beside the program the first time a window is needed, and
// handed the screen at each present and key wait.
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/display_rules.h"
#include "platform/icon_file.h"
#include "platform/module_loader.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/window_module.h"

namespace platform {
namespace {


Module the_module;
const WindowApi* the_api = nullptr;  // the open module's entry points
WindowView the_view;  // lives while the module may read it
bool window_shown = false;

[[noreturn]] void no_window(const std::string& cause) {
  write_console_line(ConsoleStream::error, "vergo: cannot open a window: " + cause +
                                               "; use --headless to run without a display");
  end_program(status_code(ExitStatus::failed));  // no display
}

// Loads the module once; ends the program when it is missing or broken.
const WindowApi& window_api() {
  if (the_api) return *the_api;
  std::string error;
  the_api = open_module_api<WindowApi>(window_module_file, window_api_name, the_module, error);
  if (!the_api) no_window(error);
  return *the_api;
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
  const WindowApi& api = window_api();
  IconPixels pixels;
  WindowIcon icon;
  if (read_icon(window_icon_path(), pixels)) icon = {pixels.argb.data(), pixels.width, pixels.height};
  char error[256] = {};
  if (!api.open(fullscreen, &icon, error, sizeof error)) no_window(error);
  window_shown = true;
}

void display_close() {
  if (!window_shown) return;
  window_shown = false;
  the_api->close();
}

void display_present() {
  if (window_shown) the_api->present(&current_view());
}

KeyCode display_wait_key() {
  if (!window_shown) {
    // Keys asked for outside the graphics mode: nothing can deliver one.
    write_console_line(ConsoleStream::error, "vergo: no keyboard outside the graphics mode");
    end_program(status_code(status_no_more_keys));  // no keyboard, as a used-up script
  }
  const int32_t key = the_api->wait_key(&current_view());
  if (key == window_closed) end_program(status_code(ExitStatus::done));  // closing the window is the menu's exit
  return static_cast<KeyCode>(key);
}

void display_beep() {
  if (window_shown) the_api->beep();
}

}  // namespace platform
