// The title screen and the beam-type question that opens every main-loop pass.
#pragma once

#include <cstdint>

namespace drawing {

// Paints the title screen and returns at once.
void show_title_screen();
// Paints both beam types and asks for one (mode 1 typed, 2 menu, else no
// question). Returns the answer holder truncated: 1, 2, 0 after Esc, or what was typed.
int16_t select_beam_type(int16_t type_screen_mode, int16_t type_menu_highlight_colour);
// Back to the start-up answer 0.0, as if the program had just started (tests).
void forget_beam_type_answer();

}  // namespace drawing
