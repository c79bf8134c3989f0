// Textbook beams with their hand-worked exact values: reactions, every
// section with both sides, the extremes and the stationary points, on both
// beam types; then the segment polynomials against the section values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/force_diagrams.h"

namespace {

using analysis::BeamProblem;
using analysis::ExactBeam;
using analysis::Side;
using R = analysis::SectionReason;

// NaN can't be mistaken for an expected 0, but it compares unequal even to itself, so expect_side
// has to ask with isnan.
constexpr double none = NAN;  // the side does not exist
// Absolute, in m, kN or kN*m alike. It is tight enough to catch a float image used in place of the
// typed decimal: 0.2f is off from 0.2 by about 3e-9.
constexpr double tolerance = 1e-9;

// One section from left to right along the beam. Left and right values differ where a force makes
// Q jump or a couple makes M jump; at the beam's ends the outer side is none.
struct ExpectedSection {
  double x;
  std::vector<R> reasons;
  double shear_left, shear_right, moment_left, moment_right;
};

// The value keeps its sign although the largest magnitude is sought, as in -65/3. With equal
// magnitudes the leftmost place is expected: the uniform load gives +30 at A and -30 at B, and the
// case names A.
struct ExpectedExtreme {
  double value, x;
  Side side;
};

// The lists are compared element by element, so they must be in the order the analysis returns
// them, and an extra or missing entry fails the case.
struct Case {
  std::string name;
  BeamProblem problem;
  std::vector<analysis::Reaction> reactions;
  std::vector<ExpectedSection> sections;
  ExpectedExtreme max_shear, max_moment;
  std::vector<analysis::StationaryPoint> stationary;
};

// Arguments in the order type, L, P, xP, q, a, b, M0, xM, matching the fields of BeamProblem.
// Several neighbours share a type, so a swapped pair would still compile.
BeamProblem beam(int16_t type, float length, int16_t p, float xp, int16_t q, float a, float b,
                 int16_t m0, float xm) {
  return {type, length, p, xp, q, a, b, m0, xm};
}

// It has to stay above the case table: objects of one source file are initialised in the order
// they are defined, and the table copies this one through default_of_type.
const BeamProblem default_problem;
BeamProblem default_of_type(int16_t type) {
  BeamProblem p = default_problem;
  p.beam_type = type;
  return p;
}

constexpr int16_t ss = analysis::simply_supported;
constexpr int16_t cl = analysis::cantilever;

// Reactions are {x, force, moment}, forces positive upwards; a couple M0 lowers M by M0 from left
// to right. First case: moments about B give 6 R_A = 20*1 + 40*4 + 40 = 220, so R_A = 110/3 and
// R_B = 60 - 110/3 = 70/3. Q = 0 at (110/3)/10 = 11/3, where M = 605/9. On the cantilever the
// clamp moment is 40*2 + 20*5 - 40 = 140, and M just right of the clamp is its negative, -140.
const std::vector<Case> cases = {
    {"default simply supported",
     default_of_type(ss),
     {{0, 110.0 / 3, 0}, {6, 70.0 / 3, 0}},
     {{0, {R::end, R::support, R::load_start}, none, 110.0 / 3, none, 0},
      {11.0 / 3, {R::shear_zero}, 0, 0, 605.0 / 9, 605.0 / 9},
      {4, {R::load_end}, -10.0 / 3, -10.0 / 3, 200.0 / 3, 200.0 / 3},
      {5, {R::force}, -10.0 / 3, -70.0 / 3, 190.0 / 3, 190.0 / 3},
      {6, {R::end, R::support, R::couple}, -70.0 / 3, none, 40, none}},
     {110.0 / 3, 0, Side::right},
     {605.0 / 9, 11.0 / 3, Side::both},
     {{11.0 / 3, 605.0 / 9}}},
    {"default cantilever: the clamp carries 60 kN and 140 kN*m",
     default_of_type(cl),
     {{0, 60, 140}},
     {{0, {R::end, R::support, R::load_start}, none, 60, none, -140},
      {6 - std::sqrt(8.0), {R::moment_zero}, std::sqrt(800.0), std::sqrt(800.0), 0, 0},
      {4, {R::load_end}, 20, 20, 20, 20},
      {5, {R::force}, 20, 0, 40, 40},
      {6, {R::end, R::couple}, 0, none, 40, none}},
     {60, 0, Side::right},
     {-140, 0, Side::right},
     {}},
    {"beam type 3 is a cantilever",
     default_of_type(3),
     {{0, 60, 140}},
     {{0, {R::end, R::support, R::load_start}, none, 60, none, -140},
      {6 - std::sqrt(8.0), {R::moment_zero}, std::sqrt(800.0), std::sqrt(800.0), 0, 0},
      {4, {R::load_end}, 20, 20, 20, 20},
      {5, {R::force}, 20, 0, 40, 40},
      {6, {R::end, R::couple}, 0, none, 40, none}},
     {60, 0, Side::right},
     {-140, 0, Side::right},
     {}},
    {"uniform load over the span: qL^2/8 at midspan",
     beam(ss, 6, 0, 0, 10, 0, 6, 0, 0),
     {{0, 30, 0}, {6, 30, 0}},
     {{0, {R::end, R::support, R::load_start}, none, 30, none, 0},
      {3, {R::shear_zero}, 0, 0, 45, 45},
      {6, {R::end, R::support, R::load_end}, -30, none, 0, none}},
     {30, 0, Side::right},
     {45, 3, Side::both},
     {{3, 45}}},
    {"negated default: every value negated",
     beam(ss, 6, -20, 5, -10, 0, 4, -40, 6),
     {{0, -110.0 / 3, 0}, {6, -70.0 / 3, 0}},
     {{0, {R::end, R::support, R::load_start}, none, -110.0 / 3, none, 0},
      {11.0 / 3, {R::shear_zero}, 0, 0, -605.0 / 9, -605.0 / 9},
      {4, {R::load_end}, 10.0 / 3, 10.0 / 3, -200.0 / 3, -200.0 / 3},
      {5, {R::force}, 10.0 / 3, 70.0 / 3, -190.0 / 3, -190.0 / 3},
      {6, {R::end, R::support, R::couple}, 70.0 / 3, none, -40, none}},
     {-110.0 / 3, 0, Side::right},
     {-605.0 / 9, 11.0 / 3, Side::both},
     {{11.0 / 3, -605.0 / 9}}},
    {"lone couple, simply supported: M jumps by -M0",
     beam(ss, 6, 0, 0, 0, 0, 0, 40, 2),
     {{0, 20.0 / 3, 0}, {6, -20.0 / 3, 0}},
     {{0, {R::end, R::support}, none, 20.0 / 3, none, 0},
      {2, {R::couple}, 20.0 / 3, 20.0 / 3, 40.0 / 3, -80.0 / 3},
      {6, {R::end, R::support}, 20.0 / 3, none, 0, none}},
     {20.0 / 3, 0, Side::right},
     {-80.0 / 3, 2, Side::right},
     {}},
    {"lone couple, cantilever: the clamp turns clockwise",
     beam(cl, 6, 0, 0, 0, 0, 0, 40, 2),
     {{0, 0, -40}},
     {{0, {R::end, R::support}, none, 0, none, 40},
      {2, {R::couple}, 0, 0, 40, 0},
      {6, {R::end}, 0, none, 0, none}},
     {0, 0, Side::right},
     {40, 0, Side::right},
     {}},
    {"zero-length load and a zero couple add no section",
     beam(ss, 6, 20, 3, 10, 3, 3, 0, 1),
     {{0, 10, 0}, {6, 10, 0}},
     {{0, {R::end, R::support}, none, 10, none, 0},
      {3, {R::force}, 10, -10, 30, 30},
      {6, {R::end, R::support}, -10, none, 0, none}},
     {10, 0, Side::right},
     {30, 3, Side::both},
     {}},
    {"loads at the ends, simply supported: the force at A goes into A",
     beam(ss, 6, 20, 0, 10, 4, 6, -30, 6),
     {{0, 55.0 / 3, 0}, {6, 65.0 / 3, 0}},
     {{0, {R::end, R::support, R::force}, none, -5.0 / 3, none, 0},
      {4, {R::load_start}, -5.0 / 3, -5.0 / 3, -20.0 / 3, -20.0 / 3},
      {6, {R::end, R::support, R::couple, R::load_end}, -65.0 / 3, none, -30, none}},
     {-65.0 / 3, 6, Side::left},
     {-30, 6, Side::left},
     {}},
    {"loads at the ends, cantilever: couple at the clamp, force at the free end",
     beam(cl, 6, 20, 6, 0, 0, 0, 40, 0),
     {{0, 20, 80}},
     {{0, {R::end, R::support, R::couple}, none, 20, none, -120},
      {6, {R::end, R::force}, 20, none, 0, none}},
     {20, 0, Side::right},
     {-120, 0, Side::right},
     {}},
    {"lone force on support B: exactly nothing inside",
     beam(ss, 6, 20, 6, 0, 0, 0, 0, 0),
     {{0, 0, 0}, {6, 20, 0}},
     {{0, {R::end, R::support}, none, 0, none, 0},
      {6, {R::end, R::support, R::force}, 0, none, 0, none}},
     {0, 0, Side::right},
     {0, 0, Side::right},
     {}},
    {"Q = 0 at the load's end marks that section",
     beam(ss, 6, 0, 0, 10, 0, 4, 80, 6),
     {{0, 40, 0}, {6, 0, 0}},
     {{0, {R::end, R::support, R::load_start}, none, 40, none, 0},
      {4, {R::load_end, R::shear_zero}, 0, 0, 80, 80},
      {6, {R::end, R::support, R::couple}, 0, none, 80, none}},
     {40, 0, Side::right},
     {80, 4, Side::both},
     {{4, 80}}},
    {"a couple at the Q = 0 point: each side its own vertex of M",
     beam(ss, 4, 0, 0, 10, 0, 4, 40, 3),
     {{0, 30, 0}, {4, 10, 0}},
     {{0, {R::end, R::support, R::load_start}, none, 30, none, 0},
      {3, {R::couple, R::shear_zero}, 0, 0, 45, 5},
      {4, {R::end, R::support, R::load_end}, -10, none, 0, none}},
     {30, 0, Side::right},
     {45, 3, Side::left},
     {{3, 45, Side::left}, {3, 5, Side::right}}},
    {"Q = 0 at the load's end at a decimal place (0.2 as typed)",
     beam(ss, 0.6f, 20, 0.5f, 100, 0, 0.2f, 0, 0),
     {{0, 20, 0}, {0.6, 20, 0}},
     {{0, {R::end, R::support, R::load_start}, none, 20, none, 0},
      {0.2, {R::load_end, R::shear_zero}, 0, 0, 2, 2},
      {0.5, {R::force}, 0, -20, 2, 2},
      {0.6, {R::end, R::support}, -20, none, 0, none}},
     {20, 0, Side::right},
     {2, 0.2, Side::both},
     {{0.2, 2, Side::both}}},
    {"R_A = 0 exactly: Q = 0 from the load's start, M = 15 stationary there",
     beam(ss, 0.9f, 30, 0.8f, 50, 0.1f, 0.5f, -15, 0.1f),
     {{0, 0, 0}, {0.9, 50, 0}},
     {{0, {R::end, R::support}, none, 0, none, 0},
      {0.1, {R::couple, R::load_start, R::shear_zero}, 0, 0, 0, 15},
      {0.5, {R::load_end}, -20, -20, 11, 11},
      {0.8, {R::force}, -20, -50, 5, 5},
      {0.9, {R::end, R::support}, -50, none, 0, none}},
     {-50, 0.8, Side::right},
     {15, 0.1, Side::right},
     {{0.1, 15, Side::right}}},
};

// Checks presence as well as value: a side that should not exist fails even if it holds a 0.
void expect_side(const std::optional<double>& got, double want, const std::string& what) {
  if (std::isnan(want)) {
    EXPECT_FALSE(got.has_value()) << what;
  } else {
    // ASSERT leaves only this helper, so an empty side is not dereferenced and the caller goes on
    // to the other sides.
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, want, tolerance) << what;
  }
}

