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

// Which of a load set's entries a misreading touches: all of them (-1) or
// the one with that index, as a student may slip on one load of several.
constexpr int every_entry = -1;

bool touched(int entry, size_t index) { return entry == every_entry || entry == static_cast<int>(index); }

// Where a student puts a distributed load's resultant instead of its centroid.
enum class Misplaced { start, middle, end };

bool is_uniform(const SpreadLoad& s) { return s.kn_per_m_start == s.kn_per_m_end; }

// The touched distributed loads as their resultants at the given place; a
// uniform load's middle is its centroid, so it is not misplaced there.
LoadSet resultant_moved(LoadSet loads, Misplaced place, int entry) {
  std::vector<SpreadLoad> kept;
  for (size_t i = 0; i < loads.spread.size(); ++i) {
    const SpreadLoad& s = loads.spread[i];
    if (!touched(entry, i) || (place == Misplaced::middle && is_uniform(s))) {
      kept.push_back(s);
      continue;
    }
    const double x = place == Misplaced::start ? s.start_m
                     : place == Misplaced::end ? s.end_m
                                               : (s.start_m + s.end_m) / 2;
    loads.forces.push_back({(s.kn_per_m_start + s.kn_per_m_end) / 2 * (s.end_m - s.start_m), x});
  }
  loads.spread = kept;
  return loads;
}

// q (kN/m) taken as the whole load (kN): spread thinner over the same stretch.
LoadSet load_as_force(LoadSet loads, int entry) {
  for (size_t i = 0; i < loads.spread.size(); ++i) {
    if (!touched(entry, i)) continue;
    SpreadLoad& s = loads.spread[i];
    s.kn_per_m_start /= s.end_m - s.start_m;
    s.kn_per_m_end /= s.end_m - s.start_m;
  }
  return loads;
}

LoadSet couples_scaled(LoadSet loads, double factor, int entry) {
  for (size_t i = 0; i < loads.couples.size(); ++i)
    if (touched(entry, i)) loads.couples[i].knm *= factor;
  return loads;
}

// The entries a misreading is tried on: all at once first, then each by
// itself where there are several.
std::vector<int> entries(size_t count) {
  std::vector<int> out;
  if (count == 0) return out;
  out.push_back(every_entry);
  for (size_t i = 0; count > 1 && i < count; ++i) out.push_back(static_cast<int>(i));
  return out;
}

bool any_linear(const LoadSet& loads) {
  for (const SpreadLoad& s : loads.spread)
    if (!is_uniform(s)) return true;
  return false;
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
  std::vector<Reading> out;
  switch (mistake) {
    case Mistake::couple_ignored:
    case Mistake::couple_reversed:
      for (const int entry : entries(loads.couples.size()))
        out.push_back(solved(couples_scaled(loads, mistake == Mistake::couple_ignored ? 0.0 : -1.0, entry)));
      return out;
    case Mistake::resultant_misplaced:
      for (const int entry : entries(loads.spread.size())) {
        out.push_back(solved(resultant_moved(loads, Misplaced::start, entry)));
        out.push_back(solved(resultant_moved(loads, Misplaced::end, entry)));
        if (any_linear(loads)) out.push_back(solved(resultant_moved(loads, Misplaced::middle, entry)));
      }
      return out;
    case Mistake::load_not_multiplied:
      for (const int entry : entries(loads.spread.size()))
        out.push_back(solved(load_as_force(loads, entry)));
      return out;
    case Mistake::clamp_moment_missing: {
      // Cut from the left, only a clamp at the left enters M; the one at the
      // right is dropped from M below (clamp_right_missing).
      if (loads.supports != Supports::clamp_left) return {};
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

// A clamp at the right is where a student cuts from: every M there is
// taken from the right, the clamp's moment (counter-clockwise, right of the
// cut) counting as +M_A; dropping it takes M_A off each value.
std::vector<double> clamp_right_missing(const CheckedBeam& beam, const AskedQuantity& q) {
  if (beam.loads.supports != Supports::clamp_right) return {};
  if (q.kind == QuantityKind::clamp_moment) return {0.0};
  if (!is_moment_value(q.kind)) return {};
  return {q.right - beam.reactions.clamp_knm};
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
  if (mistake == Mistake::clamp_moment_missing && beam.loads.supports == Supports::clamp_right)
    return clamp_right_missing(beam, q);
  if (mistake == Mistake::clamp_moment_missing && q.kind == QuantityKind::clamp_moment)
    return {0.0};
  std::vector<double> values = single_value(mistake, asked, q);
  for (const Reading& r : readings(mistake, beam, given)) add_reading_values(values, r, q);
  return values;
}

}  // namespace analysis
