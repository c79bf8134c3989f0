// Key scripts: the keys a session replays before the keyboard, and the
// screenshots taken between them.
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

}  // namespace platform
