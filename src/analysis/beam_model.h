// The general beam problem: any statically determinate single-span beam of
// the chapter. A span of length L on a pin and a roller anywhere along it
// (overhangs on either side) or clamped at one end, with any number (up to
// max_of_a_kind each) of point forces, couples and distributed loads whose
// intensity varies linearly from its start to its end. Values are reals.
//
// The program's own problem (BeamProblem, the one the screens edit) is one
// case of it: model_of_problem turns it into this record and
// own_kind_problem back. The exact analysis (analyse_beam_model in
// exact_beam.h) reads only this record.
//
// Signs as everywhere in the program: forces and loads positive downward,
// couples positive counter-clockwise. Units m, kN, kN/m, kN*m.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_problem.h"

namespace analysis {

// How the beam is held: a pin at pin_m and a roller at roller_m, or a clamp
// at x = 0 (left) or x = L (right), the other end free.
enum class Supports { pin_and_roller, clamp_left, clamp_right };

struct PointForce {
  double kn = 0.0;
  double x_m = 0.0;
};

struct PointCouple {
  double knm = 0.0;
  double x_m = 0.0;
};

// q from kn_per_m_start at start_m to kn_per_m_end at end_m, linearly:
// uniform when the two are equal, a triangle when one of them is 0.
struct LinearLoad {
  double start_m = 0.0;
  double end_m = 0.0;
  double kn_per_m_start = 0.0;
  double kn_per_m_end = 0.0;
};

struct BeamModel {
  double length_m = 0.0;
  Supports supports = Supports::pin_and_roller;
  double pin_m = 0.0;     // only for Supports::pin_and_roller
  double roller_m = 0.0;  // above pin_m
  std::vector<PointForce> forces;
  std::vector<PointCouple> couples;
  std::vector<LinearLoad> loads;
};

constexpr int max_of_a_kind = 50;
// Beyond these the products of the analysis could leave the double range;
// no beam of a textbook comes near them.
constexpr double max_length_m = 1e6;
constexpr double max_value = 1e12;

// What is out of range in a model and where: the list ("forces",
// "couples", "loads", "supports" or "" for the length), the entry's index
// in it (-1 for none) and the field's name as the problem file writes it
// ("x_m", "end_m", "pin_m", ...), so that a reader can name its place.
struct ModelFault {
  std::string message;  // empty: no fault
  std::string list;
  int index = -1;
  std::string field;
};

// The first fault of the model: one line saying what is out of range and
// where ("force 2: its point 7 m lies outside the beam (0 ... 6 m)"). A pin
// and a roller at one point (a mechanism) are refused here; an
// indeterminate beam cannot be written in this record at all.
ModelFault model_fault(const BeamModel& model);

// The fewest significant digits that read back as the value ("2.5", "1e+07").
std::string shortest_text(double value);

// The shortest decimal text of a stored 32-bit real, read as a double:
// what the user typed.
double as_typed(float value);

// The program's own problem as a model, its numbers as typed (2.3, not
// 2.2999999523): a load of 0, or a distributed load of zero length, is left
// out, as it carries nothing.
BeamModel model_of_problem(const BeamProblem& problem);

// The program's own problem when the model is of its kind (supports at 0
// and L or a clamp at the left, at most one load of each kind, uniform,
// whole-number loads in the 16-bit range, places a 32-bit real holds as
// typed); otherwise none. Then model_of_problem gives the model back.
std::optional<BeamProblem> own_kind_problem(const BeamModel& model);

}  // namespace analysis
