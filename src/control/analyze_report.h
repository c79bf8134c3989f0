// The analysis `vergo analyze` prints: indices, reaction, the labels the
// plotter would draw, and optionally every grid point, as text or JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/diagram_labels.h"
#include "analysis/force_diagrams.h"
#include "analysis/beam_problem.h"

namespace control {

struct AnalyzeResult {
  analysis::BeamProblem problem;
  int16_t grid_intervals = 0;
  analysis::ForceDiagrams diagrams;
  std::vector<analysis::DiagramLabel> shear_labels, moment_labels;
};

// Runs the analysis and the label rule as the diagrams view does. The
// problem must have passed refused_rule and N lie in 1 ... 640.
void analyse_problem(const analysis::BeamProblem& problem, int16_t grid_intervals, AnalyzeResult& result);

std::string text_report(const AnalyzeResult& result, bool points);
std::string json_report(const AnalyzeResult& result, bool points);

}  // namespace control
