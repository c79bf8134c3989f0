// The parameter list on the screen: drawn, edited field by field, and the
// problem accepted from it (with the error box while it is refused).
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"
#include "control/display_settings.h"
#include "control/parameter_fields.h"

namespace control {

// Header, the eight labels and their "= " value pairs, in the settings' colours.
void draw_parameter_screen(const ParameterField (&fields)[parameter_count],
                           const DisplaySettings& settings);
// Frame, hint, then the editor loop from current_field (in/out; 9 after
// moving on from field 8).
void edit_parameters(ParameterField (&fields)[parameter_count], int16_t& current_field,
                     const DisplaySettings& settings);
// The red error box over the drawing area and its two fixed lines.
void show_input_error(int16_t beam_y, const drawing::ScreenTexts& texts);
// Converts and checks the texts into problem; while the problem is refused,
// the error box and the editor (at the text that is no number, else where
// the user left). The accepted problem's beam type is 1 or 2.
void accept_problem(ParameterField (&fields)[parameter_count], int16_t& current_field,
                    analysis::BeamProblem& problem, const DisplaySettings& settings);

}  // namespace control
