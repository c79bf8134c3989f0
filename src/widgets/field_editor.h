// In-place editing of one fixed-width value text, with insert and overwrite
// modes; returns the key that ended the editing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/keyboard.h"

namespace widgets {

// How a field looks while it is edited: the colour its text is redrawn in,
// the colour left current, and where and in which colour "ins" shows the
// insert mode.
struct FieldStyle {
  int16_t text_colour = 0;
  int16_t edit_colour = 0;
  int16_t mark_row = 0;
  int16_t mark_column = 0;
  int16_t mark_colour = 0;
};

// Edits `text` (width characters) at (row, column). Returns Enter, Esc, Up or
// Down. Leaves style.edit_colour current and the cursor hidden.
platform::KeyCode edit_field(std::string& text, int16_t row, int16_t column, int16_t width,
                             const FieldStyle& style);

// edit_field that also ends on any of end_keys, returning it: for a screen
// of fields that offers more than moving between them (pages, a check key).
platform::KeyCode edit_field_or_key(std::string& text, int16_t row, int16_t column, int16_t width,
                                    const FieldStyle& style,
                                    std::span<const platform::KeyCode> end_keys);

}  // namespace widgets
