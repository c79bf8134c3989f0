// One problem's analysis in the order the diagrams need it: grid indices,
// forces and special points, then the labels of each diagram.
#include "analysis/beam_analysis.h"

#include <algorithm>

#include "analysis/diagram_residue.h"

namespace analysis {
namespace {

// The jump each diagram's last special point stands right of.
float shear_jump(const BeamProblem& problem) { return static_cast<float>(problem.force_kn); }

// A counter-clockwise couple lowers the stored moment right of its point.
float moment_jump(const BeamProblem& problem) {
  return -static_cast<float>(problem.moment_knm);
}

}  // namespace

void analyse_beam(const BeamProblem& problem, int16_t grid_intervals, BeamAnalysis& result) {
  result.grid_intervals = grid_intervals;
  result.point_count = static_cast<int16_t>(std::clamp(grid_intervals + 1, 0, grid_capacity));
  result.indices = load_grid_indices(problem, grid_intervals);
  compute_force_diagrams(problem, grid_intervals, result.indices, result.diagrams);
  const ForceDiagrams& diagrams = result.diagrams;
  const int16_t points = result.point_count;
  result.shear_flat = is_residue(diagrams.shear, points, shear_yardstick_kn(problem));
  result.moment_flat = is_residue(diagrams.moment, points, moment_yardstick_knm(problem));
  result.shear_labels.clear();
  result.moment_labels.clear();
  if (!result.shear_flat) {
    result.shear_labels = decide_diagram_labels(diagrams.shear, points, diagrams.shear_points,
                                                shear_jump(problem), shear_label_sign);
  }
  if (!result.moment_flat) {
    result.moment_labels = decide_diagram_labels(diagrams.moment, points, diagrams.moment_points,
                                                 moment_jump(problem), moment_label_sign);
  }
}

}  // namespace analysis
