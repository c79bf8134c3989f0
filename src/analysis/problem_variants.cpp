// The variant generator: each candidate drawn from the variant's own
// stream in a fixed order (beam type where the set is mixed, length, the
// three loads, then their points), redrawn whole until it keeps the rules.
// Lengths and points are drawn as whole half metres, so every real is exact.
#include "analysis/problem_variants.h"

#include "analysis/problem_check.h"
#include "analysis/variant_random.h"

namespace analysis {
namespace {

// Turns a seed, a beam type choice and a count into a list of distinct problems. problem_variants
// opens one random stream per number, draw_candidate spends it on a whole problem, and keeps_rules
// and repeats_earlier decide whether that problem stays. The sequence of draws is part of the
// result: adding, dropping or reordering one changes the problems a seed gives.
constexpr float half_metre = 0.5f;
constexpr int32_t shortest_halves = 4;    // 2 m
constexpr int32_t longest_halves = 20;    // 10 m
constexpr int32_t shortest_load_halves = 2;  // 1 m
constexpr int32_t load_step = 5;          // kN, kN/m, kN*m
constexpr int32_t largest_load_steps = 10;  // 50

// Draws one of 21 step counts, -10 ... 10, and scales it: a draw of 3 gives -7 steps, so -35. A 0
// can come out; keeps_rules limits how many.
int16_t draw_load(RandomStream& s) {
  const int32_t steps = random_below(s, 2 * largest_load_steps + 1) - largest_load_steps;
  return static_cast<int16_t>(steps * load_step);
}

// Halves are exact in binary, so the == comparisons of points further down are reliable.
float halves_to_metres(int32_t halves) { return static_cast<float>(halves) * half_metre; }

// A set of a single beam type uses no draw for the type. Points are drawn even for a load of 0, so
// the steps don't depend on the values drawn.
BeamProblem draw_candidate(RandomStream& s, VariantTypes types) {
  BeamProblem p;
  p.beam_type = types == VariantTypes::cantilevers         ? cantilever
                : types == VariantTypes::simply_supported_beams ? simply_supported
                : static_cast<int16_t>(cantilever + random_below(s, 2));
  const int32_t length = shortest_halves + random_below(s, longest_halves - shortest_halves + 1);
  p.length_m = halves_to_metres(length);
  p.force_kn = draw_load(s);
  p.load_kn_per_m = draw_load(s);
  p.moment_knm = draw_load(s);
  p.force_x_m = halves_to_metres(random_below(s, length + 1));
  // The start leaves room for the shortest load and the end stays on the beam: with length 4 (2 m)
  // the start is 0 ... 2, and a start of 1 gives an end of 3 or 4.
  const int32_t start = random_below(s, length - shortest_load_halves + 1);
  const int32_t end = start + shortest_load_halves +
                      random_below(s, length - start - shortest_load_halves + 1);
  p.load_start_m = halves_to_metres(start);
  p.load_end_m = halves_to_metres(end);
  p.moment_x_m = halves_to_metres(random_below(s, length + 1));
  return p;
}

// The free end of a cantilever is no support, so a force may stand there.
bool on_support(const BeamProblem& p, float x_m) {
  return x_m == 0.0f || (p.beam_type == simply_supported && x_m == p.length_m);
}

bool keeps_rules(const BeamProblem& p) {
  const int zeros = (p.force_kn == 0) + (p.load_kn_per_m == 0) + (p.moment_knm == 0);
  if (zeros > 1) return false;
  if (p.force_kn != 0 && on_support(p, p.force_x_m)) return false;
  // Only the clamp bars a couple; on a simply supported beam it may stand over either support.
  if (p.moment_knm != 0 && p.beam_type == cantilever && p.moment_x_m == 0.0f) return false;
  if (p.force_kn != 0 && p.moment_knm != 0 && p.force_x_m == p.moment_x_m) return false;
  // One interval is enough to pass the grid rule, which says nothing about the problem itself.
  return check_problem(p, 1) == ProblemRule::none;
}

bool repeats_earlier(const BeamProblem& p, const std::vector<BeamProblem>& earlier) {
  for (const BeamProblem& e : earlier) {
    if (same_problem(p, e)) return true;
  }
  return false;
}

}  // namespace

bool screen_kinds(VariantTypes types) {
  return types != VariantTypes::overhangs && types != VariantTypes::general;
}

// These numbers feed variant_stream, so changing one changes the variants of that type for a given
// seed.
uint64_t types_code(VariantTypes types) {
  switch (types) {
    case VariantTypes::cantilevers: return 1;
    case VariantTypes::simply_supported_beams: return 2;
    case VariantTypes::mixed: return 3;
    case VariantTypes::overhangs: return 4;
    case VariantTypes::general: return 5;
  }
  return 3;
}

// A larger count only extends the list, since variant k depends on the seed, the types and the
// variants before it. A count of 0 or less gives an empty list, and one above max_variants is cut
// to it.
std::vector<BeamProblem> problem_variants(const VariantSet& set, int count) {
  std::vector<BeamProblem> variants;
  for (int k = 1; k <= count && k <= max_variants; ++k) {
    RandomStream stream = variant_stream(set.seed, types_code(set.types), static_cast<uint64_t>(k));
    // Redraws go on along the same stream; reopening it would give the same rejected candidate
    // forever.
    BeamProblem p = draw_candidate(stream, set.types);
    while (!keeps_rules(p) || repeats_earlier(p, variants)) p = draw_candidate(stream, set.types);
    variants.push_back(p);
  }
  return variants;
}

// Two problems with P = 0 at 1 m and at 3 m are the same if the rest agrees.
bool same_problem(const BeamProblem& a, const BeamProblem& b) {
  const bool force = a.force_kn == b.force_kn && (a.force_kn == 0 || a.force_x_m == b.force_x_m);
  const bool load = a.load_kn_per_m == b.load_kn_per_m &&
                    (a.load_kn_per_m == 0 ||
                     (a.load_start_m == b.load_start_m && a.load_end_m == b.load_end_m));
  const bool couple =
      a.moment_knm == b.moment_knm && (a.moment_knm == 0 || a.moment_x_m == b.moment_x_m);
  return a.beam_type == b.beam_type && a.length_m == b.length_m && force && load && couple;
}

}  // namespace analysis
