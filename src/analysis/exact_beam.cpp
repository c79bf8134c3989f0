// The exact analysis: the problem's numbers as typed, reactions from the two
// equilibrium equations, then the values at each section summed directly
// from the actions left of the cut (not from the segment polynomials), so
// that a side where nothing jumps has exactly the value of the other side.
// What each action contributes is read from load_effects.h; the sections
// are made in exact_sections.cpp, the extremes in exact_extremes.cpp.
#include "analysis/exact_beam.h"

#include <algorithm>
#include <cmath>

#include "analysis/exact_steps.h"
#include "analysis/load_effects.h"

namespace analysis {
namespace {

// A value this small beside the problem's scale counts as 0.
constexpr double zero_share = 1e-9;

TypedProblem typed_problem(const BeamProblem& p) {
  return {p.beam_type,           as_typed(p.length_m),     static_cast<double>(p.force_kn),
          as_typed(p.force_x_m), static_cast<double>(p.load_kn_per_m), as_typed(p.load_start_m),
          as_typed(p.load_end_m), static_cast<double>(p.moment_knm),   as_typed(p.moment_x_m)};
}

// Its magnitude (|q| (b - a) when uniform), for the scale of the problem.
double load_magnitude(const LinearLoad& q) {
  const double span = q.end_m - q.start_m;
  if (q.kn_per_m_start == q.kn_per_m_end) return std::fabs(q.kn_per_m_start) * span;
  return (std::fabs(q.kn_per_m_start) + std::fabs(q.kn_per_m_end)) * span / 2;
}

// A billionth of the largest |Q|, |M| and length the loads could give.
Tolerances tolerances(const BeamModel& m) {
  const double length = m.length_m;
  double force = 0.0, load = 0.0, couple = 0.0;
  for (const PointForce& f : m.forces) force += std::fabs(f.kn);
  for (const LinearLoad& q : m.loads) load += load_magnitude(q);
  for (const PointCouple& c : m.couples) couple += std::fabs(c.knm);
  return {zero_share * (force + load + couple / length),
          zero_share * ((force + load) * length + couple), zero_share * length};
}

Action load_action(const LinearLoad& q) {
  Action a = {ActionKind::distributed_load, q.kn_per_m_start, q.start_m, q.end_m, {}};
  if (q.kn_per_m_end != q.kn_per_m_start) a.value_at_end = q.kn_per_m_end;
  return a;
}

// The loads that carry something, in the order the equilibrium equations
// name them: forces, distributed loads, couples.
std::vector<Action> model_loads(const BeamModel& m) {
  std::vector<Action> loads;
  for (const PointForce& f : m.forces)
    if (f.kn != 0) loads.push_back({ActionKind::force, f.kn, f.x_m, f.x_m, {}});
  for (const LinearLoad& q : m.loads)
    if (carries_something(q)) loads.push_back(load_action(q));
  for (const PointCouple& c : m.couples)
    if (c.knm != 0) loads.push_back({ActionKind::couple, c.knm, c.x_m, c.x_m, {}});
  return loads;
}

double scale_of(const Action& load, double length) {
  switch (load.kind) {
    case ActionKind::distributed_load:
      return load.value_at_end
                 ? (std::fabs(load.value) + std::fabs(*load.value_at_end)) *
                       (load.end_m - load.x_m) / 2 * length
                 : load.value * (load.end_m - load.x_m) * length;
    case ActionKind::force:
      return load.value * length;
    default:
      return load.value;
  }
}

// Each load's resultant (the last piece of its effect) read at the pivot
// and the beam's end: its Q and M past every load are what the equations sum. The first
// point of the moment about A is the pin's (0 for a clamp).
Equilibrium equilibrium_numbers(const BeamModel& m, const std::vector<Action>& loads) {
  Equilibrium e;
  const double length = m.length_m;
  const double pivot = m.supports == Supports::pin_and_roller ? m.pin_m : 0.0;
  double shear = 0.0, moment_at_a = 0.0, moment_at_b = 0.0;
  bool first_load = true;
  for (const Action& load : loads) {
    const ActionEffect effect = effect_of(load);
    const EffectPiece& whole = effect.pieces.back();
    shear += terms_at(whole.shear, length);
    moment_at_a += terms_at(whole.moment, pivot);
    moment_at_b += terms_at(whole.moment, length);
    if (load.kind != ActionKind::distributed_load || !first_load) continue;
    first_load = false;
    e.load_resultant_kn = -terms_at(whole.shear, length);
    e.load_centre_m = whole.moment.front().point_m;
  }
  // 0 - s, not -s: no loads give +0, as the other sums do.
  e.loads_total_kn = 0.0 - shear;
  e.loads_moment_about_a_knm = moment_at_a;
  e.loads_moment_about_b_knm = 0.0 - moment_at_b;
  e.scale_knm = 0.0;
  for (const Action& load : loads) e.scale_knm += std::fabs(scale_of(load, length));
  return e;
}

// Pin and roller: the sum of moments about the pin gives the roller's
// force, the sum of forces the pin's. A clamp: the sum of forces gives its
// force, the sum of moments about it its moment. Checked about x = L (about
// x = 0 for a clamp there).
void solve_reactions(ExactBeam& beam) {
  Equilibrium& e = beam.equilibrium;
  const BeamModel& m = beam.model;
  const double length = m.length_m;
  switch (m.supports) {
    case Supports::pin_and_roller: {
      const double right = e.loads_moment_about_a_knm / (m.roller_m - m.pin_m);
      const double left = e.loads_total_kn - right;
      beam.reactions = {{m.pin_m, left, 0.0}, {m.roller_m, right, 0.0}};
      e.residual_knm = -left * (length - m.pin_m) + e.loads_moment_about_b_knm;
      if (m.roller_m != length) e.residual_knm -= right * (length - m.roller_m);
      return;
    }
    case Supports::clamp_left: {
      const double force = e.loads_total_kn;
      const double moment = e.loads_moment_about_a_knm;
      beam.reactions = {{0.0, force, moment}};
      e.residual_knm = moment - force * length + e.loads_moment_about_b_knm;
      return;
    }
    case Supports::clamp_right: {
      const double force = e.loads_total_kn;
      const double moment = -e.loads_moment_about_b_knm;
      beam.reactions = {{length, force, moment}};
      e.residual_knm = e.loads_moment_about_a_knm - force * length - moment;
      return;
    }
  }
}

void list_actions(ExactBeam& beam, const std::vector<Action>& loads) {
  const bool clamped = beam.model.supports != Supports::pin_and_roller;
  for (const Reaction& r : beam.reactions) {
    if (clamped) beam.actions.push_back({ActionKind::support_moment, r.moment_knm, r.x_m, r.x_m, {}});
    beam.actions.push_back({ActionKind::support_force, r.force_kn, r.x_m, r.x_m, {}});
  }
  // Reactions, then forces, couples, distributed loads before the sort by
  // x: the order in which the values at a cut are summed, which their last
  // digits depend on.
  for (ActionKind kind : {ActionKind::force, ActionKind::couple, ActionKind::distributed_load})
    for (const Action& load : loads)
      if (load.kind == kind) beam.actions.push_back(load);
  std::stable_sort(beam.actions.begin(), beam.actions.end(),
                   [](const Action& a, const Action& b) { return a.x_m < b.x_m; });
}

}  // namespace

Forces forces_at(const std::vector<ActionEffect>& effects, double x, bool with_point_at_x) {
  Forces f;
  for (const ActionEffect& effect : effects)
    for (const EffectPiece& piece : effect.pieces) {
      if (!cut_sees(piece, x, with_point_at_x)) continue;
      if (!piece.shear.empty()) f.shear += terms_at(piece.shear, x);
      if (!piece.moment.empty()) f.moment += terms_at(piece.moment, x);
    }
  return f;
}

bool is_zero_shear(const ExactBeam& beam, double shear_kn) {
  return std::fabs(shear_kn) <= beam.zero.shear_kn;
}

bool is_zero_moment(const ExactBeam& beam, double moment_knm) {
  return std::fabs(moment_knm) <= beam.zero.moment_knm;
}


std::string_view section_reason_name(SectionReason reason) {
  switch (reason) {
    case SectionReason::end:
      return "end";
    case SectionReason::support:
      return "support";
    case SectionReason::force:
      return "force";
    case SectionReason::couple:
      return "couple";
    case SectionReason::load_start:
      return "load_start";
    case SectionReason::load_end:
      return "load_end";
    case SectionReason::shear_zero:
      return "shear_zero";
    case SectionReason::moment_zero:
      return "moment_zero";
  }
  return "";
}

std::string_view side_name(Side side) {
  switch (side) {
    case Side::left:
      return "left";
    case Side::right:
      return "right";
    case Side::both:
      return "both";
  }
  return "";
}

ExactBeam analyse_beam_model(const BeamModel& model) {
  ExactBeam beam;
  beam.model = model;
  const double length = model.length_m;
  if (!(length > 0.0) || !std::isfinite(length)) return beam;
  beam.solved = true;
  beam.zero = tolerances(model);
  const std::vector<Action> loads = model_loads(model);
  beam.equilibrium = equilibrium_numbers(model, loads);
  solve_reactions(beam);
  list_actions(beam, loads);
  build_sections(beam);
  find_extremes(beam);
  return beam;
}

ExactBeam analyse_exact_beam(const BeamProblem& problem) {
  BeamProblem analysed = problem;
  if (analysed.beam_type != simply_supported) analysed.beam_type = cantilever;
  ExactBeam beam = analyse_beam_model(model_of_problem(analysed));
  beam.own_kind = true;
  beam.problem = analysed;
  beam.typed = typed_problem(analysed);
  return beam;
}

bool carries_something(const LinearLoad& q) {
  return (q.kn_per_m_start != 0 || q.kn_per_m_end != 0) && q.start_m < q.end_m;
}

}  // namespace analysis
