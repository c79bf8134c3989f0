// Whether a problem may be drawn and analysed, and if not which rule it
// breaks: the parameter screen's refusal and `vergo analyze`'s both ask here.
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"

namespace analysis {

// In the order the rules are checked; the first broken one is reported.
enum class ProblemRule {
  none,                  // accepted
  no_grid,               // fewer than 1 grid interval
  length_not_positive,   // 0 or below, or no finite number: the analysis divides by it
  force_off_beam,        // a non-zero force's point outside 0 ... L
  moment_off_beam,       // a non-zero couple's point outside 0 ... L
  load_starts_left,      // a non-zero distributed load starting below 0
  load_ends_past,        // ... ending past L
  load_starts_after_end  // ... starting after its end
};

// The first rule the problem breaks on a grid of grid_intervals; a value
// that is not a number breaks its rule too. The ends of the beam are on it.
ProblemRule check_problem(const BeamProblem& problem, int16_t grid_intervals);

// Any beam type but a simply supported one is a cantilever.
int16_t normalised_beam_type(int16_t beam_type);

}  // namespace analysis
