// Moving the characters of a fixed-width text by one place: the field
// editor opens and closes places with it, the number texts drop blanks.
#pragma once

#include <cstdint>
#include <string>

namespace widgets {

// Moves characters by one place (step 1: left, step -1: right) over
// first..last, 1-based, and puts the fill mark in position last + step.
void shift_text(std::string& text, int16_t first, int16_t last, int16_t step);

}  // namespace widgets
