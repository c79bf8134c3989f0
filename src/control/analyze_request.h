// What `vergo analyze` was asked for, read from its options, and the checks
// a problem must pass before it is analysed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/beam_problem.h"
#include "analysis/problem_check.h"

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

// The broken rule (see analysis::check_problem) in words, with the numbers
// that break it; empty for ProblemRule::none.
std::string refusal_text(const analysis::BeamProblem& problem, analysis::ProblemRule rule);

}  // namespace control
