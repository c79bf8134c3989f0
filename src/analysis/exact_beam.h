// The exact internal forces of an accepted beam problem, worked in double
// precision in closed form: the reactions, every section where something
// happens with the values on both sides, the polynomials between them and
// the extremes. Every written output (tables, the worked solution) reads
// this record and computes nothing of its own.
//
// Signs: loads positive downward, couples positive counter-clockwise; Q is
// positive when it turns an element clockwise (the sign the diagrams show);
// M is positive when the lower fibres are stretched (sagging: the numbers
// the moment diagram's labels show). Units kN, m, kN*m.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/beam_problem.h"

namespace analysis {

// Why a section is listed; a section may have several reasons. moment_zero:
// M passes through 0 inside the span.
enum class SectionReason {
  end, support, force, couple, load_start, load_end, shear_zero, moment_zero
};

// "end", "support", "force", "couple", "load_start", "load_end", "shear_zero",
// "moment_zero": the names every output uses.
std::string_view section_reason_name(SectionReason reason);

// Where a value is taken at its section: just left, just right, or on both
// sides where it does not jump.
enum class Side { left, right, both };

// "left", "right", "both".
std::string_view side_name(Side side);

struct Reaction {
  double x_m = 0.0;         // the pin (A), the roller (B) or the clamp
  double force_kn = 0.0;    // upward positive
  double moment_knm = 0.0;  // counter-clockwise positive; 0 at a pin or roller
};

// Everything that acts on the beam, reactions included, as the equations
// and the section formulas name it.
enum class ActionKind { support_force, support_moment, force, couple, distributed_load };

struct Action {
  ActionKind kind = ActionKind::force;
  // support_force kN upward; support_moment kN*m counter-clockwise; force kN
  // downward; couple kN*m counter-clockwise; distributed_load kN/m downward.
  double value = 0.0;
  double x_m = 0.0;    // its point; a distributed load's start
  double end_m = 0.0;  // a distributed load's end; x_m for the others
  // A distributed load varying linearly: its kN/m at end_m (value is the
  // one at x_m); none for a uniform load.
  std::optional<double> value_at_end;
};

struct Section {
  double x_m = 0.0;
  std::vector<SectionReason> reasons;  // in the enum's order, each once
  // The left side does not exist at x = 0, the right side not at x = L.
  std::optional<double> shear_left_kn, shear_right_kn;
  std::optional<double> moment_left_knm, moment_right_knm;
};

// The stretch between two sections where the loads change; a section where
// only Q = 0 lies inside it. Its formulas are taken from the forces left of
// the cut, in the beam's own x.
struct Segment {
  int start_section = 0;  // index into ExactBeam::sections
  int end_section = 0;
  std::vector<int> left_actions;  // indices into ExactBeam::actions, acting left of every cut
  bool under_load = false;        // the cut crosses the distributed load: its part from
                                  // its start to x counts, not the whole load
  // Q(x) = shear[0] + shear[1] x + shear[2] x^2 (quadratic only under a
  // linearly varying load), M(x) = moment[0] + ... + moment[3] x^3.
  double shear[3] = {};
  double moment[4] = {};
  // The section, inside or at an end, where this segment's Q is 0 and M is
  // stationary; only under a distributed load. Under a linearly varying
  // load Q may be 0 twice: shear_zero_sections has each, by x, and
  // shear_zero_section the first.
  std::optional<int> shear_zero_section;
  std::vector<int> shear_zero_sections;
  bool pure_bending = false;  // Q = 0 all along: M is constant
};

struct Extreme {
  double value = 0.0;  // signed; the largest magnitude
  double x_m = 0.0;
  Side side = Side::both;
};

// Where Q = 0 under the load: the vertex of M's parabola. A couple standing
// there gives each side its own vertex value: one entry per side.
struct StationaryPoint {
  double x_m = 0.0;
  double moment_knm = 0.0;
  Side side = Side::both;
};

// The problem's lengths and places as the user typed them: the shortest
// decimal text of each stored 32-bit real, read back as a double (2.3, not
// 2.2999999523), so that the analysis is the hand calculation's.
struct TypedProblem {
  int16_t beam_type = cantilever;
  double length_m = 0.0;
  double force_kn = 0.0, force_x_m = 0.0;
  double load_kn_per_m = 0.0, load_start_m = 0.0, load_end_m = 0.0;
  double moment_knm = 0.0, moment_x_m = 0.0;
};

// How close to 0 a value must be to count as 0, from the problem's own
// scale (a billionth of the largest |Q|, |M| or length it could give).
struct Tolerances {
  double shear_kn = 0.0, moment_knm = 0.0, place_m = 0.0;
};

// The numbers the equilibrium equations are written with.
struct Equilibrium {
  double loads_total_kn = 0.0;     // P + q (b - a), downward
  double load_resultant_kn = 0.0;  // the first distributed load's q (b - a) ...
  double load_centre_m = 0.0;      // ... acting at (a + b) / 2
  // Clockwise about x = 0: P xP + q (b - a) (a + b) / 2 - M0.
  double loads_moment_about_a_knm = 0.0;
  // Counter-clockwise about x = L: P (L - xP) + q (b - a) (L - (a + b) / 2) + M0.
  double loads_moment_about_b_knm = 0.0;
  double residual_knm = 0.0;  // moments of loads and reactions about x = L: 0 but for rounding
  double scale_knm = 0.0;     // |P| L + |q| (b - a) L + |M0|, the residual's yardstick
};

struct ExactBeam {
  BeamModel model;        // the beam as analysed: what every number below comes from
  bool own_kind = false;  // the program's own problem: the two fields below are set
  BeamProblem problem;    // as analysed, beam_type 1 or 2
  TypedProblem typed;     // its numbers as typed
  bool solved = false;  // false when the length is not a positive number: nothing else is set
  Tolerances zero;
  std::vector<Reaction> reactions;  // A then B; the clamp alone for a cantilever
  Equilibrium equilibrium;
  std::vector<Action> actions;              // reactions and the loads that carry something, by x
  std::vector<Section> sections;            // by x, each x once
  std::vector<Segment> segments;            // by x, covering 0 ... L
  // Largest |Q|, kN: the first place by x; where a linear load changes sign
  // it may lie between sections (Q's own vertex), then with Side::both.
  Extreme max_shear;
  Extreme max_moment;                       // largest |M|, kN*m
  std::vector<Extreme> max_shear_places;    // every place where |Q| is that large, by x
  std::vector<Extreme> max_moment_places;
  std::vector<StationaryPoint> stationary;  // where Q = 0 under the load, by x
  // Sections inside the span where Q changes sign in a jump (under a force
  // or a support): M has an extremum there, a kink.
  std::vector<int> shear_sign_changes;
};

// Whether a value is 0 at the beam's tolerance.
bool is_zero_shear(const ExactBeam& beam, double shear_kn);
bool is_zero_moment(const ExactBeam& beam, double moment_knm);

// The exact analysis of an accepted problem of the program's own kind
// (length above 0, every loaded point on the beam): analyse_beam_model of
// model_of_problem, with problem and typed set. A beam type other than 2 is
// analysed as a cantilever. A load of 0, or a distributed load of zero
// length, carries nothing and adds neither an action nor a section.
ExactBeam analyse_exact_beam(const BeamProblem& problem);

// The exact analysis of any beam the model describes; the model must have
// no fault (model_fault). Loads of 0 and distributed loads of zero length
// carry nothing, as above. Sums are taken forces first, then distributed
// loads, then couples, each kind in the model's order.
ExactBeam analyse_beam_model(const BeamModel& model);

// Whether a distributed load of the model carries something: some length
// and an intensity other than 0 somewhere.
bool carries_something(const LinearLoad& q);

}  // namespace analysis
