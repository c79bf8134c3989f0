// The general beam model: textbook beams worked by hand, the program's own
// problem as one case of it, and the faults refused with their place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/exact_beam.h"

namespace {

using analysis::BeamModel;
using analysis::ExactBeam;
using analysis::Supports;

BeamModel on_supports(double length, double pin, double roller) {
  BeamModel m;
  m.length_m = length;
  m.pin_m = pin;
  m.roller_m = roller;
  return m;
}

BeamModel clamped(double length, Supports side) {
  BeamModel m;
  m.length_m = length;
  m.supports = side;
  return m;
}

// The section at x, which must exist.
const analysis::Section& at(const ExactBeam& e, double x) {
  for (const analysis::Section& s : e.sections)
    if (std::fabs(s.x_m - x) < 1e-9) return s;
  ADD_FAILURE() << "no section at " << x;
  return e.sections.front();
}

struct Textbook {
  const char* name;
  BeamModel model;
  std::vector<double> reaction_forces, reaction_moments;
  double max_moment, max_moment_x;
};

std::vector<Textbook> textbook_beams() {
  // An overhang: supports at 0 and 4, P = 10 at the free end x = 6.
  BeamModel overhang = on_supports(6, 0, 4);
  overhang.forces = {{10, 6}};
  // A triangle 0 ... q on a simple beam: R = qL/6, qL/3; M_max = qL^2/(9 sqrt 3) at L/sqrt 3.
  BeamModel triangle = on_supports(6, 0, 6);
  triangle.loads = {{0, 6, 0, 12}};
  // A trapezoid 2 ... 6 kN/m over 4 m: 8 kN at 2 and 8 kN at 8/3.
  BeamModel trapezoid = on_supports(4, 0, 4);
  trapezoid.loads = {{0, 4, 2, 6}};
  // Clamped at the right, P at the free end x = 0: M = -P L at the clamp.
  BeamModel right = clamped(3, Supports::clamp_right);
  right.forces = {{10, 0}};
  // Two couples of opposite turn: no reactions, M = -30 between them.
  BeamModel couples = on_supports(6, 0, 6);
  couples.couples = {{30, 2}, {-30, 4}};
  // A uniform load, a triangle and a force meeting at x = 3.
  BeamModel meeting = on_supports(6, 0, 6);
  meeting.forces = {{20, 3}};
  meeting.loads = {{0, 3, 10, 10}, {3, 6, 0, 10}};
  return {
      {"overhang", overhang, {-5, 15}, {0, 0}, -20, 4},
      {"triangle", triangle, {12, 24}, {0, 0}, 12 * 36 / (9 * std::sqrt(3.0)), 6 / std::sqrt(3.0)},
      {"trapezoid", trapezoid, {16 - 37.333333333333333 / 4, 37.333333333333333 / 4}, {0, 0},
       NAN, NAN},
      {"clamp right", right, {10}, {-30}, -30, 3},
      {"two couples", couples, {0, 0}, {0, 0}, -30, 2},
      {"meeting", meeting, {35, 30}, {0, 0}, NAN, NAN},
  };
}

TEST(BeamModel, TextbookBeamsAsWorkedByHand) {
  for (const Textbook& t : textbook_beams()) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(analysis::model_fault(t.model).message.empty());
    const ExactBeam e = analysis::analyse_beam_model(t.model);
    ASSERT_TRUE(e.solved);
    ASSERT_EQ(e.reactions.size(), t.reaction_forces.size());
    for (size_t i = 0; i < e.reactions.size(); ++i) {
      EXPECT_NEAR(e.reactions[i].force_kn, t.reaction_forces[i], 1e-9);
      EXPECT_NEAR(e.reactions[i].moment_knm, t.reaction_moments[i], 1e-9);
    }
    EXPECT_NEAR(e.equilibrium.residual_knm, 0.0, 1e-9);
    if (std::isnan(t.max_moment)) continue;
    EXPECT_NEAR(e.max_moment.value, t.max_moment, 1e-9);
    EXPECT_NEAR(e.max_moment.x_m, t.max_moment_x, 1e-9);
  }
}

