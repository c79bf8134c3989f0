// Both analyses of every variant, as the analyser makes them.
#include "control/variant_answers.h"

#include "analysis/beam_analysis.h"

namespace control {

// Runs the grid analysis and the exact one on each problem, keeping the order given: answers[i]
// belongs to problems[i] and is numbered i + 1. An empty list gives an empty result.
std::vector<VariantAnswer> answer_variants(const std::vector<analysis::BeamProblem>& problems,
                                           int16_t grid_intervals) {
  // Sized before the loop, so filling an entry never moves the others.
  std::vector<VariantAnswer> answers(problems.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    VariantAnswer& a = answers[i];
    a.number = static_cast<int>(i + 1);
    a.result.problem = problems[i];
    analysis::analyse_beam(problems[i], grid_intervals, a.result.analysis);
    a.exact = analysis::analyse_exact_beam(problems[i]);
  }
  return answers;
}

}  // namespace control
