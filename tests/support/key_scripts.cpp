// Key scripts parsed by the program's own parser.
#include "support/key_scripts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace probe {

// Turns a script or a plain text into key input for a session, reporting a bad script as a failure
// of the calling test.
std::vector<platform::ScriptStep> keys(const std::string& script) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  if (!platform::parse_key_script(script, steps, error)) {
    ADD_FAILURE() << "key script \"" << script << "\": " << error;
    return {};
  }
  return steps;
}

std::vector<platform::KeyCode> typed(std::string_view text) {
  std::vector<platform::KeyCode> codes;
  // Going through uint8_t keeps codes from 128 up positive; negative codes belong to extended
  // keys, such as -72 for Up.
  for (char c : text) codes.push_back(static_cast<uint8_t>(c));
  return codes;
}

}  // namespace probe