TEST(BeamModel, SectionsOfTheTextbookBeams) {
  const std::vector<Textbook> beams = textbook_beams();
  // The overhang: M over the support is -P a, Q jumps by R_B there.
  const ExactBeam overhang = analysis::analyse_beam_model(beams[0].model);
  const analysis::Section& b = at(overhang, 4);
  EXPECT_NEAR(*b.moment_left_knm, -20, 1e-9);
  EXPECT_NEAR(*b.shear_left_kn, -5, 1e-9);
  EXPECT_NEAR(*b.shear_right_kn, 10, 1e-9);
  // The triangle: Q = 0 at L/sqrt 3, a root of a quadratic; M is a cubic.
  const ExactBeam triangle = analysis::analyse_beam_model(beams[1].model);
  ASSERT_EQ(triangle.stationary.size(), 1u);
  EXPECT_NEAR(triangle.stationary[0].x_m, 6 / std::sqrt(3.0), 1e-12);
  EXPECT_NE(triangle.segments[0].moment[3], 0.0);
  // Loads meeting at x = 3: one section with every reason, Q jumping by P.
  const ExactBeam meeting = analysis::analyse_beam_model(beams[5].model);
  const analysis::Section& m = at(meeting, 3);
  using R = analysis::SectionReason;
  EXPECT_EQ(m.reasons, (std::vector<R>{R::force, R::load_start, R::load_end}));
  EXPECT_NEAR(*m.shear_left_kn - *m.shear_right_kn, 20, 1e-9);
  // The clamp at the right is a support at L; the free end is at 0.
  const ExactBeam right = analysis::analyse_beam_model(beams[3].model);
  EXPECT_EQ(right.sections.back().reasons, (std::vector<R>{R::end, R::support}));
  EXPECT_EQ(right.sections.front().reasons, (std::vector<R>{R::end, R::force}));
}

