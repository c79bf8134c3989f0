// Textbook beams with their hand-worked internal forces: the default problem
// on both beam types, loads at the ends, degenerate loads and index truncation.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/beam_analysis.h"
#include "analysis/force_diagrams.h"

namespace {

using analysis::ForceDiagrams;
using analysis::BeamProblem;

struct Analysed {
  BeamProblem problem;
  analysis::BeamAnalysis a;
  const ForceDiagrams& d = a.diagrams;
  const analysis::GridIndices& k = a.indices;
};

Analysed analyse(BeamProblem p, int16_t n) {
  Analysed run{p, {}};
  analysis::analyse_beam(run.problem, n, run.a);
  return run;
}

std::vector<int16_t> list_of(const analysis::SpecialPoints& points) {
  return {points.index, points.index + points.count};
}
std::vector<int16_t> shear_list(const ForceDiagrams& d) { return list_of(d.shear_points); }
std::vector<int16_t> moment_list(const ForceDiagrams& d) { return list_of(d.moment_points); }

BeamProblem with_type(int16_t type) {
  BeamProblem p;
  p.beam_type = type;
  return p;
}

TEST(ForceDiagrams, DefaultProblemSimplySupported) {
  const Analysed r = analyse(with_type(analysis::simply_supported), 600);
  const ForceDiagrams& d = r.d;
  const analysis::GridIndices& indices = r.k;
  EXPECT_EQ(indices.force, 500);
  EXPECT_EQ(indices.moment, 600);
  EXPECT_EQ(indices.load_start, 0);
  EXPECT_EQ(indices.load_end, 400);
  EXPECT_NEAR(d.reaction, 23.3333, 1e-4);
  EXPECT_NEAR(d.shear[0], 36.6667, 1e-4);
  for (int k : {400, 450, 500}) EXPECT_NEAR(d.shear[k], -3.3333, 1e-4) << k;
  for (int k : {501, 550, 600}) EXPECT_NEAR(d.shear[k], -23.3333, 1e-4) << k;
  EXPECT_NEAR(d.moment[0], 0.0, 1e-4);
  EXPECT_NEAR(d.moment[400], -66.6667, 1e-4);
  EXPECT_NEAR(d.moment[500], -63.3333, 1e-4);
  EXPECT_NEAR(d.moment[600], -40.0, 1e-4);
  EXPECT_EQ(shear_list(d), (std::vector<int16_t>{0, 600, 0, 400, 600, 500, 501}));
  EXPECT_EQ(moment_list(d), (std::vector<int16_t>{0, 600, 0, 400, 600, 500, 601}));
}

// Every step rounds to float where it stores: R is 23.333334 before it is
// used, so Q_1 = ((0 - R) + 20) + 40 comes out 36.666664, not the 36.666668
// of one exact sum. Values worked step by step at 64 and 24 bits.
TEST(ForceDiagrams, EveryStoreRoundsToFloat) {
  const Analysed r = analyse(with_type(analysis::simply_supported), 600);
  EXPECT_EQ(r.d.reaction, 23.333334f);
  struct Point {
    int k;
    float shear, moment;
  };
  const Point points[] = {
      {0, 36.666664f, 0.0f},          {1, 36.566666f, -0.3661748f},
      {250, 11.666666f, -60.41667f},  {400, -3.333334f, -66.66667f},
      {500, -3.333334f, -63.333336f}, {501, -23.333334f, -63.099995f},
  };
  for (const Point& p : points) {
    EXPECT_EQ(r.d.shear[p.k], p.shear) << p.k;
    EXPECT_EQ(r.d.moment[p.k], p.moment) << p.k;
  }
}

TEST(ForceDiagrams, DefaultProblemCantilever) {
  const Analysed r = analyse(with_type(analysis::cantilever), 600);
  const ForceDiagrams& d = r.d;
  EXPECT_EQ(d.reaction, 0.0f);
  EXPECT_FLOAT_EQ(d.shear[0], 60.0f);
  for (int k : {400, 450, 500}) EXPECT_FLOAT_EQ(d.shear[k], 20.0f) << k;
  for (int k : {501, 600}) EXPECT_FLOAT_EQ(d.shear[k], 0.0f) << k;
  EXPECT_NEAR(d.moment[0], 140.0, 1e-4);
  EXPECT_NEAR(d.moment[400], -20.0, 1e-4);
  for (int k : {500, 550, 600}) EXPECT_NEAR(d.moment[k], -40.0, 1e-4) << k;
  EXPECT_EQ(d.shear_points.count, 7);
  EXPECT_EQ(d.moment_points.count, 7);
}

// The store of every value as float must not leave a residue in Q: R is P
// exactly, and each point adds P and subtracts R.
TEST(ForceDiagrams, LoneForceOnRightSupportLeavesNoShear) {
  BeamProblem p = with_type(analysis::simply_supported);
  p.force_x_m = p.length_m;
  p.load_kn_per_m = 0;
  p.moment_knm = 0;
  const Analysed r = analyse(p, 600);
  EXPECT_EQ(r.k.force, 600);
  EXPECT_EQ(r.d.reaction, 20.0f);
  for (int i = 0; i <= 600; ++i) {
    ASSERT_EQ(r.d.shear[i], 0.0f) << i;
    ASSERT_NEAR(r.d.moment[i], 0.0, 1e-4) << i;
  }
  EXPECT_EQ(shear_list(r.d), (std::vector<int16_t>{0, 600, 600, 601}));
}

TEST(ForceDiagrams, ForceAtLeftEndRaisesFirstPointOnly) {
  BeamProblem p;
  p.force_x_m = 0.0f;
  p.load_kn_per_m = 0;
  p.moment_knm = 0;
  const Analysed r = analyse(p, 60);
  EXPECT_EQ(r.k.force, 0);
  EXPECT_FLOAT_EQ(r.d.shear[0], 20.0f);
  EXPECT_FLOAT_EQ(r.d.shear[1], 0.0f);
}

// (100 / 2.9) * 2.9 lies just below 100 in extended precision.
TEST(ForceDiagrams, IndexTruncatesTowardZero) {
  BeamProblem p;
  p.length_m = 2.9f;
  p.force_x_m = 2.9f;
  p.load_kn_per_m = 0;
  p.moment_knm = 0;
  const Analysed r = analyse(p, 100);
  EXPECT_EQ(r.k.force, 99);
  EXPECT_FLOAT_EQ(r.d.shear[99], 20.0f);
  EXPECT_FLOAT_EQ(r.d.shear[100], 0.0f);
}

TEST(ForceDiagrams, DistributedLoadOfZeroLength) {
  BeamProblem p;
  p.length_m = 4.0f;
  p.force_kn = 0;
  p.moment_knm = 0;
  p.load_start_m = p.load_end_m = 2.0f;
  const Analysed r = analyse(p, 4);
  EXPECT_EQ(r.k.load_start, 2);
  EXPECT_EQ(r.k.load_end, 2);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(r.d.shear[i], 0.0f);
  EXPECT_EQ(shear_list(r.d), (std::vector<int16_t>{0, 4, 2, 2}));
}

// a and b within one grid interval: points up to ka + 1 carry the whole
// load at its centre, the points beyond carry nothing.
TEST(ForceDiagrams, DistributedLoadInsideOneInterval) {
  BeamProblem p;
  p.length_m = 4.0f;
  p.force_kn = 0;
  p.moment_knm = 0;
  p.load_start_m = 1.25f;
  p.load_end_m = 1.75f;
  const Analysed r = analyse(p, 4);
  ASSERT_EQ(r.k.load_start, 1);
  ASSERT_EQ(r.k.load_end, 1);
  EXPECT_FLOAT_EQ(r.d.shear[0], 5.0f);
  EXPECT_FLOAT_EQ(r.d.shear[1], 5.0f);
  EXPECT_FLOAT_EQ(r.d.moment[0], 7.5f);  // 5 kN at lever 1.5
  EXPECT_FLOAT_EQ(r.d.moment[1], 2.5f);  // lever 0.5
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(r.d.shear[i], 0.0f) << i;
}

// Zero loads add no special points; only a force extends the shear list and
// only a couple the moment list.
TEST(ForceDiagrams, SpecialListsFollowTheLoadsPresent) {
  struct Case {
    int16_t force, load, couple;
    std::vector<int16_t> shear, moment;
  };
  const Case cases[] = {
      {0, 0, 0, {0, 600}, {0, 600}},
      {20, 0, 0, {0, 600, 500, 501}, {0, 600, 500}},
      {0, 10, 0, {0, 600, 0, 400}, {0, 600, 0, 400}},
      {0, 0, 40, {0, 600, 600}, {0, 600, 600, 601}},
      {0, 10, 40, {0, 600, 0, 400, 600}, {0, 600, 0, 400, 600, 601}},
  };
  for (const Case& c : cases) {
    BeamProblem p = with_type(analysis::simply_supported);
    p.force_kn = c.force;
    p.load_kn_per_m = c.load;
    p.moment_knm = c.couple;
    const Analysed r = analyse(p, 600);
    EXPECT_EQ(shear_list(r.d), c.shear) << c.force << " " << c.load << " " << c.couple;
    EXPECT_EQ(moment_list(r.d), c.moment) << c.force << " " << c.load << " " << c.couple;
  }
}

// A zero load may stand anywhere; its index saturates instead of overflowing,
// and a zero length gives defined indices too.
TEST(ForceDiagrams, IndicesOfUncheckedPositionsAreDefined) {
  BeamProblem p;
  p.force_kn = 0;
  p.force_x_m = 1e9f;
  p.moment_knm = 0;
  p.moment_x_m = -1e9f;
  analysis::GridIndices k = analysis::load_grid_indices(p, 600);
  EXPECT_EQ(k.force, 32767);
  EXPECT_EQ(k.moment, -32768);
  p.length_m = 0.0f;
  p.load_start_m = 0.0f;
  k = analysis::load_grid_indices(p, 600);
  EXPECT_EQ(k.load_start, 0);  // (600 / 0) * 0 is NaN
  EXPECT_EQ(k.load_end, 32767);
}

}  // namespace
