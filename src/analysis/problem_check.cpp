// The rules an accepted problem keeps. Every comparison is written so that a
// number that is not a number fails it.
#include "analysis/problem_check.h"

#include <cfloat>

namespace analysis {
namespace {

bool on_beam(float x_m, float length_m) { return x_m >= 0.0f && x_m <= length_m; }

}  // namespace

ProblemRule check_problem(const BeamProblem& problem, int16_t grid_intervals) {
  if (grid_intervals < 1) return ProblemRule::no_grid;
  const float length = problem.length_m;
  if (!(length > 0.0f) || length > FLT_MAX) return ProblemRule::length_not_positive;
  if (problem.force_kn != 0 && !on_beam(problem.force_x_m, length))
    return ProblemRule::force_off_beam;
  if (problem.moment_knm != 0 && !on_beam(problem.moment_x_m, length))
    return ProblemRule::moment_off_beam;
  if (problem.load_kn_per_m != 0) {
    if (!(problem.load_start_m >= 0.0f)) return ProblemRule::load_starts_left;
    if (!(problem.load_end_m <= length)) return ProblemRule::load_ends_past;
    if (!(problem.load_start_m <= problem.load_end_m)) return ProblemRule::load_starts_after_end;
  }
  return ProblemRule::none;
}

int16_t normalised_beam_type(int16_t beam_type) {
  return beam_type == simply_supported ? simply_supported : cantilever;
}

}  // namespace analysis
