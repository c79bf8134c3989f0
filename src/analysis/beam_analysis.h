// The analysis of one problem on its grid, everything the diagrams view and
// `vergo analyze` show: computed once, in one place, then drawn or printed.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/beam_problem.h"
#include "analysis/diagram_labels.h"
#include "analysis/force_diagrams.h"

namespace analysis {

struct BeamAnalysis {
  int16_t grid_intervals = 0;  // N
  int16_t point_count = 0;     // N + 1, kept inside the arrays for any N
  GridIndices indices;
  ForceDiagrams diagrams;
  std::vector<DiagramLabel> shear_labels;   // of diagrams.shear_points, label sign +1
  std::vector<DiagramLabel> moment_labels;  // of diagrams.moment_points, label sign -1
  // A diagram of rounding residue alone (see is_residue) is drawn flat on
  // its base line, with no labels: its label list is left empty.
  bool shear_flat = false;
  bool moment_flat = false;
};

// The label sign of each diagram: the moment's labels read sagging positive.
constexpr int16_t shear_label_sign = 1;
constexpr int16_t moment_label_sign = -1;

// Indices, forces, special points, which diagram is flat and both label
// decisions of an accepted problem (see check_problem); N in 1 ... 640
// gives the diagrams.
void analyse_beam(const BeamProblem& problem, int16_t grid_intervals, BeamAnalysis& analysis);

}  // namespace analysis