// The side is compared exactly, since it tells whether the value is met only left or right of a
// jump or on both sides of the section.
void expect_extreme(const analysis::Extreme& got, const ExpectedExtreme& want,
                    const std::string& what) {
  EXPECT_NEAR(got.value, want.value, tolerance) << what;
  EXPECT_NEAR(got.x_m, want.x, tolerance) << what;
  EXPECT_EQ(got.side, want.side) << what;
}

TEST(ExactBeam, TextbookCases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExactBeam e = analysis::analyse_exact_beam(c.problem);
    // A failed ASSERT in the test body ends the whole test, not just this case, so the later cases
    // then go unchecked. The trace above names the case that stopped it.
    ASSERT_TRUE(e.solved);
    ASSERT_EQ(e.reactions.size(), c.reactions.size());
    for (size_t i = 0; i < c.reactions.size(); ++i) {
      // Exact equality is possible because supports sit at 0 or at the length as typed: 0.6 must
      // come back as the double 0.6, not as 0.6f widened.
      EXPECT_EQ(e.reactions[i].x_m, c.reactions[i].x_m) << i;
      EXPECT_NEAR(e.reactions[i].force_kn, c.reactions[i].force_kn, tolerance) << i;
      EXPECT_NEAR(e.reactions[i].moment_knm, c.reactions[i].moment_knm, tolerance) << i;
    }
    // The bound grows with the problem's own scale, because rounding in the moment balance grows
    // with the loads and lengths. With <= a scale of 0 still passes if the residual is 0.
    EXPECT_LE(std::fabs(e.equilibrium.residual_knm), 1e-9 * e.equilibrium.scale_knm);
    ASSERT_EQ(e.sections.size(), c.sections.size());
    for (size_t i = 0; i < c.sections.size(); ++i) {
      const analysis::Section& s = e.sections[i];
      const ExpectedSection& w = c.sections[i];
      const std::string at = "section " + std::to_string(i);
      // Only near, since some places are computed, such as 11/3 or 6 - sqrt(8).
      EXPECT_NEAR(s.x_m, w.x, tolerance) << at;
      // The order of the reasons counts too, for example couple, load_start, shear_zero at x = 0.1
      // in the last case.
      EXPECT_EQ(s.reasons, w.reasons) << at;
      expect_side(s.shear_left_kn, w.shear_left, at + " Q left");
      expect_side(s.shear_right_kn, w.shear_right, at + " Q right");
      expect_side(s.moment_left_knm, w.moment_left, at + " M left");
      expect_side(s.moment_right_knm, w.moment_right, at + " M right");
    }
    expect_extreme(e.max_shear, c.max_shear, "max |Q|");
    expect_extreme(e.max_moment, c.max_moment, "max |M|");
    // One point can give two entries. With L = 4, q = 10 and a couple of 40 at x = 3, R_A = 30
    // makes Q = 0 right at the couple, where M = 90 - 45 = 45 on the left and 45 - 40 = 5 on the
    // right.
    ASSERT_EQ(e.stationary.size(), c.stationary.size());
    for (size_t i = 0; i < c.stationary.size(); ++i) {
      EXPECT_NEAR(e.stationary[i].x_m, c.stationary[i].x_m, tolerance) << i;
      EXPECT_NEAR(e.stationary[i].moment_knm, c.stationary[i].moment_knm, tolerance) << i;
      EXPECT_EQ(e.stationary[i].side, c.stationary[i].side) << i;
    }
  }
}

