// The keys that bring a fresh start of the program to the problem it has
// accepted: a link to the page (?keys=) that reproduces it, in either
// language, and the page's language switch.
#pragma once

#include <string>

#include "control/program_state.h"

namespace control {

// A key script from the title screen: any key, the beam type as the
// settings' beam-type screen asks for it, the editor, each value text
// cleared and typed again, and the move past field 8 that accepts the
// problem; the program then waits in the main menu. The beam type is left
// out where the settings ask no question.
std::string problem_keys(const ProgramState& state);

}  // namespace control
