// The general variants' generator: the kind of supports drawn once from the
// variant's own stream, then each candidate drawn whole from it in a fixed
// order (length, the supports' places, how many actions, then each
// action's kind, value and places), each list ordered by x, and redrawn
// whole until it keeps the rules. Places are drawn as whole half
// metres and values as whole multiples of 5, so every number is exact.
#include "analysis/model_variants.h"

#include <algorithm>

#include "analysis/variant_random.h"

namespace analysis {
namespace {

constexpr double half_metre = 0.5;
constexpr int32_t shortest_halves = 8;         // 4 m
constexpr int32_t longest_halves = 20;         // 10 m
constexpr int32_t shortest_span_halves = 4;    // 2 m between the supports
constexpr int32_t shortest_overhang_halves = 2;  // 1 m
constexpr int32_t shortest_load_halves = 2;    // 1 m
constexpr int32_t shortest_point_gap_halves = 2;  // 1 m between supports, forces and couples
constexpr double value_step = 5;               // kN, kN/m, kN*m
constexpr int32_t largest_value_steps = 10;    // 50

enum class ActionDraw { force, uniform_load, couple, triangular_load };

struct Recipe {
  int32_t fewest_actions, most_actions;
  int32_t kinds;  // actions drawn from the first `kinds` of ActionDraw
  bool clamps;    // a clamp may hold the beam
  bool triangle_first;
};

constexpr Recipe overhang_recipe = {2, 3, 3, false, false};
constexpr Recipe general_recipe = {2, 4, 4, true, true};

double metres(int32_t halves) { return static_cast<double>(halves) * half_metre; }

// A multiple of 5 in -50 ... 50 other than 0.
double draw_value(RandomStream& s) {
  const int32_t steps = random_below(s, 2 * largest_value_steps) - largest_value_steps;
  return value_step * static_cast<double>(steps < 0 ? steps : steps + 1);
}

// Where clamps may hold the beam, half the variants are clamped, at either
// end alike. Drawn once a variant, before its candidates: the rules refuse
// more beams on a pin and a roller than clamped ones, and redrawing the
// kind with them would make clamps the rule.
Supports draw_support_kind(RandomStream& s, const Recipe& recipe) {
  switch (recipe.clamps ? random_below(s, 4) : 0) {
    case 2: return Supports::clamp_left;
    case 3: return Supports::clamp_right;
    default: return Supports::pin_and_roller;
  }
}

void draw_supports(RandomStream& s, int32_t length, BeamModel& m) {
  if (m.supports != Supports::pin_and_roller) return;
  const int32_t pin = random_below(s, length - shortest_span_halves + 1);
  const int32_t roller = pin + shortest_span_halves +
                         random_below(s, length - pin - shortest_span_halves + 1);
  m.pin_m = metres(pin);
  m.roller_m = metres(roller);
}

void draw_distributed(RandomStream& s, int32_t length, bool triangle, BeamModel& m) {
  const double peak = draw_value(s);
  const int32_t start = random_below(s, length - shortest_load_halves + 1);
  const int32_t end =
      start + shortest_load_halves + random_below(s, length - start - shortest_load_halves + 1);
  LinearLoad q{metres(start), metres(end), peak, peak};
  if (triangle) (random_below(s, 2) == 0 ? q.kn_per_m_start : q.kn_per_m_end) = 0;
  m.loads.push_back(q);
}

void draw_action(RandomStream& s, ActionDraw kind, int32_t length, BeamModel& m) {
  switch (kind) {
    case ActionDraw::force: {
      const double kn = draw_value(s);
      m.forces.push_back({kn, metres(random_below(s, length + 1))});
      return;
    }
    case ActionDraw::couple: {
      const double knm = draw_value(s);
      m.couples.push_back({knm, metres(random_below(s, length + 1))});
      return;
    }
    case ActionDraw::uniform_load: draw_distributed(s, length, false, m); return;
    case ActionDraw::triangular_load: draw_distributed(s, length, true, m); return;
  }
}

void order_by_x(BeamModel& m) {
  std::sort(m.forces.begin(), m.forces.end(),
            [](const PointForce& a, const PointForce& b) { return a.x_m < b.x_m; });
  std::sort(m.couples.begin(), m.couples.end(),
            [](const PointCouple& a, const PointCouple& b) { return a.x_m < b.x_m; });
  std::sort(m.loads.begin(), m.loads.end(),
            [](const LinearLoad& a, const LinearLoad& b) { return a.start_m < b.start_m; });
}

BeamModel draw_candidate(RandomStream& s, const Recipe& recipe, Supports supports) {
  BeamModel m;
  const int32_t length = shortest_halves + random_below(s, longest_halves - shortest_halves + 1);
  m.length_m = metres(length);
  m.supports = supports;
  draw_supports(s, length, m);
  const int32_t actions =
      recipe.fewest_actions + random_below(s, recipe.most_actions - recipe.fewest_actions + 1);
  for (int32_t i = 0; i < actions; ++i) {
    const ActionDraw kind = recipe.triangle_first && i == 0
                                ? ActionDraw::triangular_load
                                : static_cast<ActionDraw>(random_below(s, recipe.kinds));
    draw_action(s, kind, length, m);
  }
  order_by_x(m);
  return m;
}

// The points a force or a couple may not stand on: the supports.
std::vector<double> support_points(const BeamModel& m) {
  switch (m.supports) {
    case Supports::pin_and_roller: return {m.pin_m, m.roller_m};
    case Supports::clamp_left: return {0.0};
    case Supports::clamp_right: return {m.length_m};
  }
  return {};
}

// The supports, the forces and the couples, each symbol with room for its label.
bool points_apart(const BeamModel& m) {
  std::vector<double> taken = support_points(m);
  for (const PointForce& f : m.forces) taken.push_back(f.x_m);
  for (const PointCouple& c : m.couples) taken.push_back(c.x_m);
  std::sort(taken.begin(), taken.end());
  return std::adjacent_find(taken.begin(), taken.end(), [](double a, double b) {
           return b - a < metres(shortest_point_gap_halves);
         }) == taken.end();
}

// Loads ordered by start: each ends where the next begins, or before.
bool loads_apart(const BeamModel& m) {
  for (std::size_t i = 1; i < m.loads.size(); ++i)
    if (m.loads[i].start_m < m.loads[i - 1].end_m) return false;
  return true;
}

// A couple's arc drawn through a distributed load's arrows reads as neither.
bool couples_off_loads(const BeamModel& m) {
  return std::none_of(m.couples.begin(), m.couples.end(), [&](const PointCouple& c) {
    return std::any_of(m.loads.begin(), m.loads.end(),
                       [&](const LinearLoad& q) { return c.x_m > q.start_m && c.x_m < q.end_m; });
  });
}

// Whether some load acts on the stretch from a to b: a force or a couple
// on it, its ends included (none stands on a support), or a distributed
// load over part of it.
bool loaded_between(const BeamModel& m, double a, double b) {
  const auto inside = [a, b](double x) { return x >= a && x <= b; };
  return std::any_of(m.forces.begin(), m.forces.end(), [&](const PointForce& f) { return inside(f.x_m); }) ||
         std::any_of(m.couples.begin(), m.couples.end(), [&](const PointCouple& c) { return inside(c.x_m); }) ||
         std::any_of(m.loads.begin(), m.loads.end(),
                     [&](const LinearLoad& q) { return q.start_m < b && q.end_m > a; });
}

// An overhang of 0 (a support at the end), or one of 1 m up to the span, loaded.
bool overhang_fits(const BeamModel& m, double from, double to) {
  const double overhang = to - from;
  const double span = m.roller_m - m.pin_m;
  if (overhang == 0) return true;
  return overhang >= metres(shortest_overhang_halves) && overhang <= span &&
         loaded_between(m, from, to);
}

bool overhangs_fit(const BeamModel& m, bool overhang_needed) {
  if (m.supports != Supports::pin_and_roller) return true;
  const bool any = m.pin_m > 0 || m.roller_m < m.length_m;
  return (any || !overhang_needed) && overhang_fits(m, 0, m.pin_m) &&
         overhang_fits(m, m.roller_m, m.length_m);
}

bool keeps_rules(const BeamModel& m, VariantTypes types) {
  return points_apart(m) && loads_apart(m) && couples_off_loads(m) &&
         overhangs_fit(m, types == VariantTypes::overhangs) && model_fault(m).message.empty() &&
         !own_kind_problem(m);
}

bool repeats_earlier(const BeamModel& m, const std::vector<BeamModel>& earlier) {
  return std::any_of(earlier.begin(), earlier.end(),
                     [&](const BeamModel& e) { return same_model(m, e); });
}

}  // namespace

std::vector<BeamModel> model_variants(const VariantSet& set, int count) {
  const Recipe& recipe = set.types == VariantTypes::overhangs ? overhang_recipe : general_recipe;
  std::vector<BeamModel> variants;
  for (int k = 1; k <= count && k <= max_variants; ++k) {
    RandomStream stream = variant_stream(set.seed, types_code(set.types), static_cast<uint64_t>(k));
    const Supports kind = draw_support_kind(stream, recipe);
    BeamModel m = draw_candidate(stream, recipe, kind);
    while (!keeps_rules(m, set.types) || repeats_earlier(m, variants))
      m = draw_candidate(stream, recipe, kind);
    variants.push_back(std::move(m));
  }
  return variants;
}

bool same_model(const BeamModel& a, const BeamModel& b) {
  const auto same_force = [](const PointForce& f, const PointForce& g) {
    return f.kn == g.kn && f.x_m == g.x_m;
  };
  const auto same_couple = [](const PointCouple& c, const PointCouple& d) {
    return c.knm == d.knm && c.x_m == d.x_m;
  };
  const auto same_load = [](const LinearLoad& q, const LinearLoad& r) {
    return q.start_m == r.start_m && q.end_m == r.end_m && q.kn_per_m_start == r.kn_per_m_start &&
           q.kn_per_m_end == r.kn_per_m_end;
  };
  const bool supports = a.supports == b.supports &&
                        (a.supports != Supports::pin_and_roller ||
                         (a.pin_m == b.pin_m && a.roller_m == b.roller_m));
  return a.length_m == b.length_m && supports &&
         std::equal(a.forces.begin(), a.forces.end(), b.forces.begin(), b.forces.end(), same_force) &&
         std::equal(a.couples.begin(), a.couples.end(), b.couples.begin(), b.couples.end(), same_couple) &&
         std::equal(a.loads.begin(), a.loads.end(), b.loads.begin(), b.loads.end(), same_load);
}

}  // namespace analysis
