// The exact analysis: reactions from the two equilibrium equations, then the
// values at each section summed directly from the actions left of the cut
// (not from the segment polynomials), so that a side where nothing jumps
// has exactly the value of the other side. What each action contributes is
// read from load_effects.h.
//
// In this file, in order: the loads that carry something and the
// equilibrium numbers; the reactions; the actions; Q and M at a cut; the
// load sections; the segments with their polynomials and Q = 0 points; the
// section values; the extremes.
#include "analysis/exact_beam.h"

#include <algorithm>
#include <cmath>

#include "analysis/diagram_residue.h"
#include "analysis/load_effects.h"

namespace analysis {
namespace {

// A Q = 0 this close to a section (relative to L) is taken to lie on it.
constexpr double same_point = 1e-12;
// A later extreme replaces an earlier one only when larger by more than this
// (relative), so that ties go to the first one by x.
constexpr double same_magnitude = 1e-12;

struct Present {
  bool force, couple, load;
};

Present present_loads(const BeamProblem& p) {
  return {p.force_kn != 0, p.moment_knm != 0,
          p.load_kn_per_m != 0 && p.load_start_m < p.load_end_m};
}

// The loads that carry something, in the order the equilibrium equations
// name them: P, q, M0.
std::vector<Action> problem_loads(const BeamProblem& p, Present on) {
  std::vector<Action> loads;
  if (on.force)
    loads.push_back({ActionKind::force, static_cast<double>(p.force_kn), p.force_x_m, p.force_x_m});
  if (on.load)
    loads.push_back({ActionKind::distributed_load, static_cast<double>(p.load_kn_per_m),
                     p.load_start_m, p.load_end_m});
  if (on.couple)
    loads.push_back(
        {ActionKind::couple, static_cast<double>(p.moment_knm), p.moment_x_m, p.moment_x_m});
  return loads;
}

// Each load's resultant (the last piece of its effect) read at the two
// supports: its Q and M past every load are what the equations sum.
Equilibrium equilibrium_numbers(const BeamProblem& p, const std::vector<Action>& loads) {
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
  e.scale_knm = moment_yardstick_knm(p);
  return e;
}

// Simply supported: the sum of moments about A gives R_B, the sum of forces
// R_A. Cantilever: the sum of forces gives the clamp's force, the sum of
// moments about it the clamp's moment. Both checked about x = L.
void solve_reactions(ExactBeam& beam) {
  Equilibrium& e = beam.equilibrium;
  const double length = beam.problem.length_m;
  if (beam.problem.beam_type == simply_supported) {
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
  const BeamProblem& p = beam.problem;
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

struct Forces {
  double shear = 0.0, moment = 0.0;
};

// Q and M at x from the actions left of the cut; with_point_at_x counts the
// point actions at x itself (the value just right of x).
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

void add_reason(Section& s, SectionReason reason) {
  if (std::find(s.reasons.begin(), s.reasons.end(), reason) == s.reasons.end())
    s.reasons.push_back(reason);
  std::sort(s.reasons.begin(), s.reasons.end());
}

// The sections where a load or a support starts or ends, by x, merged where
// they coincide.
std::vector<Section> load_sections(const BeamProblem& p, Present on) {
  struct Mark {
    double x;
    SectionReason reason;
  };
  std::vector<Mark> marks = {
      {0.0, SectionReason::end}, {0.0, SectionReason::support}, {p.length_m, SectionReason::end}};
  if (p.beam_type == simply_supported) marks.push_back({p.length_m, SectionReason::support});
  if (on.force) marks.push_back({p.force_x_m, SectionReason::force});
  if (on.couple) marks.push_back({p.moment_x_m, SectionReason::couple});
  if (on.load) {
    marks.push_back({p.load_start_m, SectionReason::load_start});
    marks.push_back({p.load_end_m, SectionReason::load_end});
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.x < b.x; });
  std::vector<Section> merged;
  for (const Mark& m : marks) {
    if (merged.empty() || merged.back().x_m != m.x) {
      merged.emplace_back();
      merged.back().x_m = m.x;
    }
    add_reason(merged.back(), m.reason);
  }
  return merged;
}

// The segment from x0 to x1: what acts left of its cuts and its polynomials.
Segment segment_between(const std::vector<Action>& actions, double x0, double x1) {
  Segment seg;
  for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
    bool seen = false;
    for (const EffectPiece& piece : effect_of(actions[i]).pieces) {
      if (!segment_sees(piece, x0, x1)) continue;
      seen = true;
      if (piece.reach == Reach::between) seg.under_load = true;
      add_expanded(piece.shear, seg.shear, 2);
      add_expanded(piece.moment, seg.moment, 3);
    }
    if (seen) seg.left_actions.push_back(i);
  }
  return seg;
}

double load_intensity(const ExactBeam& beam, const Segment& seg) {
  for (int i : seg.left_actions)
    if (beam.actions[i].kind == ActionKind::distributed_load) return beam.actions[i].value;
  return 0.0;
}

// Where Q = 0 under the load between sections x0 < x1, relative to them.
enum class Root { none, at_start, inside, at_end };

Root shear_root(double shear_at_start, double q, double x0, double x1, double length,
                double& root) {
  root = x0 + shear_at_start / q;  // Q(x) = Q(x0+) - q (x - x0)
  const double near = same_point * length;
  if (std::fabs(root - x0) <= near) return Root::at_start;
  if (std::fabs(root - x1) <= near) return Root::at_end;
  return root > x0 && root < x1 ? Root::inside : Root::none;
}

// Q may vanish on both sides of a section inside the load: listed once.
void mark_shear_zero(ExactBeam& beam, Segment& seg, int section, double moment) {
  seg.shear_zero_section = section;
  std::vector<SectionReason>& reasons = beam.sections[section].reasons;
  if (std::find(reasons.begin(), reasons.end(), SectionReason::shear_zero) != reasons.end()) return;
  add_reason(beam.sections[section], SectionReason::shear_zero);
  beam.stationary.push_back({beam.sections[section].x_m, moment});
}

// Segments between the load sections; a Q = 0 inside one becomes a section
// of its own, so the list is rebuilt in x order as the segments are made.
void build_segments(ExactBeam& beam, const std::vector<Section>& load_points) {
  const double length = beam.problem.length_m;
  beam.sections.push_back(load_points[0]);
  for (size_t i = 0; i + 1 < load_points.size(); ++i) {
    const double x0 = load_points[i].x_m, x1 = load_points[i + 1].x_m;
    Segment seg = segment_between(beam.actions, x0, x1);
    seg.start_section = static_cast<int>(beam.sections.size()) - 1;
    double root = 0.0;
    const Root where = seg.under_load ? shear_root(forces_at(beam.actions, x0, true).shear,
                                                   load_intensity(beam, seg), x0, x1, length, root)
                                      : Root::none;
    if (where == Root::at_start)
      mark_shear_zero(beam, seg, seg.start_section, forces_at(beam.actions, x0, true).moment);
    if (where == Root::inside) {
      beam.sections.emplace_back();
      beam.sections.back().x_m = root;
      mark_shear_zero(beam, seg, static_cast<int>(beam.sections.size()) - 1,
                      forces_at(beam.actions, root, true).moment);
    }
    beam.sections.push_back(load_points[i + 1]);
    seg.end_section = static_cast<int>(beam.sections.size()) - 1;
    if (where == Root::at_end)
      mark_shear_zero(beam, seg, seg.end_section, forces_at(beam.actions, x1, false).moment);
    beam.segments.push_back(seg);
  }
}

void fill_section_values(ExactBeam& beam) {
  const size_t last = beam.sections.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    Section& s = beam.sections[i];
    if (i > 0) {
      const Forces left = forces_at(beam.actions, s.x_m, false);
      s.shear_left_kn = left.shear;
      s.moment_left_knm = left.moment;
    }
    if (i < last) {
      const Forces right = forces_at(beam.actions, s.x_m, true);
      s.shear_right_kn = right.shear;
      s.moment_right_knm = right.moment;
    }
  }
}

// The largest magnitude over both sides of every section, the first by x
// (left before right) among equals.
Extreme largest(const std::vector<Section>& sections, bool shear) {
  Extreme best;
  const Section* at = nullptr;
  for (const Section& s : sections) {
    const std::optional<double> sides[2] = {shear ? s.shear_left_kn : s.moment_left_knm,
                                            shear ? s.shear_right_kn : s.moment_right_knm};
    for (int side = 0; side < 2; ++side) {
      if (!sides[side]) continue;
      const double v = *sides[side];
      if (at && !(std::fabs(v) > std::fabs(best.value) * (1 + same_magnitude))) continue;
      best = {v, s.x_m, side == 0 ? Side::left : Side::right};
      at = &s;
    }
  }
  if (!at) return best;
  const std::optional<double> left = shear ? at->shear_left_kn : at->moment_left_knm;
  const std::optional<double> right = shear ? at->shear_right_kn : at->moment_right_knm;
  if (left && right && *left == *right) best.side = Side::both;
  return best;
}

}  // namespace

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
  }
  return "";
}

ExactBeam analyse_exact_beam(const BeamProblem& problem) {
  ExactBeam beam;
  beam.problem = problem;
  if (beam.problem.beam_type != simply_supported) beam.problem.beam_type = cantilever;
  const double length = problem.length_m;
  if (!(length > 0.0) || !std::isfinite(length)) return beam;
  beam.solved = true;
  const Present on = present_loads(beam.problem);
  const std::vector<Action> loads = problem_loads(beam.problem, on);
  beam.equilibrium = equilibrium_numbers(beam.problem, loads);
  solve_reactions(beam);
  list_actions(beam, loads);
  build_segments(beam, load_sections(beam.problem, on));
  fill_section_values(beam);
  beam.max_shear = largest(beam.sections, true);
  beam.max_moment = largest(beam.sections, false);
  return beam;
}

}  // namespace analysis
