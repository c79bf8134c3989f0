// The program's spine: start-up, the main loop with its menu, and exit.
#pragma once

#include <cstdint>

#include "analysis/force_diagrams.h"
#include "control/parameter_screen.h"
#include "control/records.h"

namespace control {

// The one program-wide record, owned by run_program.
struct ProgramState {
  BeamProblem problem;
  DisplaySettings settings;
  ParameterField fields[parameter_count];
  analysis::ForceDiagrams diagrams;
  int16_t current_field = 1;
  int16_t menu_preselect = 2;
};

// Runs the program in the session main() started; returns the exit status 0.
int run_program();

}  // namespace control