// Q just right of the force is exact zero where the screen leaves residues:
// what is 0 at the problem's tolerance is stored as 0.
TEST(ExactBeam, LoneForceOnSupportLeavesExactZeros) {
  // The force stands right on support B, so B takes all 7 kN and both Q and M vanish over the
  // whole span.
  const ExactBeam e = analysis::analyse_exact_beam(beam(ss, 2.9f, 7, 2.9f, 0, 0, 0, 0, 0));
  for (const analysis::Section& s : e.sections) {
    for (const auto& v : {s.shear_left_kn, s.shear_right_kn, s.moment_left_knm, s.moment_right_knm})
      if (v) {
        // Compared without a tolerance on purpose: a leftover of 1e-16 would pass a near check but
        // has to fail here.
        EXPECT_EQ(*v, 0.0) << s.x_m;
      }
  }
}

// The constant term comes first, and terms counts coefficients, not the degree. x is measured from
// the beam's left end, not from the segment's start. With {0, 110/3, -5} at x = 11/3 the sum is
// 1210/9 - 605/9 = 605/9.
double polynomial(const double* c, int terms, double x) {
  double sum = 0.0, power = 1.0;
  for (int i = 0; i < terms; ++i, power *= x) sum += c[i] * power;
  return sum;
}

// Each segment's Q(x) and M(x) reproduce the values at both of its ends,
// its Q = 0 section lies on it, and the segments cover the beam.
TEST(ExactBeam, SegmentPolynomialsMeetTheSectionValues) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExactBeam e = analysis::analyse_exact_beam(c.problem);
    ASSERT_FALSE(e.segments.empty());
    // Together with the link check in the loop this proves full cover: start at the first section,
    // each segment beginning where the one before ended, finish at the last section.
    EXPECT_EQ(e.segments.front().start_section, 0);
    EXPECT_EQ(e.segments.back().end_section, static_cast<int>(e.sections.size()) - 1);
    for (size_t k = 0; k < e.segments.size(); ++k) {
      const analysis::Segment& seg = e.segments[k];
      if (k > 0) {
        EXPECT_EQ(seg.start_section, e.segments[k - 1].end_section);
      }
      // A segment is compared with the right side of its first section and the left side of its
      // last, since jumps at a section lie outside the open segment. The beam's two ends lack only
      // their outer sides, which are not used here.
      const analysis::Section& from = e.sections[seg.start_section];
      const analysis::Section& to = e.sections[seg.end_section];
      EXPECT_NEAR(polynomial(seg.shear, 2, from.x_m), *from.shear_right_kn, tolerance) << k;
      EXPECT_NEAR(polynomial(seg.shear, 2, to.x_m), *to.shear_left_kn, tolerance) << k;
      EXPECT_NEAR(polynomial(seg.moment, 3, from.x_m), *from.moment_right_knm, tolerance) << k;
      EXPECT_NEAR(polynomial(seg.moment, 3, to.x_m), *to.moment_left_knm, tolerance) << k;
      // The slope of Q is minus the load intensity, so it must be exactly 0 on an unloaded
      // segment; a rounding leftover there would contradict under_load.
      EXPECT_EQ(seg.shear[1] != 0.0, seg.under_load) << k;
      // A Q = 0 section need not be a segment's end. In the default supported beam the first
      // segment runs from section 0 to section 2 with the zero at section 1 in between.
      if (seg.shear_zero_section) {
        const double x = e.sections[*seg.shear_zero_section].x_m;
        EXPECT_NEAR(polynomial(seg.shear, 2, x), 0.0, tolerance) << k;
      }
    }
  }
}

