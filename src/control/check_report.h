// What `vergo check` prints: the problem's line, then each answer's verdict
// and mistake and the score, as text or JSON. The right values are never
// printed: the student is told what is wrong, not what is right.
#pragma once

#include <string>
#include <vector>

#include "analysis/answer_checker.h"
#include "analysis/answer_quantities.h"
#include "analysis/beam_model.h"
#include "analysis/beam_problem.h"
#include "analysis/exact_text.h"

namespace control {

// The problem as the options of `vergo analyze` that give it
// ("--type 2 --length 6 --force 20@5 --load 10@0..4 --moment 40@6").
std::string problem_options(const analysis::BeamProblem& problem);

// The beam in one sentence of the language (the worked solution's title).
std::string problem_title(const analysis::BeamProblem& problem, analysis::Language language);

// One line per answer: name, the value given, the verdict and, for a wrong
// one, the mistake's sentence and code; then the score. UTF-8.
std::string check_text(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language);

// {"problem", "answers": [{"name", "given", "verdict", "mistake", "message"}],
//  "score": {"right", "asked"}}, an indent of 2 and a line end.
std::string check_json(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language);

// A beam of the general model, not of the program's own kind: the same
// outputs, its line the options --supports or --clamp and its loads, its
// title the worked solution's description, its JSON problem the form of a
// problem file.
std::string model_options(const analysis::BeamModel& model);
std::string check_text(const analysis::BeamModel& model,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language);
std::string check_json(const analysis::BeamModel& model,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language);

}  // namespace control
