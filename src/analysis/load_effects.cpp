// The effect of each action kind on Q and M. The products are formed in the
// order c·(x - p)·(x - p) / d, so that every output keeps the digits it has
// (the golden files pin them).
#include "analysis/load_effects.h"

#include <cmath>
#include <limits>

namespace analysis {
namespace {

constexpr double beyond_the_beam = std::numeric_limits<double>::infinity();

EffectPiece point_piece(double x, std::vector<PowerTerm> shear, std::vector<PowerTerm> moment) {
  return {Reach::right_of_start, x, beyond_the_beam, std::move(shear), std::move(moment)};
}

// Under the load only its part from a to the cut acts: -q (x - a) and
// -q (x - a)^2 / 2; past its end, the resultant q (b - a) at the centre.
ActionEffect uniform_load_effect(const Action& a) {
  const double q = a.value;
  const double resultant = q * (a.end_m - a.x_m);
  const double centre = (a.x_m + a.end_m) / 2;
  EffectPiece under = {Reach::between, a.x_m, a.end_m, {{-q, a.x_m, 1, 1}}, {{-q, a.x_m, 2, 2}}};
  EffectPiece past = {Reach::from_start, a.end_m, beyond_the_beam,
                      {{-resultant, centre, 0, 1}}, {{-resultant, centre, 1, 1}}};
  return {{under, past}};
}

// A resultant F at c: -F to Q and -F (x - c) to M past the load.
void add_resultant(EffectPiece& past, double force, double centre) {
  if (force == 0.0) return;
  past.shear.push_back({-force, centre, 0, 1});
  past.moment.push_back({-force, centre, 1, 1});
}

// The textbook's split of a linear load for its resultants: where both ends
// push the same way, a rectangle of the smaller intensity and a triangle of
// the difference (its resultant at a third of the span from its tall side);
// where they push opposite ways, a triangle falling to 0 and one rising
// from 0.
EffectPiece past_linear_load(const Action& a, double qa, double qb) {
  const double span = a.end_m - a.x_m;
  EffectPiece past = {Reach::from_start, a.end_m, beyond_the_beam, {}, {}};
  const double near_a = a.x_m + span / 3, near_b = a.end_m - span / 3;
  if ((qa >= 0) != (qb >= 0) || qa == 0 || qb == 0) {
    add_resultant(past, qa * span / 2, near_a);
    add_resultant(past, qb * span / 2, near_b);
    return past;
  }
  const bool rising = std::fabs(qa) < std::fabs(qb);
  const double base = rising ? qa : qb;
  add_resultant(past, base * span, (a.x_m + a.end_m) / 2);
  add_resultant(past, (rising ? qb - qa : qa - qb) * span / 2, rising ? near_b : near_a);
  return past;
}

// Under the load, with k = (q_b - q_a) / (b - a): -q_a (x - a) - k (x - a)^2 / 2
// to Q, -q_a (x - a)^2 / 2 - k (x - a)^3 / 6 to M.
ActionEffect linear_load_effect(const Action& a) {
  const double qa = a.value, qb = *a.value_at_end;
  const double slope = (qb - qa) / (a.end_m - a.x_m);
  EffectPiece under = {Reach::between, a.x_m, a.end_m, {}, {}};
  if (qa != 0.0) {
    under.shear.push_back({-qa, a.x_m, 1, 1});
    under.moment.push_back({-qa, a.x_m, 2, 2});
  }
  under.shear.push_back({-slope, a.x_m, 2, 2});
  under.moment.push_back({-slope, a.x_m, 3, 6});
  return {{under, past_linear_load(a, qa, qb)}};
}

ActionEffect distributed_load_effect(const Action& a) {
  return a.value_at_end ? linear_load_effect(a) : uniform_load_effect(a);
}

double binomial(int n, int k) {
  double c = 1.0;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

}  // namespace

ActionEffect effect_of(const Action& a) {
  switch (a.kind) {
    case ActionKind::support_force:  // upward: raises Q, sags M
      return {{point_piece(a.x_m, {{a.value, a.x_m, 0, 1}}, {{a.value, a.x_m, 1, 1}})}};
    case ActionKind::force:  // downward positive
      return {{point_piece(a.x_m, {{-a.value, a.x_m, 0, 1}}, {{-a.value, a.x_m, 1, 1}})}};
    case ActionKind::distributed_load:
      return distributed_load_effect(a);
    case ActionKind::couple:
    case ActionKind::support_moment:  // counter-clockwise on the left part: hogs M
      return {{point_piece(a.x_m, {}, {{-a.value, a.x_m, 0, 1}})}};
  }
  return {};
}

bool cut_sees(const EffectPiece& piece, double x, bool on_right_side) {
  switch (piece.reach) {
    case Reach::right_of_start:
      return x > piece.from_m || (on_right_side && x == piece.from_m);
    case Reach::between:
      return x > piece.from_m && x < piece.to_m;
    case Reach::from_start:
      return x >= piece.from_m;
  }
  return false;
}

bool segment_sees(const EffectPiece& piece, double x0, double x1) {
  return piece.from_m <= x0 && x1 <= piece.to_m;
}

double terms_at(const std::vector<PowerTerm>& terms, double x) {
  double sum = 0.0;
  bool first = true;
  for (const PowerTerm& t : terms) {
    double value = t.coefficient;
    for (int i = 0; i < t.power; ++i) value *= x - t.point_m;
    value /= t.divisor;
    sum = first ? value : sum + value;
    first = false;
  }
  return sum;
}

void add_expanded(const std::vector<PowerTerm>& terms, double* coefficients, int count) {
  for (const PowerTerm& t : terms)
    for (int j = 0; j <= t.power && j < count; ++j) {
      double c = t.coefficient * binomial(t.power, j);
      for (int i = j; i < t.power; ++i) c *= -t.point_m;
      coefficients[j] += c / t.divisor;
    }
}

}  // namespace analysis
