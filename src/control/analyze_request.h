// What `vergo analyze` was asked for, read from its options, and the checks
// a problem must pass before it is analysed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/beam_problem.h"

namespace control {

struct AnalyzeRequest {
  analysis::BeamProblem problem;          // the default problem where no option changes it
  int16_t grid_intervals = 0;   // 0: take N from the settings file
  bool json = false;
  bool points = false;
  bool help = false;
};

// False with one line naming the malformed option in `error`.
bool parse_analyze_options(const std::vector<std::string>& args, AnalyzeRequest& request,
                           std::string& error);

// The rule the problem breaks, in the parameter screen's order (with a length
// above 0 first); empty when it may be analysed.
std::string refused_rule(const analysis::BeamProblem& problem, int16_t grid_intervals);

// Shortest decimal text that reads back as the same 32-bit number.
std::string exact_text(float value);

}  // namespace control
