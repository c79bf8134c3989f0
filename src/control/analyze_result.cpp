// The two analyses behind every report of `vergo analyze`.
#include "control/analyze_result.h"

#include <cmath>

namespace control {

// Fills an AnalyzeResult with the grid and closed-form analyses of one problem or, for a general
// model, the closed form alone, and tests the grid's forces for overflow.
void analyse_problem(const analysis::BeamProblem& problem, int16_t grid_intervals,
                     AnalyzeResult& result) {
  result.problem = problem;
  analysis::analyse_beam(problem, grid_intervals, result.analysis);
  result.exact = analysis::analyse_exact_beam(problem);
}

void analyse_model(const analysis::BeamModel& model, AnalyzeResult& result) {
  result.on_grid = false;
  result.exact = analysis::analyse_beam_model(model);
}

bool forces_finite(const AnalyzeResult& result) {
  const analysis::ForceDiagrams& d = result.analysis.diagrams;
  if (!std::isfinite(d.reaction)) return false;
  // Only the first point_count entries are tested; one infinity or NaN is enough for false.
  for (int i = 0; i < result.analysis.point_count; ++i) {
    if (!std::isfinite(d.shear[i]) || !std::isfinite(d.moment[i])) return false;
  }
  return true;
}

}  // namespace control
