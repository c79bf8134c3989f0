// The points where M passes through 0 inside the span, against hand-worked
// roots; a couple's jump across 0 and the ends are no such points.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/beam_curves.h"

namespace {

using analysis::BeamProblem;

TEST(MomentZeroPoints, AreTheRootsInsideTheSpanWhereMChangesSign) {
  struct Case {
    const char* name;
    BeamProblem problem;
    std::vector<double> zeros;
  };
  const Case cases[] = {
      // M = -140 + 60x - 5x² on 0 < x < 4: x = 6 - 2√2.
      {"default cantilever", {1, 6, 20, 5, 10, 0, 4, 40, 6}, {6 - 2 * std::sqrt(2.0)}},
      {"uniform load, simply supported", {2, 6, 0, 0, 10, 0, 6, 0, 0}, {}},
      // M jumps from -20 to +20 at the couple: no zero point.
      {"couple mid-span", {2, 4, 0, 0, 0, 0, 0, 40, 2}, {}},
      {"force at the free end", {1, 3, 10, 3, 0, 0, 0, 0, 0}, {}},
      // M = 5x - 30: 0 only at the far end.
      {"couple over a support", {2, 6, 0, 0, 0, 0, 0, 30, 0}, {}},
      // M = -20 + 25x - 5x², roots 1 and 4 (the free end).
      {"cantilever, load against an end force", {1, 4, -15, 4, 10, 0, 4, 0, 0}, {1}},
  };
  for (const Case& c : cases) {
    const std::vector<double> zeros =
        analysis::moment_zero_points(analysis::analyse_exact_beam(c.problem));
    ASSERT_EQ(zeros.size(), c.zeros.size()) << c.name;
    for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(zeros[i], c.zeros[i], 1e-9) << c.name;
  }
}

}  // namespace
