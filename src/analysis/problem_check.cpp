// The rules an accepted problem keeps. Every comparison is written so that a
// number that is not a number fails it.
#include "analysis/problem_check.h"

#include <cfloat>

namespace analysis {
namespace {

bool on_beam(float x_m, float length_m) { return x_m >= 0.0f && x_m <= length_m; }

}  // namespace

ProblemRule check_problem(const BeamProblem& p, int16_t grid_intervals) {
  if (grid_intervals < 1) return ProblemRule::no_grid;
  if (!(p.length_m > 0.0f) || p.length_m > FLT_MAX) return ProblemRule::length_not_positive;
  if (p.force_kn != 0 && !on_beam(p.force_x_m, p.length_m)) return ProblemRule::force_off_beam;
  if (p.moment_knm != 0 && !on_beam(p.moment_x_m, p.length_m))
    return ProblemRule::moment_off_beam;
  if (p.load_kn_per_m != 0) {
    if (!(p.load_start_m >= 0.0f)) return ProblemRule::load_starts_left;
    if (!(p.load_end_m <= p.length_m)) return ProblemRule::load_ends_past;
    if (!(p.load_start_m <= p.load_end_m)) return ProblemRule::load_starts_after_end;
  }
  return ProblemRule::none;
}

int16_t normalised_beam_type(int16_t beam_type) {
  return beam_type == simply_supported ? simply_supported : cantilever;
}

}  // namespace analysis
