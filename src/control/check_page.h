// The check screen (F3 on the main menu): the quantities of the accepted
// problem one a line, each with a field for the student's value; F10 (or
// Enter on the last field) marks them right, wrong or not answered, with a
// wrong one's likely mistake, and gives the score. Esc puts the screen back
// exactly as it was.
#pragma once

#include <cstdint>

#include "control/program_state.h"

namespace control {

// Rows of quantities a page holds.
constexpr int16_t check_page_lines = 19;

// Runs the screen until Esc; the typed texts stay in state.check_sheet.
void run_check_page(ProgramState& state);

}  // namespace control
