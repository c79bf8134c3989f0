// Q and M between the sections and the points where M passes through 0
// inside the span, against hand-worked values; a couple's jump across 0 and
// the ends are no such points.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/beam_curves.h"
#include "analysis/beam_model.h"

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

// A triangular load 0 ... 30 kN/m on 1.5 ... 7.5 m between a pin and a
// roller, 15 kN on the right overhang's end: R_A = 26.25 kN, and with
// t = x - 1.5, Q = 26.25 - 2.5t² and M = 26.25t - 5t³/6 up to the roller.
TEST(BeamCurves, AreQuadraticAndCubicUnderALinearLoad) {
  analysis::BeamModel model;
  model.length_m = 9;
  model.pin_m = 1.5;
  model.roller_m = 7.5;
  model.forces = {{15, 9}};
  model.loads = {{1.5, 7.5, 0, 30}};
  const analysis::ExactBeam beam = analysis::analyse_beam_model(model);
  ASSERT_TRUE(beam.solved);
  for (const double t : {1.0, 3.0, 5.5}) {
    const double x = 1.5 + t;
    bool found = false;
    for (const analysis::Segment& s : beam.segments) {
      if (x <= analysis::segment_start(beam, s) || x >= analysis::segment_end(beam, s)) continue;
      found = true;
      EXPECT_NEAR(analysis::segment_shear(s, x), 26.25 - 2.5 * t * t, 1e-9) << x;
      EXPECT_NEAR(analysis::segment_moment(s, x), 26.25 * t - 5 * t * t * t / 6, 1e-9) << x;
    }
    EXPECT_TRUE(found) << x;
  }
  // M = 0 where t² = 31.5; M at the roller is -22.5 from the overhang.
  const std::vector<double> zeros = analysis::moment_zero_points(beam);
  ASSERT_EQ(zeros.size(), 1u);
  EXPECT_NEAR(zeros[0], 1.5 + std::sqrt(31.5), 1e-9);
}

}  // namespace
