// How the program meets its surroundings: window or headless, the key script,
// the final screenshot, and ending the program from anywhere with a status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screenshot.h"

namespace platform {

struct SessionOptions {
  bool headless = false;
  bool fullscreen = false;
  std::vector<ScriptStep> keys;  // replayed before the keyboard
  std::string screenshot;        // headless: written when the script runs out
};

// Chooses the backend; nothing is opened until set_video_mode(16).
void start_session(const SessionOptions& options);

// Headless session in memory with these keys (tests): resets the screen too.
void start_headless_session(std::vector<ScriptStep> keys = {});
// Appends keys to the running session's script (tests).
void queue_keys(const std::vector<KeyCode>& keys);

// The keys that reproduce the problem the program has accepted, from a
// fresh start; the page keeps them for its links and language switch, the
// other backends have no use for them.
void publish_problem_keys(std::string_view keys);

// The words of what the keys act on now (a menu's highlighted item), code
// page 866: the page gives them to screen readers, the other backends have
// no use for them.
void publish_focus(std::string_view cp866_text);

// Restores the start-up video mode and ends the process with this status.
[[noreturn]] void end_program(int status);

}  // namespace platform
