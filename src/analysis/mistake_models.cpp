// Each mistake's rule. Those that misread the loads build the load set the
// student worked with and solve it; the others change one value.
#include "analysis/mistake_models.h"

#include <array>
#include <cmath>

#include "analysis/load_statics.h"

namespace analysis {
namespace {

constexpr double units_factor = 1000.0;  // N and N*m typed for kN and kN*m

constexpr std::array<std::string_view, mistake_count> codes = {
    "rounding",          "moment_rule",          "sign",
    "other_side",        "reactions_swapped",    "couple_ignored",
    "couple_reversed",   "resultant_misplaced",  "load_not_multiplied",
    "clamp_moment_missing", "follows_from_your_reactions", "units",
    "unknown"};

// A student's version of the problem: the loads and reactions they work with.
struct Reading {
  LoadSet loads;
  SupportReactions reactions;
};

Reading solved(LoadSet loads) {
  const SupportReactions r = solve_load_set(loads);
  return {std::move(loads), r};
}

// Each distributed load as its resultant at its start (at_end false) or end.
LoadSet resultant_at_end(LoadSet loads, bool at_end) {
  for (const SpreadLoad& s : loads.spread)
    loads.forces.push_back({s.kn_per_m * (s.end_m - s.start_m), at_end ? s.end_m : s.start_m});
  loads.spread.clear();
  return loads;
}

// q (kN/m) taken as the whole load (kN): spread thinner over the same stretch.
LoadSet load_as_force(LoadSet loads) {
  for (SpreadLoad& s : loads.spread) s.kn_per_m /= s.end_m - s.start_m;
  return loads;
}

LoadSet couples_scaled(LoadSet loads, double factor) {
  for (PointCouple& c : loads.couples) c.knm *= factor;
  return loads;
}

SupportReactions student_reactions(const CheckedBeam& beam, const GivenReactions& given) {
  SupportReactions r = beam.reactions;
  r.a_kn = given.a_kn.value_or(r.a_kn);
  r.b_kn = given.b_kn.value_or(r.b_kn);
  r.clamp_knm = given.clamp_knm.value_or(r.clamp_knm);
  return r;
}

// The readings a mistake stands for; empty for the rules that change one value.
std::vector<Reading> readings(Mistake mistake, const CheckedBeam& beam, const GivenReactions& given) {
  const LoadSet& loads = beam.loads;
  switch (mistake) {
    case Mistake::couple_ignored:
      return loads.couples.empty() ? std::vector<Reading>{} : std::vector{solved(couples_scaled(loads, 0.0))};
    case Mistake::couple_reversed:
      return loads.couples.empty() ? std::vector<Reading>{} : std::vector{solved(couples_scaled(loads, -1.0))};
    case Mistake::resultant_misplaced:
      if (loads.spread.empty()) return {};
      return {solved(resultant_at_end(loads, false)), solved(resultant_at_end(loads, true))};
    case Mistake::load_not_multiplied:
      return loads.spread.empty() ? std::vector<Reading>{} : std::vector{solved(load_as_force(loads))};
    case Mistake::clamp_moment_missing: {
      if (!loads.cantilever) return {};
      SupportReactions r = beam.reactions;
      r.clamp_knm = 0.0;
      return {{loads, r}};
    }
    case Mistake::follows_from_your_reactions:
      return {{loads, student_reactions(beam, given)}};
    default:
      return {};
  }
}

void add_sides(std::vector<double>& values, const Reading& r, const AskedQuantity& q, bool shear) {
  const auto at = [&](Side side) {
    return shear ? shear_at(r.loads, r.reactions, q.x_m, side)
                 : moment_at(r.loads, r.reactions, q.x_m, side);
  };
  if (q.side != Side::both) {
    values.push_back(at(q.side));
    return;
  }
  // One value where the exact beam has none jumping: the student's reading
  // may put a jump there, and either side is what they would write.
  values.push_back(at(Side::left));
  values.push_back(at(Side::right));
}

// The quantity as the reading gives it.
void add_reading_values(std::vector<double>& values, const Reading& r, const AskedQuantity& q) {
  switch (q.kind) {
    case QuantityKind::reaction_a:
      values.push_back(r.reactions.a_kn);
      return;
    case QuantityKind::reaction_b:
      values.push_back(r.reactions.b_kn);
      return;
    case QuantityKind::clamp_moment:
      values.push_back(r.reactions.clamp_knm);
      return;
    case QuantityKind::shear:
    case QuantityKind::moment:
      add_sides(values, r, q, q.kind == QuantityKind::shear);
      return;
    case QuantityKind::vertex_place:
    case QuantityKind::vertex_moment: {
      const std::vector<MomentVertex> vertices = moment_vertices(r.loads, r.reactions);
      if (static_cast<size_t>(q.vertex) >= vertices.size()) return;
      const MomentVertex& v = vertices[static_cast<size_t>(q.vertex)];
      values.push_back(q.kind == QuantityKind::vertex_place ? v.x_m : v.moment_knm);
      return;
    }
    case QuantityKind::max_shear:
    case QuantityKind::max_moment: {
      const LargestValues most = largest_values(r.loads, r.reactions);
      values.push_back(q.kind == QuantityKind::max_shear ? most.shear_kn : most.moment_knm);
      return;
    }
  }
}

bool is_reaction(QuantityKind kind) {
  return kind == QuantityKind::reaction_a || kind == QuantityKind::reaction_b ||
         kind == QuantityKind::clamp_moment;
}

// The rules that change one value by itself.
std::vector<double> single_value(Mistake mistake, const std::vector<AskedQuantity>& asked,
                                 const AskedQuantity& q) {
  switch (mistake) {
    case Mistake::rounding:
      return {};  // a band, not a value: the checker tests it
    case Mistake::moment_rule:
      if (!is_moment_value(q.kind)) return {};
      return {-q.right};
    case Mistake::sign:
      return {-q.right};
    case Mistake::other_side:
      if (q.partner < 0) return {};
      return {asked[static_cast<size_t>(q.partner)].right};
    case Mistake::reactions_swapped: {
      const char* other = q.kind == QuantityKind::reaction_a   ? "R_B"
                          : q.kind == QuantityKind::reaction_b ? "R_A"
                                                               : nullptr;
      const int at = other ? find_quantity(asked, other) : -1;
      if (at < 0) return {};
      return {asked[static_cast<size_t>(at)].right};
    }
    case Mistake::units:
      return {units_factor * q.right};
    default:
      return {};
  }
}

}  // namespace

std::string_view mistake_code(Mistake mistake) { return codes[static_cast<size_t>(mistake)]; }

std::optional<Mistake> mistake_of_code(std::string_view code) {
  for (int i = 0; i < mistake_count; ++i)
    if (codes[static_cast<size_t>(i)] == code) return static_cast<Mistake>(i);
  return std::nullopt;
}

std::vector<double> mistaken_values(Mistake mistake, const CheckedBeam& beam,
                                    const std::vector<AskedQuantity>& asked, int index,
                                    const GivenReactions& given) {
  const AskedQuantity& q = asked.at(static_cast<size_t>(index));
  if (mistake == Mistake::follows_from_your_reactions && is_reaction(q.kind)) return {};
  if (mistake == Mistake::clamp_moment_missing && q.kind == QuantityKind::clamp_moment)
    return {0.0};
  std::vector<double> values = single_value(mistake, asked, q);
  for (const Reading& r : readings(mistake, beam, given)) add_reading_values(values, r, q);
  return values;
}

}  // namespace analysis
