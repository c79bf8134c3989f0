// Fuzz bytes to key codes for the whole-program fuzzers: most bytes pick one
// of the keys a user meets the program with; 0xFF takes the next two bytes
// as any KeyCode at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/session.h"

namespace fuzzing {

std::vector<platform::ScriptStep> decode_keys(const uint8_t* data, size_t size);

}  // namespace fuzzing
