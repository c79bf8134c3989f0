// The title screen and the beam-type question that opens every main-loop pass.
#pragma once

#include <cstdint>

#include "drawing/screen_texts.h"

namespace drawing {

// Paints the title screen in the texts' language and returns at once.
void show_title_screen(const ScreenTexts& texts);
// Paints both beam types and asks for one in the texts' language (mode 1
// typed, 2 menu, else no question), the answer kept in answer_holder for
// the whole run: a screen without a question returns the last one. Returns the holder truncated:
// 1, 2, 0 after Esc, or what was typed.
int16_t select_beam_type(const ScreenTexts& texts, float& answer_holder,
                         int16_t type_screen_mode, int16_t type_menu_highlight_colour);

}  // namespace drawing
