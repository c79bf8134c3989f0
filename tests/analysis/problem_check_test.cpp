// The rules an accepted problem keeps: loads on the beam with its ends
// allowed, a positive length, and values that are no number refused.
#include <gtest/gtest.h>

#include <limits>

#include "analysis/problem_check.h"

namespace {

using Rule = analysis::ProblemRule;

// After the name and the expected rule, the fields keep the order of BeamProblem without its beam
// type, so a row reads like a problem.
struct CheckCase {
  const char* name;
  analysis::ProblemRule rule;
  float length_m;
  int16_t force_kn;
  float force_x_m;
  int16_t load_kn_per_m;
  float load_start_m;
  float load_end_m;
  int16_t moment_knm;
  float moment_x_m;
};

// Each refused row breaks a single rule and keeps the others, so the rule returned shows which
// check fired. The load that starts past its end, 4 to 3 on a 6 m beam, still has both points on
// the beam.
TEST(CheckProblem, NamesTheFirstRuleBrokenWithTheEndsAllowed) {
  // Each ordered comparison with NaN is false, so a test for length <= 0 would let it through. The
  // rule must ask whether the value is good and refuse it otherwise.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const CheckCase cases[] = {
      {"the default problem", Rule::none, 6.0f, 20, 5.0f, 10, 0.0f, 4.0f, 40, 6.0f},
      {"force at 0 and moment at L", Rule::none, 6.0f, 20, 0.0f, 0, 0.0f, 0.0f, 40, 6.0f},
      {"force at L", Rule::none, 6.0f, 20, 6.0f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"load over the whole beam", Rule::none, 6.0f, 0, 0.0f, 10, 0.0f, 6.0f, 0, 0.0f},
      {"load with start = end", Rule::none, 6.0f, 0, 0.0f, 10, 3.0f, 3.0f, 0, 0.0f},
      {"negative loads", Rule::none, 6.0f, -20, 1.0f, -10, 1.0f, 2.0f, -40, 3.0f},
      {"zero force anywhere", Rule::none, 6.0f, 0, 99.0f, 0, -5.0f, -9.0f, 0, -1.0f},
      {"force past L", Rule::force_off_beam, 6.0f, 20, 6.1f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"force before 0", Rule::force_off_beam, 6.0f, 20, -0.1f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"moment past L", Rule::moment_off_beam, 6.0f, 0, 0.0f, 0, 0.0f, 0.0f, 40, 6.5f},
      {"moment before 0", Rule::moment_off_beam, 6.0f, 0, 0.0f, 0, 0.0f, 0.0f, -40, -1.0f},
      {"load start before 0", Rule::load_starts_left, 6.0f, 0, 0.0f, 10, -0.5f, 2.0f, 0, 0.0f},
      {"load end past L", Rule::load_ends_past, 6.0f, 0, 0.0f, 10, 1.0f, 6.5f, 0, 0.0f},
      {"load start past end", Rule::load_starts_after_end, 6.0f, 0, 0.0f, 10, 4.0f, 3.0f, 0, 0.0f},
      {"zero length", Rule::length_not_positive, 0.0f, 20, 0.0f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"negative length, no loads", Rule::length_not_positive, -6.0f, 0, 0.0f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"length not a number", Rule::length_not_positive, nan, 0, 0.0f, 0, 0.0f, 0.0f, 0, 0.0f},
      {"force point not a number", Rule::force_off_beam, 6.0f, 20, nan, 0, 0.0f, 0.0f, 0, 0.0f},
  };
  for (const CheckCase& c : cases) {
    const analysis::BeamProblem problem{1,         c.length_m,      c.force_kn,
                                       c.force_x_m, c.load_kn_per_m, c.load_start_m,
                                       c.load_end_m, c.moment_knm,   c.moment_x_m};
    // The grid of 240 is valid, so no_grid can't stand in for the rule a row is about.
    EXPECT_EQ(analysis::check_problem(problem, 240), c.rule) << c.name;
  }
  // The default problem passes on a grid of 1, the next line shows, so the grid of 0 alone causes
  // this refusal.
  EXPECT_EQ(analysis::check_problem(analysis::BeamProblem{}, 0), Rule::no_grid);
  EXPECT_EQ(analysis::check_problem(analysis::BeamProblem{}, 1), Rule::none);
}

// Types outside the two known ones, negative or up to the int16_t maximum, fall back to 1 instead
// of being refused.
TEST(CheckProblem, EveryBeamTypeButTwoIsACantilever) {
  for (int16_t type : {-1, 0, 1, 3, 32767}) EXPECT_EQ(analysis::normalised_beam_type(type), 1);
  EXPECT_EQ(analysis::normalised_beam_type(2), 2);
}

}  // namespace
