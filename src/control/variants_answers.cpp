// Both analyses of every variant, as the analyser makes them.
#include "control/variants_answers.h"

namespace control {

// Runs the analyser over a list of problems or general models, in order. The answers get their
// full size first and each analysis fills its own element, so index i holds variant i + 1, and an
// empty list gives no answers.
std::vector<VariantAnswer> answer_variants(const std::vector<analysis::BeamProblem>& problems,
                                           int16_t grid_intervals) {
  std::vector<VariantAnswer> answers(problems.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    answers[i].number = static_cast<int>(i + 1);
    analyse_problem(problems[i], grid_intervals, answers[i].result);
  }
  return answers;
}

std::vector<VariantAnswer> answer_model_variants(const std::vector<analysis::BeamModel>& models) {
  std::vector<VariantAnswer> answers(models.size());
  for (std::size_t i = 0; i < models.size(); ++i) {
    answers[i].number = static_cast<int>(i + 1);
    analyse_model(models[i], answers[i].result);
  }
  return answers;
}

}  // namespace control