TEST(BeamModel, ALoadChangingSignGivesQZeroTwiceInOneSegment) {
  // -10 ... 10 kN/m over a 6 m span: R_A = -10, R_B = 10, and
  // Q(x) = -10 + 10 x - 5 x^2 / 3 is 0 at 3 -+ sqrt 3.
  BeamModel m = on_supports(6, 0, 6);
  m.loads = {{0, 6, -10, 10}};
  const ExactBeam e = analysis::analyse_beam_model(m);
  EXPECT_NEAR(e.reactions[0].force_kn, -10, 1e-9);
  ASSERT_EQ(e.segments.size(), 1u);
  ASSERT_EQ(e.segments[0].shear_zero_sections.size(), 2u);
  ASSERT_EQ(e.stationary.size(), 2u);
  EXPECT_NEAR(e.stationary[0].x_m, 3 - std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(e.stationary[1].x_m, 3 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(e.stationary[0].moment_knm, -e.stationary[1].moment_knm, 1e-9);

  // Clamped, 10 ... -10 kN/m: Q(x) = -10 x + 5 x^2 / 3 is 0 at both ends and
  // largest in size at its own vertex x = 3, where no section stands.
  BeamModel c = clamped(6, Supports::clamp_left);
  c.loads = {{0, 6, 10, -10}};
  const ExactBeam q = analysis::analyse_beam_model(c);
  EXPECT_NEAR(q.max_shear.value, -15, 1e-9);
  EXPECT_NEAR(q.max_shear.x_m, 3, 1e-12);
  EXPECT_EQ(q.max_shear.side, analysis::Side::both);
}

// The program's own problems through the model: the same record, and the
// model of the kind gives the problem back.
TEST(BeamModel, TheProgramsOwnProblemIsOneCase) {
  std::vector<analysis::BeamProblem> problems;
  for (int16_t type : {analysis::cantilever, analysis::simply_supported})
    for (float x : {0.0f, 2.3f, 6.0f}) {
      analysis::BeamProblem p;
      p.beam_type = type;
      p.force_x_m = x;
      p.moment_x_m = 6.0f - x;
      problems.push_back(p);
    }
  analysis::BeamProblem empty;
  empty.force_kn = empty.load_kn_per_m = empty.moment_knm = 0;
  problems.push_back(empty);
  for (const analysis::BeamProblem& p : problems) {
    const BeamModel m = analysis::model_of_problem(p);
    const std::optional<analysis::BeamProblem> back = analysis::own_kind_problem(m);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->beam_type, p.beam_type);
    EXPECT_EQ(back->force_kn, p.force_kn);
    if (p.force_kn != 0) {
      EXPECT_EQ(back->force_x_m, p.force_x_m);
    }
    const ExactBeam own = analysis::analyse_exact_beam(p);
    const ExactBeam general = analysis::analyse_beam_model(m);
    ASSERT_EQ(own.sections.size(), general.sections.size());
    for (size_t i = 0; i < own.sections.size(); ++i) {
      EXPECT_EQ(own.sections[i].x_m, general.sections[i].x_m);
      EXPECT_EQ(own.sections[i].moment_left_knm, general.sections[i].moment_left_knm);
      EXPECT_EQ(own.sections[i].shear_right_kn, general.sections[i].shear_right_kn);
    }
  }
  // Not of the kind: an overhang, a second force, a real load, a linear
  // load, a clamp at the right.
  BeamModel overhang = on_supports(6, 1, 6);
  BeamModel two = on_supports(6, 0, 6);
  two.forces = {{1, 1}, {2, 2}};
  BeamModel real = on_supports(6, 0, 6);
  real.forces = {{12.5, 1}};
  BeamModel linear = on_supports(6, 0, 6);
  linear.loads = {{0, 6, 0, 3}};
  for (const BeamModel& m : {overhang, two, real, linear, clamped(6, Supports::clamp_right)})
    EXPECT_FALSE(analysis::own_kind_problem(m));
}

TEST(BeamModel, FaultsSayWhatAndWhere) {
  struct Case {
    BeamModel model;
    const char* message;
    const char* list;
    int index;
    const char* field;
  };
  BeamModel off = on_supports(6, 0, 6);
  off.forces = {{1, 1}, {2, 7}};
  BeamModel past = on_supports(6, 0, 6);
  past.loads = {{1, 6.5, 1, 1}};
  BeamModel reversed = on_supports(6, 0, 6);
  reversed.loads = {{4, 3, 1, 1}};
  BeamModel many = on_supports(6, 0, 6);
  many.couples.assign(51, {1, 1});
  BeamModel huge = on_supports(6, 0, 6);
  huge.couples = {{1e13, 1}};
  BeamModel ten = on_supports(8, 0, 8);  // two digits: "10", never "1e+01"
  ten.forces = {{20, 10}};
  const Case cases[] = {
      {on_supports(0, 0, 0), "the length 0 m is not above 0", "", -1, "length_m"},
      {on_supports(2e6, 0, 1), "the length 2e+06 m is out of range (at most 1e+06 m)", "", -1,
       "length_m"},
      {on_supports(6, 3, 3), "the pin and the roller both stand at 3 m: the beam would turn about that point",
       "supports", -1, "roller_m"},
      {on_supports(6, 5, 1), "the pin at 5 m stands right of the roller at 1 m; give the supports left to right",
       "supports", -1, "pin_m"},
      {on_supports(6, 0, 7), "the roller at 7 m lies outside the beam (0 ... 6 m)", "supports", -1,
       "roller_m"},
      {off, "force 2: its point 7 m lies outside the beam (0 ... 6 m)", "forces", 1, "x_m"},
      {ten, "force 1: its point 10 m lies outside the beam (0 ... 8 m)", "forces", 0, "x_m"},
      {past, "distributed load 1 ends at 6.5 m, past the beam's end at 6 m", "loads", 0, "end_m"},
      {reversed, "distributed load 1 starts at 4 m, after its end at 3 m", "loads", 0, "start_m"},
      {many, "51 couples: at most 50 of each kind", "couples", 50, ""},
      {huge, "couple 1: 1e+13 kN·m is out of range (at most 1e+12 in size)", "couples", 0, "knm"},
  };
  for (const Case& c : cases) {
    const analysis::ModelFault f = analysis::model_fault(c.model);
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(f.list, c.list) << c.message;
    EXPECT_EQ(f.index, c.index) << c.message;
    EXPECT_EQ(f.field, c.field) << c.message;
  }
  // A clamp has no pin or roller to check; NaN is refused like any other.
  EXPECT_TRUE(analysis::model_fault(clamped(6, Supports::clamp_left)).message.empty());
  EXPECT_FALSE(analysis::model_fault(clamped(NAN, Supports::clamp_left)).message.empty());
}

}  // namespace
