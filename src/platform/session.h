// How the program meets its surroundings: window or headless, the key script,
// the final screenshot, and ending the program from anywhere with a status.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// One step of a key script: a key to deliver, or a screenshot to write when
// the program next asks for a key.
struct ScriptStep {
  enum class Kind { key, shot };
  Kind kind = Kind::key;
  KeyCode code = 0;
  std::string file;  // for shot
};

// Parses "Enter Down text:6.5 code:-72 shot:a.png ..."; false with a
// message naming the bad token.
bool parse_key_script(const std::string& script, std::vector<ScriptStep>& steps,
                      std::string& error);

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

// Restores the start-up video mode and ends the process with this status.
[[noreturn]] void end_program(int status);

// Writes the screen as a 640 x 350 PNG with a 16-entry palette; false with a
// message when the file cannot be written.
bool write_screenshot(const std::string& path, std::string& error);

}  // namespace platform
