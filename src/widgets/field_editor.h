// In-place editing of one fixed-width value text, with insert and overwrite
// modes; returns the key that ended the editing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/keyboard.h"

namespace widgets {

// Edits `text` (width characters) at (row, column). Returns Enter, Esc, Up or
// Down. Leaves edit_text_colour current and the cursor hidden.
platform::KeyCode edit_field(std::string& text, int16_t row, int16_t column, int16_t width,
                             int16_t field_text_colour, int16_t edit_text_colour,
                             int16_t mark_row, int16_t mark_column, int16_t insert_mark_colour);

}  // namespace widgets
