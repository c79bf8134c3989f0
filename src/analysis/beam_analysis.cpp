// One problem's analysis in the order the diagrams need it: grid indices,
// forces and special points, then the labels of each diagram.
#include "analysis/beam_analysis.h"

#include <algorithm>

#include "analysis/diagram_residue.h"

namespace analysis {

float shear_jump(const BeamProblem& problem) { return static_cast<float>(problem.force_kn); }

// A counter-clockwise couple lowers the stored moment right of its point.
float moment_jump(const BeamProblem& problem) {
  return -static_cast<float>(problem.moment_knm);
}

void analyse_beam(const BeamProblem& problem, int16_t grid_intervals, BeamAnalysis& a) {
  a.grid_intervals = grid_intervals;
  a.point_count = static_cast<int16_t>(std::clamp(grid_intervals + 1, 0, grid_capacity));
  a.indices = load_grid_indices(problem, grid_intervals);
  compute_force_diagrams(problem, grid_intervals, a.indices, a.diagrams);
  const ForceDiagrams& d = a.diagrams;
  a.shear_flat = is_residue(d.shear, a.point_count, shear_yardstick_kn(problem));
  a.moment_flat = is_residue(d.moment, a.point_count, moment_yardstick_knm(problem));
  a.shear_labels.clear();
  a.moment_labels.clear();
  if (!a.shear_flat)
    a.shear_labels = decide_diagram_labels(d.shear, a.point_count, d.shear_points,
                                           shear_jump(problem), shear_label_sign);
  if (!a.moment_flat)
    a.moment_labels = decide_diagram_labels(d.moment, a.point_count, d.moment_points,
                                            moment_jump(problem), moment_label_sign);
}

}  // namespace analysis
