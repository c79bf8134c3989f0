// Which diagrams are only rounding residue and so drawn flat and unlabelled:
// textbook beams whose exact diagram is 0, next to ones that are small but
// real, on the grid the diagrams view uses.
#include "analysis/diagram_residue.h"

#include <gtest/gtest.h>

#include "analysis/beam_analysis.h"

namespace {

using analysis::BeamProblem;

// Only the loads given; the others 0.
BeamProblem loads(int16_t type, int16_t force, float force_x, int16_t q, float a, float b,
                  int16_t couple, float couple_x) {
  return {type, 6.0f, force, force_x, q, a, b, couple, couple_x};
}

TEST(DiagramResidue, YardsticksCountEveryLoadWhole) {
  const BeamProblem p;  // P 20 at 5, q 10 on 0..4, M0 40 at 6, L 6
  EXPECT_DOUBLE_EQ(analysis::shear_yardstick_kn(p), 20 + 40 + 40.0 / 6);
  EXPECT_DOUBLE_EQ(analysis::moment_yardstick_knm(p), 20 * 6 + 40 * 6 + 40);
  const BeamProblem negative = loads(2, -20, 1, -10, 2, 3, -40, 3);
  EXPECT_DOUBLE_EQ(analysis::shear_yardstick_kn(negative), 20 + 10 + 40.0 / 6);
  EXPECT_DOUBLE_EQ(analysis::moment_yardstick_knm(negative), 120 + 60 + 40);
  const BeamProblem empty_load = loads(2, 0, 0, 10, 3, 3, 0, 0);
  EXPECT_EQ(analysis::moment_yardstick_knm(empty_load), 0.0);
}

TEST(DiagramResidue, OnlyDiagramsThatAreZeroButForRoundingAreFlat) {
  struct Case {
    const char* name;
    BeamProblem problem;
    bool shear_flat, moment_flat;
  };
  const Case cases[] = {
      {"default cantilever", BeamProblem{}, false, false},
      {"default supported", loads(2, 20, 5, 10, 0, 4, 40, 6), false, false},
      {"force on the right support", loads(2, 20, 6, 0, 0, 0, 0, 0), true, true},
      // The grid keeps the support's force left of the load at point 1.
      {"force on the left support", loads(2, -20, 0, 0, 0, 0, 0, 0), false, true},
      {"couple on a cantilever", loads(1, 0, 0, 0, 0, 0, 40, 3), true, false},
      {"couple on a supported beam", loads(2, 0, 0, 0, 0, 0, 40, 3), false, false},
      {"force near a support", loads(2, 20, 0.01f, 0, 0, 0, 0, 0), false, false},
      {"no loads at all", loads(2, 0, 0, 0, 0, 0, 0, 0), false, false},
  };
  for (const Case& c : cases) {
    analysis::BeamAnalysis a;
    analysis::analyse_beam(c.problem, 600, a);
    EXPECT_EQ(a.shear_flat, c.shear_flat) << c.name;
    EXPECT_EQ(a.moment_flat, c.moment_flat) << c.name;
    if (a.shear_flat) {
      EXPECT_TRUE(a.shear_labels.empty()) << c.name;
    }
    if (a.moment_flat) {
      EXPECT_TRUE(a.moment_labels.empty()) << c.name;
    }
  }
}

TEST(DiagramResidue, TheLargestMagnitudeDecides) {
  const float values[] = {0.0f, -1.2e-4f, 5e-5f};
  EXPECT_FALSE(analysis::is_residue(values, 3, 1.0)) << "-1.2e-4 is above 1e-4 of 1";
  EXPECT_TRUE(analysis::is_residue(values, 2, 1.3)) << "below 1.3e-4";
  EXPECT_TRUE(analysis::is_residue(values + 2, 1, 1.0));
  EXPECT_FALSE(analysis::is_residue(values, 1, 0.0)) << "nothing lies below a yardstick of 0";
}

}  // namespace