// The screen's grid values, taken from the right, against the exact ones
// between the sections: the same Q, and M with the sign its labels show.
TEST(ExactBeam, SignsAgreeWithTheScreenGrid) {
  // With L = 6 this makes grid steps of 0.01 m.
  constexpr int16_t n = 600;
  for (int16_t type : {ss, cl}) {
    const BeamProblem p = default_of_type(type);
    analysis::ForceDiagrams grid;
    analysis::compute_force_diagrams(p, n, analysis::load_grid_indices(p, n), grid);
    const ExactBeam e = analysis::analyse_exact_beam(p);
    for (const analysis::Segment& seg : e.segments) {
      const double from = e.sections[seg.start_section].x_m, to = e.sections[seg.end_section].x_m;
      for (int k = 0; k <= n; ++k) {
        const double x = analysis::grid_x(k, p, n);
        // Points within 1 mm of a segment's end are left out, because there the grid holds the
        // value of just one side of a possible jump. At x = 5, for instance, Q goes from -10/3 to
        // -70/3.
        if (!(x > from + 1e-3 && x < to - 1e-3)) continue;
        EXPECT_NEAR(polynomial(seg.shear, 2, x), grid.shear[k], 1e-3) << type << " " << k;
        // The grid stores M with the opposite sign, hence the minus: at the clamp of the default
        // cantilever it is positive where the exact M is -140.
        EXPECT_NEAR(polynomial(seg.moment, 3, x), -grid.moment[k], 1e-3) << type << " " << k;
      }
    }
  }
}

