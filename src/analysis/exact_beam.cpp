// The exact analysis: the problem's numbers as typed, reactions from the two
// equilibrium equations, then the values at each section summed directly
// from the actions left of the cut (not from the segment polynomials), so
// that a side where nothing jumps has exactly the value of the other side.
// What each action contributes is read from load_effects.h; the sections
// are made in exact_sections.cpp, the extremes in exact_extremes.cpp.
#include "analysis/exact_beam.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/exact_steps.h"
#include "analysis/load_effects.h"

namespace analysis {
namespace {

// A value this small beside the problem's scale counts as 0.
constexpr double zero_share = 1e-9;

// The shortest text that reads back to the float, read as a double.
double as_typed(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double typed = value;
  std::from_chars(text, written.ptr, typed);
  return typed;
}

TypedProblem typed_problem(const BeamProblem& p) {
  return {p.beam_type,           as_typed(p.length_m),     static_cast<double>(p.force_kn),
          as_typed(p.force_x_m), static_cast<double>(p.load_kn_per_m), as_typed(p.load_start_m),
          as_typed(p.load_end_m), static_cast<double>(p.moment_knm),   as_typed(p.moment_x_m)};
}

struct Present {
  bool force, couple, load;
};

Present present_loads(const TypedProblem& p) {
  return {p.force_kn != 0, p.moment_knm != 0,
          p.load_kn_per_m != 0 && p.load_start_m < p.load_end_m};
}

// A billionth of the largest |Q|, |M| and length the loads could give.
Tolerances tolerances(const TypedProblem& p, Present on) {
  const double length = p.length_m;
  const double load = on.load ? std::fabs(p.load_kn_per_m) * (p.load_end_m - p.load_start_m) : 0;
  const double force = std::fabs(p.force_kn), couple = std::fabs(p.moment_knm);
  return {zero_share * (force + load + couple / length),
          zero_share * ((force + load) * length + couple), zero_share * length};
}

// The loads that carry something, in the order the equilibrium equations
// name them: P, q, M0.
std::vector<Action> problem_loads(const TypedProblem& p, Present on) {
  std::vector<Action> loads;
  if (on.force) loads.push_back({ActionKind::force, p.force_kn, p.force_x_m, p.force_x_m});
  if (on.load)
    loads.push_back(
        {ActionKind::distributed_load, p.load_kn_per_m, p.load_start_m, p.load_end_m});
  if (on.couple) loads.push_back({ActionKind::couple, p.moment_knm, p.moment_x_m, p.moment_x_m});
  return loads;
}

// Each load's resultant (the last piece of its effect) read at the two
// supports: its Q and M past every load are what the equations sum.
Equilibrium equilibrium_numbers(const TypedProblem& p, const std::vector<Action>& loads) {
  Equilibrium e;
  const double length = p.length_m;
  double shear = 0.0, moment_at_a = 0.0, moment_at_b = 0.0;
  for (const Action& load : loads) {
    const ActionEffect effect = effect_of(load);
    const EffectPiece& whole = effect.pieces.back();
    shear += terms_at(whole.shear, length);
    moment_at_a += terms_at(whole.moment, 0.0);
    moment_at_b += terms_at(whole.moment, length);
    if (load.kind != ActionKind::distributed_load) continue;
    e.load_resultant_kn = -terms_at(whole.shear, length);
    e.load_centre_m = whole.moment.front().point_m;
  }
  // 0 - s, not -s: no loads give +0, as the other sums do.
  e.loads_total_kn = 0.0 - shear;
  e.loads_moment_about_a_knm = moment_at_a;
  e.loads_moment_about_b_knm = 0.0 - moment_at_b;
  e.scale_knm = 0.0;
  for (const Action& load : loads)
    e.scale_knm += std::fabs(load.kind == ActionKind::distributed_load
                                 ? load.value * (load.end_m - load.x_m) * p.length_m
                             : load.kind == ActionKind::force ? load.value * p.length_m
                                                              : load.value);
  return e;
}

// Simply supported: the sum of moments about A gives R_B, the sum of forces
// R_A. Cantilever: the sum of forces gives the clamp's force, the sum of
// moments about it the clamp's moment. Both checked about x = L.
void solve_reactions(ExactBeam& beam) {
  Equilibrium& e = beam.equilibrium;
  const double length = beam.typed.length_m;
  if (beam.typed.beam_type == simply_supported) {
    const double right = e.loads_moment_about_a_knm / length;
    const double left = e.loads_total_kn - right;
    beam.reactions = {{0.0, left, 0.0}, {length, right, 0.0}};
    e.residual_knm = -left * length + e.loads_moment_about_b_knm;
  } else {
    const double force = e.loads_total_kn;
    const double moment = e.loads_moment_about_a_knm;
    beam.reactions = {{0.0, force, moment}};
    e.residual_knm = moment - force * length + e.loads_moment_about_b_knm;
  }
}

void list_actions(ExactBeam& beam, const std::vector<Action>& loads) {
  const TypedProblem& p = beam.typed;
  for (const Reaction& r : beam.reactions) {
    if (p.beam_type == cantilever)
      beam.actions.push_back({ActionKind::support_moment, r.moment_knm, r.x_m, r.x_m});
    beam.actions.push_back({ActionKind::support_force, r.force_kn, r.x_m, r.x_m});
  }
  // Reactions, then P, M0, q before the sort by x: the order in which the
  // values at a cut are summed, which their last digits depend on.
  for (ActionKind kind : {ActionKind::force, ActionKind::couple, ActionKind::distributed_load})
    for (const Action& load : loads)
      if (load.kind == kind) beam.actions.push_back(load);
  std::stable_sort(beam.actions.begin(), beam.actions.end(),
                   [](const Action& a, const Action& b) { return a.x_m < b.x_m; });
}

}  // namespace

Forces forces_at(const std::vector<Action>& actions, double x, bool with_point_at_x) {
  Forces f;
  for (const Action& a : actions)
    for (const EffectPiece& piece : effect_of(a).pieces) {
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

ExactBeam analyse_exact_beam(const BeamProblem& problem) {
  ExactBeam beam;
  beam.problem = problem;
  if (beam.problem.beam_type != simply_supported) beam.problem.beam_type = cantilever;
  beam.typed = typed_problem(beam.problem);
  const double length = beam.typed.length_m;
  if (!(length > 0.0) || !std::isfinite(length)) return beam;
  beam.solved = true;
  const Present on = present_loads(beam.typed);
  beam.zero = tolerances(beam.typed, on);
  const std::vector<Action> loads = problem_loads(beam.typed, on);
  beam.equilibrium = equilibrium_numbers(beam.typed, loads);
  solve_reactions(beam);
  list_actions(beam, loads);
  build_sections(beam);
  find_extremes(beam);
  return beam;
}

}  // namespace analysis
