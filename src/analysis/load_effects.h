// What each action on the beam does to Q and M at a cut x, written once:
// terms c·(x - p)^k / d, each group of them with the condition under which
// the cut sees it. The values at a cut, the segment polynomials, the
// equilibrium sums and the worked solution's terms are all read from here,
// so a new kind of load is described in effect_of and nowhere else.
//
// Signs as in exact_beam.h: the terms give Q and M from the forces left of
// the cut (Q clockwise positive, M sagging positive).
#pragma once

#include <vector>

#include "analysis/exact_beam.h"

namespace analysis {

// c·(x - point)^power / divisor; divisor is the 2 of "q·(x - a)^2/2".
struct PowerTerm {
  double coefficient = 0.0;
  double point_m = 0.0;
  int power = 0;
  int divisor = 1;
};

// Which cuts see a piece of an action.
enum class Reach {
  right_of_start,  // x > from, and x = from on its right side: a point action
  between,         // from < x < to: under a distributed load
  from_start,      // x >= from on either side: past a distributed load's end
};

struct EffectPiece {
  Reach reach = Reach::right_of_start;
  double from_m = 0.0;
  double to_m = 0.0;  // only for Reach::between
  std::vector<PowerTerm> shear, moment;
};

// The pieces of one action, by x; the last one is what the whole action
// does to every cut beyond it (its resultant), which the equilibrium
// equations use.
struct ActionEffect {
  std::vector<EffectPiece> pieces;
};

// Called for every action by the exact analysis and the worked solution.
ActionEffect effect_of(const Action& action);

// Whether a cut at x sees the piece; on_right_side for the value just right
// of x.
bool cut_sees(const EffectPiece& piece, double x, bool on_right_side);

// Whether every cut strictly between two neighbouring sections x0 < x1 sees
// the piece (the segment's formulas take it in).
bool segment_sees(const EffectPiece& piece, double x0, double x1);

// The sum of the terms at x, in their order.
double terms_at(const std::vector<PowerTerm>& terms, double x);

// Adds the terms, multiplied out, to polynomial coefficients c[0] + c[1] x +
// ... (count of them; powers up to count - 1).
void add_expanded(const std::vector<PowerTerm>& terms, double* coefficients, int count);

}  // namespace analysis