TEST(ExactBeam, DefaultSegmentsReadAsOnTheBoard) {
  const ExactBeam e = analysis::analyse_exact_beam(default_of_type(ss));
  // Five sections but three segments: the breaks are at 0, 4, 5 and 6, while the Q = 0 point at
  // 11/3 does not split the loaded part.
  ASSERT_EQ(e.segments.size(), 3u);
  const analysis::Segment& loaded = e.segments[0];
  EXPECT_TRUE(loaded.under_load);
  // On this segment Q = 110/3 - 10x and M = (110/3)x - 5x^2, so the coefficients of M can be
  // checked by differentiating it to get Q.
  EXPECT_NEAR(loaded.shear[0], 110.0 / 3, tolerance);
  EXPECT_NEAR(loaded.shear[1], -10, tolerance);
  EXPECT_NEAR(loaded.moment[0], 0, tolerance);
  EXPECT_NEAR(loaded.moment[1], 110.0 / 3, tolerance);
  EXPECT_NEAR(loaded.moment[2], -5, tolerance);
  EXPECT_EQ(loaded.shear_zero_section, 1);
  EXPECT_EQ(loaded.end_section, 2);
  const analysis::Segment& last = e.segments[2];
  EXPECT_FALSE(last.under_load);
  EXPECT_FALSE(last.shear_zero_section.has_value());
  // The constant is the line extended back to x = 0, not M at the segment's start. M = 180 -
  // (70/3)x gives 190/3 at x = 5 and 40 at x = 6, the value the end couple then takes away.
  EXPECT_NEAR(last.moment[0], 180, tolerance);
  EXPECT_NEAR(last.moment[1], -70.0 / 3, tolerance);
  // Left of x = 5: support A and the distributed load (whole), not the force.
  ASSERT_EQ(last.left_actions.size(), 3u);
  // left_actions holds indices into e.actions. The last segment lies right of x = 5, so its list
  // includes the force but not the couple at x = 6; the middle segment, from 4 to 5, has only the
  // first two.
  EXPECT_EQ(e.actions[last.left_actions[0]].kind, analysis::ActionKind::support_force);
  EXPECT_EQ(e.actions[last.left_actions[1]].kind, analysis::ActionKind::distributed_load);
  EXPECT_EQ(e.actions[last.left_actions[2]].kind, analysis::ActionKind::force);
  EXPECT_EQ(e.segments[1].left_actions.size(), 2u);
}

