// The session: which backend presents the screen, the key script replayed
// before the keyboard, entering and leaving the graphics mode, and ending
// the program from anywhere.
#include "platform/session.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/program_paths.h"
#include "platform/screen_memory.h"
#include "platform/session_state.h"

namespace platform {

namespace {

SessionState the_session = {SessionOptions{true, false, {}, {}}, 0, false, {}, {}};

}  // namespace

SessionState& session_state() { return the_session; }

void start_session(const SessionOptions& options) {
  program_directory();  // a session that cannot find its files stops before it shows anything
  the_session = SessionState{};
  the_session.options = options;
}

void start_headless_session(std::vector<ScriptStep> keys) {
  reset_screen();
  SessionOptions options;
  options.headless = true;
  options.keys = std::move(keys);
  start_session(options);
}

void queue_keys(const std::vector<KeyCode>& keys) {
  for (KeyCode code : keys) {
    the_session.options.keys.push_back({ScriptStep::Kind::key, code, {}});
  }
}

void publish_problem_keys(std::string_view keys) { the_session.problem_keys = keys; }

void publish_focus(std::string_view cp866_text) {
  the_session.focus = utf8_from_screen_codes(cp866_text);
}

void set_video_mode(int16_t mode) {
  ScreenState& s = screen_memory();
  if (mode == graphics_mode) {
    // A mode set starts from a dark, empty screen with the default palette.
    clear_screen();
    s.background_colour = 0;
    s.text_row = s.text_column = 1;
    s.cursor_visible = false;
    s.video_mode = graphics_mode;
    backend_open();
  } else if (mode == startup_mode) {
    s.video_mode = startup_mode;
    backend_close();
  }
}

void end_program(int status) {
  set_video_mode(startup_mode);
  std::fflush(stderr);
  std::exit(finish_output(status));
}

}  // namespace platform
