// The main menu's diagrams view: the accepted problem analysed on the
// settings' grid, its shear diagram 100 pixels and its moment diagram 180
// pixels below the beam.
#pragma once

#include "analysis/beam_problem.h"
#include "control/display_settings.h"

namespace control {

// Draws over the screen; waits for no key.
void show_force_diagrams(const analysis::BeamProblem& problem, const DisplaySettings& settings);

}  // namespace control
