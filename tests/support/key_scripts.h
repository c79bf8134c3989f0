// Keys for the tests: a key script in the program's own language, and the
// keys that type a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/session.h"

namespace probe {

// The steps of a key script; a script that does not parse (a misspelt key
// name) fails the calling test with the parser's message, and gives no steps.
std::vector<platform::ScriptStep> keys(const std::string& script);

// The keys that type the characters of a text, in order.
std::vector<platform::KeyCode> typed(std::string_view text);

}  // namespace probe
