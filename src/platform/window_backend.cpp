// The window backend (SDL2): placeholder until the window lands.
#include <cstdio>

#include "platform/session_state.h"

namespace platform {

void open_window(bool) {
  std::fputs("vergo: no window yet; run with --headless\n", stderr);
  end_program(1);
}
void close_window() {}
KeyCode wait_window_key() { end_program(0); }
void present_window() {}
void beep_window() {}

}  // namespace platform
