// The one place that chooses between the headless screen and a display,
// from the session's options.
#include "platform/backend.h"

#include "platform/session_state.h"

namespace platform {

void backend_open() {
  SessionState& s = session_state();
  // A repeated open returns here, so the backend is not opened twice without a close between.
  if (s.screen_open) return;
  if (s.options.headless) {
    headless_open();
  } else {
    display_open(s.options.fullscreen);
  }
  s.screen_open = true;
}

void backend_close() {
  SessionState& s = session_state();
  if (!s.screen_open) return;
  // Cleared before the backend call, so a nested or repeated close returns at the check above.
  s.screen_open = false;
  if (s.options.headless) {
    headless_close();
  } else {
    display_close();
  }
}

void backend_present() {
  const SessionState& s = session_state();
  if (!s.screen_open) return;
  if (s.options.headless) {
    headless_present();
  } else {
    display_present();
  }
}

// Has no screen_open check, unlike present and beep: it must return a key, so a wait with the
// screen closed is left to the backend, which may end the program.
KeyCode backend_wait_key() {
  return session_state().options.headless ? headless_wait_key() : display_wait_key();
}

void backend_beep() {
  const SessionState& s = session_state();
  if (!s.screen_open) return;
  if (s.options.headless) {
    headless_beep();
  } else {
    display_beep();
  }
}

}  // namespace platform
