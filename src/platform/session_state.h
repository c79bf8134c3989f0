// Inside the platform only: the running session (which backend, the key
// script and how far it has been replayed) and the window backend's entry
// points, which only the session and the keyboard call.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/session.h"

namespace platform {

struct SessionState {
  SessionOptions options;   // headless unless start_session said otherwise
  size_t next_step = 0;     // first script step not yet replayed
  bool window_open = false;
};

SessionState& session_state();

// The window backend (window_backend.cpp). open_window ends the program
// with status 1 when there is no display.
void open_window(bool fullscreen);
void close_window();
// Presents the framebuffer and waits (blocking) for one key press.
KeyCode wait_window_key();
void present_window();
// A short tone on the window's audio device, opened on first use; silent
// when there is none. close_bell lets the device go with the window.
void beep_window();
void close_bell();

}  // namespace platform
