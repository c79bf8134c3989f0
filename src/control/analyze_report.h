// The analysis `vergo analyze` prints: indices, reaction, the labels the
// diagrams view draws, and optionally every grid point, as text or JSON.
#pragma once

#include <string>

#include "analysis/beam_analysis.h"
#include "analysis/beam_problem.h"

namespace control {

// The problem as analysed and its analysis (see analysis::analyse_beam).
struct AnalyzeResult {
  analysis::BeamProblem problem;
  analysis::BeamAnalysis analysis;
};

std::string text_report(const AnalyzeResult& result, bool points);
std::string json_report(const AnalyzeResult& result, bool points);

}  // namespace control