// The statements about extremes rest on these: Q = 0 along a whole segment
// (pure bending), Q jumping through 0 under a force (a kink of M), and the
// largest |Q| reached at both supports.
TEST(ExactBeam, PureBendingKinksAndEveryPlaceOfTheLargestValue) {
  // Between 4 and 5 Q is a constant 20, so constant shear alone is not pure bending; beyond the
  // force it is 0.
  const ExactBeam cantilever = analysis::analyse_exact_beam(default_of_type(cl));
  ASSERT_EQ(cantilever.segments.size(), 3u);
  EXPECT_FALSE(cantilever.segments[1].pure_bending);
  EXPECT_TRUE(cantilever.segments[2].pure_bending);  // 5 < x < 6: M = 40

  // The total of 20 + 5*6 = 50 kN gives 25 at each support. Q falls to 25 - 15 = 10 just left of
  // the force and is -10 just right of it, so it changes sign without being 0 on either side.
  const ExactBeam peak = analysis::analyse_exact_beam(beam(ss, 6, 20, 3, 5, 0, 6, 0, 0));
  ASSERT_EQ(peak.shear_sign_changes.size(), 1u);
  EXPECT_EQ(peak.sections[peak.shear_sign_changes[0]].x_m, 3.0);
  // Ties are judged by magnitude, so +25 and -25 both count, listed from left to right.
  ASSERT_EQ(peak.max_shear_places.size(), 2u);  // +25 right of A, -25 left of B
  EXPECT_EQ(peak.max_shear_places[0].side, Side::right);
  EXPECT_EQ(peak.max_shear_places[1].x_m, 6.0);
  EXPECT_EQ(peak.max_shear_places[1].side, Side::left);
  // M is continuous under the force, 25*3 - 5*9/2 = 52.5 from either side, so the peak is one
  // place marked both and not two one-sided ones.
  ASSERT_EQ(peak.max_moment_places.size(), 1u);
  EXPECT_EQ(peak.max_moment_places[0].side, Side::both);
}

// The analysis works with the decimals as typed, not their float images.
TEST(ExactBeam, NumbersAreTakenAsTyped) {
  // Neither decimal is exact as a float: 2.3f widens to about 2.29999995 and 1.7f to about
  // 1.70000005. The exact comparisons below therefore fail if a float is merely converted to
  // double.
  const ExactBeam e = analysis::analyse_exact_beam(beam(ss, 2.3f, 10, 1.7f, 0, 0, 0, 0, 0));
  EXPECT_EQ(e.typed.length_m, 2.3);
  EXPECT_EQ(e.sections.back().x_m, 2.3);
  EXPECT_EQ(e.sections[1].x_m, 1.7);
  EXPECT_EQ(e.reactions[1].x_m, 2.3);
}

TEST(ExactBeam, LengthNotAboveZeroIsNotSolved) {
  // NaN is in the list because every ordered comparison with it is false: a guard written as
  // length <= 0 would let it through, while !(length > 0) stops it.
  for (float length : {0.0f, -1.0f, NAN}) {
    BeamProblem p = default_problem;
    p.length_m = length;
    const ExactBeam e = analysis::analyse_exact_beam(p);
    // An unsolved result has no sections, so code that takes the first or last section must check
    // solved beforehand.
    EXPECT_FALSE(e.solved) << length;
    EXPECT_TRUE(e.sections.empty()) << length;
  }
}

}  // namespace
