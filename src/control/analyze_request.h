// What `vergo analyze` was asked for, read from its options, and the checks
// a problem must pass before it is analysed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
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
  // --supports, --clamp or --problem among the options: the beam is the
  // general model, with only the loads given (reals), not `problem`.
  bool general = false;
  analysis::BeamModel model = default_model();
  std::string problem_file;  // --problem FILE ("-": standard input), read by the command
  bool model_options = false;  // a --length or a load came beside --problem
  int support_options = 0;     // --supports and --clamp given: more than one is refused

  static analysis::BeamModel default_model() {
    analysis::BeamModel m;
    m.length_m = 6.0;  // the program's own default span
    m.roller_m = 6.0;
    return m;
  }
  std::vector<std::string> figures;  // --figure: files to draw the figure in, by extension
  bool colour = false;               // --colour: the figure in the screen's colours
};

// False with one line naming the malformed option in `error`. A load other
// than 0 must come with its place (P@X, Q@A..B, M@X); every real may be
// written with a decimal comma. With --supports, --clamp or --problem the
// loads are reals and repeatable, --type is refused, and --problem takes
// no other part of the problem beside it.
bool parse_analyze_options(const std::vector<std::string>& args, AnalyzeRequest& request,
                           std::string& error);

// Russian for a message locale starting with "ru", English otherwise.
analysis::Language language_of_locale(const std::string& locale);

// The broken rule (see analysis::check_problem) in words, with the numbers
// that break it; empty for ProblemRule::none.
std::string refusal_text(const analysis::BeamProblem& problem, analysis::ProblemRule rule);

}  // namespace control
