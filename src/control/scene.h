// The scene of the main menu: the accepted problem's beam and loads.
#pragma once

#include "analysis/beam_problem.h"
#include "control/display_settings.h"

namespace control {

// Drawing area refilled, then the beam and the symbols of its non-zero
// loads, in the settings' place and colours.
void draw_scene(const analysis::BeamProblem& problem, const DisplaySettings& settings);

}  // namespace control
