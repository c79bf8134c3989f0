// The diagrams view of the main menu: compute the internal forces, then plot
// the shear diagram 100 pixels and the moment diagram 180 pixels below the beam.
#pragma once

#include "analysis/force_diagrams.h"
#include "control/display_settings.h"

namespace drawing {

// The main menu's diagrams item: fills `diagrams` from the problem (its four
// grid indices already set) and draws over the screen; waits for no key.
void show_force_diagrams(const analysis::BeamProblem& problem, analysis::ForceDiagrams& diagrams,
                         const control::DisplaySettings& settings);

}  // namespace drawing
