// The one program-wide record, owned by run_program and passed by reference
// to every step of the main loop.
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"
#include "control/diagram_fonts.h"
#include "control/check_sheet.h"
#include "control/display_settings.h"
#include "control/parameter_fields.h"

namespace control {

struct ProgramState {
  analysis::BeamProblem problem;
  DisplaySettings settings;
  ParameterField fields[parameter_count];
  int16_t current_field = 1;
  int16_t menu_preselect = 2;
  float beam_type_answer = 0.0f;  // the beam-type screen's last answer
  // The first pass takes problem.beam_type without the beam-type screen:
  // a problem given on the command line (a variant) comes with its type.
  bool beam_type_given = false;
  DiagramFonts fonts;
  CheckSheet check_sheet;  // the check screen's answers (F3)
};

}  // namespace control
