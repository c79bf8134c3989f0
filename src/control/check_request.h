// What `vergo check` was asked for: the problem, read by the same reader
// as `vergo analyze` (its options or a class variant), and the answer file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/beam_problem.h"
#include "analysis/exact_text.h"

namespace control {

struct CheckRequest {
  analysis::BeamProblem problem;  // unless general
  // A beam given the general way (--supports, --clamp, --problem) that is
  // not of the program's own kind: checked through the general model.
  bool general = false;
  analysis::BeamModel model;
  std::string problem_file;  // --problem FILE ("-": standard input), read by the command
  std::optional<std::string> answers;  // --answers: a path, or "-" for the standard input
  bool json = false;
  bool help = false;
  std::optional<analysis::Language> language;
};

// False with one line in `error` for a malformed option, or one of
// `vergo analyze`'s that asks for output `vergo check` does not make.
bool parse_check_options(const std::vector<std::string>& args, CheckRequest& request,
                         std::string& error);

}  // namespace control
