// The question that opens every pass of the main loop: which beam type.
#pragma once

#include <cstdint>

#include "control/display_settings.h"

namespace control {

// Paints both beam types and asks for one in the settings' language
// (type_screen_mode 1 typed, 2 menu,
// else no question), the answer kept in answer_holder for the whole run: a
// screen without a question returns the last one. Returns the holder
// truncated: 1, 2, 0 after Esc, or what was typed.
int16_t select_beam_type(float& answer_holder, const DisplaySettings& settings);

}  // namespace control
