// What `vergo analyze` was asked for, read from its options, and the checks
// a problem must pass before it is analysed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_problem.h"
#include "analysis/exact_text.h"
#include "analysis/problem_check.h"

namespace control {

struct AnalyzeRequest {
  analysis::BeamProblem problem;          // the default problem where no option changes it
  int16_t grid_intervals = 0;   // 0: take N from the settings file
  bool json = false;
  bool points = false;  // every grid point
  bool labels = false;  // what the diagrams view labels, with the grid indices
  bool steps = false;   // the worked solution
  bool help = false;
  std::optional<analysis::Language> language;  // --lang; else the message locale's
  std::vector<std::string> figures;  // --figure: files to draw the figure in, by extension
  bool colour = false;               // --colour: the figure in the screen's colours
};

// False with one line naming the malformed option in `error`. A load other
// than 0 must come with its place (P@X, Q@A..B, M@X); every real may be
// written with a decimal comma.
bool parse_analyze_options(const std::vector<std::string>& args, AnalyzeRequest& request,
                           std::string& error);

// Russian for a message locale starting with "ru", English otherwise.
analysis::Language language_of_locale(const std::string& locale);

// The broken rule (see analysis::check_problem) in words, with the numbers
// that break it; empty for ProblemRule::none.
std::string refusal_text(const analysis::BeamProblem& problem, analysis::ProblemRule rule);

}  // namespace control
