// Each action's effect on Q and M at a cut, against the hand formulas of the
// method of sections, and the two readings of it (terms at x, multiplied-out
// polynomial) against each other.
#include <gtest/gtest.h>

#include "analysis/load_effects.h"

namespace {

using analysis::Action;
using analysis::ActionKind;
using analysis::EffectPiece;

struct Cut {
  double shear = 0.0, moment = 0.0;
};

Cut seen_at(const Action& a, double x, bool right_side) {
  Cut c;
  for (const EffectPiece& piece : analysis::effect_of(a).pieces)
    if (analysis::cut_sees(piece, x, right_side)) {
      c.shear += analysis::terms_at(piece.shear, x);
      c.moment += analysis::terms_at(piece.moment, x);
    }
  return c;
}

struct CutCase {
  Action action;
  double x;
  bool right_side;
  double shear, moment;
};

TEST(LoadEffects, EachKindAtACutAsTheMethodOfSectionsGivesIt) {
  const Action reaction = {ActionKind::support_force, 30, 0, 0, {}};
  const Action force = {ActionKind::force, 20, 2, 2, {}};
  const Action couple = {ActionKind::couple, 40, 3, 3, {}};
  const Action clamp = {ActionKind::support_moment, -140, 0, 0, {}};
  const Action load = {ActionKind::distributed_load, 10, 1, 4, {}};
  const CutCase cases[] = {
      {reaction, 2.5, false, 30, 75},
      {force, 5, false, -20, -60},
      {force, 2, false, 0, 0},  // at the force, its left side does not see it
      {force, 2, true, -20, 0},
      {couple, 3, false, 0, 0},
      {couple, 3, true, 0, -40},
      {clamp, 6, false, 0, 140},
      {load, 1, true, 0, 0},               // at the load's start
      {load, 3, false, -20, -20},          // -q (x - a), -q (x - a)^2 / 2
      {load, 4, false, -30, -45},          // its end, either side: the resultant
      {load, 6, true, -30, -30 * (6 - 2.5)},
  };
  for (const CutCase& c : cases) {
    const Cut got = seen_at(c.action, c.x, c.right_side);
    EXPECT_DOUBLE_EQ(got.shear, c.shear) << "kind " << static_cast<int>(c.action.kind) << " x " << c.x;
    EXPECT_DOUBLE_EQ(got.moment, c.moment) << "kind " << static_cast<int>(c.action.kind) << " x " << c.x;
  }
}

TEST(LoadEffects, ThePolynomialOfEveryPieceIsItsTermsMultipliedOut) {
  const Action actions[] = {{ActionKind::support_force, 36.5, 0.5, 0.5, {}},
                            {ActionKind::force, -7, 1.3, 1.3, {}},
                            {ActionKind::couple, 12, 2.2, 2.2, {}},
                            {ActionKind::distributed_load, 9, 0.4, 3.1, {}}};
  for (const Action& a : actions)
    for (const EffectPiece& piece : analysis::effect_of(a).pieces) {
      double q[2] = {}, m[3] = {};
      analysis::add_expanded(piece.shear, q, 2);
      analysis::add_expanded(piece.moment, m, 3);
      for (double x : {0.0, 1.7, 3.9}) {
        EXPECT_NEAR(q[0] + q[1] * x, analysis::terms_at(piece.shear, x), 1e-12);
        EXPECT_NEAR(m[0] + m[1] * x + m[2] * x * x, analysis::terms_at(piece.moment, x), 1e-12);
      }
    }
}

TEST(LoadEffects, ASegmentSeesWhatLiesWhollyLeftOfItsCuts) {
  const analysis::ActionEffect load =
      analysis::effect_of({ActionKind::distributed_load, 10, 1, 4, {}});
  ASSERT_EQ(load.pieces.size(), 2u);
  EXPECT_TRUE(analysis::segment_sees(load.pieces[0], 1, 2));   // under it
  EXPECT_FALSE(analysis::segment_sees(load.pieces[0], 4, 5));  // past it
  EXPECT_TRUE(analysis::segment_sees(load.pieces[1], 4, 5));
  EXPECT_FALSE(analysis::segment_sees(load.pieces[1], 0, 1));  // before it: neither
  EXPECT_FALSE(analysis::segment_sees(load.pieces[0], 0, 1));
}

}  // namespace
