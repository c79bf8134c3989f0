// The verdicts and the choice of the mistake. First every rule is tried on
// every wrong answer. A value the student's own wrong reactions give is
// followed through; every other answer takes the rule with the most support
// over the rest of the set, as a teacher who has seen three values worked
// without the couple calls the fourth the same.
#include "analysis/answer_checker.h"

#include <array>
#include <cmath>

namespace analysis {
namespace {

using Matches = std::array<bool, mistake_count>;

constexpr size_t follows = static_cast<size_t>(Mistake::follows_from_your_reactions);

GivenReactions reactions_given(const std::vector<AskedQuantity>& asked,
                               const std::vector<std::optional<double>>& given) {
  GivenReactions r;
  for (size_t i = 0; i < asked.size(); ++i) {
    if (asked[i].kind == QuantityKind::reaction_a) r.a_kn = given[i];
    if (asked[i].kind == QuantityKind::reaction_b) r.b_kn = given[i];
    if (asked[i].kind == QuantityKind::clamp_moment) r.clamp_knm = given[i];
  }
  return r;
}

bool any_reaction_wrong(const std::vector<AskedQuantity>& asked, const std::vector<AnswerMark>& marks) {
  for (size_t i = 0; i < asked.size(); ++i) {
    const QuantityKind k = asked[i].kind;
    const bool reaction = k == QuantityKind::reaction_a || k == QuantityKind::reaction_b ||
                          k == QuantityKind::clamp_moment;
    if (reaction && marks[i].verdict == Verdict::wrong) return true;
  }
  return false;
}

// The sign rule of M is one mistake of the whole set: at least two M values
// negated and none given with the right sign.
bool moment_rule_shown(const std::vector<AskedQuantity>& asked, const std::vector<AnswerMark>& marks) {
  int negated = 0;
  for (size_t i = 0; i < asked.size(); ++i) {
    if (!is_moment_value(asked[i].kind) || !marks[i].given) continue;
    if (std::fabs(asked[i].right) <= absolute_tolerance) continue;  // no sign to tell
    if (marks[i].verdict == Verdict::right) return false;
    if (within_tolerance(*marks[i].given, -asked[i].right)) ++negated;
  }
  return negated >= 2;
}

Matches matching_mistakes(const CheckedBeam& beam, const std::vector<AskedQuantity>& asked,
                          int index, double given, const GivenReactions& reactions,
                          bool moment_rule, bool reactions_wrong) {
  Matches matches{};
  const double right = asked[static_cast<size_t>(index)].right;
  matches[static_cast<size_t>(Mistake::rounding)] =
      std::fabs(given - right) <= rounding_band * std::fabs(right);
  for (int m = 0; m < mistake_count; ++m) {
    const auto mistake = static_cast<Mistake>(m);
    if (mistake == Mistake::moment_rule && !moment_rule) continue;
    if (mistake == Mistake::follows_from_your_reactions && !reactions_wrong) continue;
    for (const double value : mistaken_values(mistake, beam, asked, index, reactions))
      if (std::isfinite(value) && within_tolerance(given, value)) matches[static_cast<size_t>(m)] = true;
  }
  return matches;
}

Mistake best_supported(const Matches& matches, const std::array<int, mistake_count>& support) {
  Mistake best = Mistake::unknown;
  int most = 0;
  for (int m = 0; m < mistake_count; ++m) {
    if (!matches[static_cast<size_t>(m)] || support[static_cast<size_t>(m)] <= most) continue;
    best = static_cast<Mistake>(m);
    most = support[static_cast<size_t>(m)];
  }
  return best;
}

void mark_given(CheckResult& result, const std::vector<AskedQuantity>& asked,
                const std::vector<std::optional<double>>& given) {
  for (size_t i = 0; i < asked.size(); ++i) {
    AnswerMark& mark = result.marks[i];
    mark.given = given[i];
    if (!mark.given) continue;
    mark.verdict = within_tolerance(*mark.given, asked[i].right) ? Verdict::right : Verdict::wrong;
    if (mark.verdict == Verdict::right) ++result.right;
  }
}

bool has_linear_load(const LoadSet& loads) {
  for (const SpreadLoad& s : loads.spread)
    if (s.kn_per_m_start != s.kn_per_m_end) return true;
  return false;
}

}  // namespace

bool within_tolerance(double given, double exact) {
  const double allowed = std::max(relative_tolerance * std::fabs(exact), absolute_tolerance);
  return std::fabs(given - exact) <= allowed;
}

CheckResult check_answers(const CheckedBeam& beam, const std::vector<AskedQuantity>& asked,
                          const std::vector<std::optional<double>>& given) {
  CheckResult result;
  result.asked = static_cast<int>(asked.size());
  result.marks.resize(asked.size());
  mark_given(result, asked, given);
  const GivenReactions reactions = reactions_given(asked, given);
  const bool moment_rule = moment_rule_shown(asked, result.marks);
  const bool reactions_wrong = any_reaction_wrong(asked, result.marks);
  // A value that the student's own reactions give is followed through, as
  // a marker does; the other mistakes compete for what is left.
  std::vector<Matches> matches(asked.size());
  std::array<int, mistake_count> support{};
  for (size_t i = 0; i < asked.size(); ++i) {
    if (result.marks[i].verdict != Verdict::wrong) continue;
    matches[i] = matching_mistakes(beam, asked, static_cast<int>(i), *result.marks[i].given,
                                   reactions, moment_rule, reactions_wrong);
    if (matches[i][follows]) {
      result.marks[i].mistake = Mistake::follows_from_your_reactions;
      continue;
    }
    for (int m = 0; m < mistake_count; ++m) support[static_cast<size_t>(m)] += matches[i][static_cast<size_t>(m)];
  }
  bool rule_named = false;
  for (size_t i = 0; i < asked.size(); ++i) {
    if (result.marks[i].verdict != Verdict::wrong || result.marks[i].mistake) continue;
    const Mistake mistake = best_supported(matches[i], support);
    result.marks[i].mistake = mistake;
    result.marks[i].repeated = mistake == Mistake::moment_rule && rule_named;
    result.marks[i].at_centroid = mistake == Mistake::resultant_misplaced && has_linear_load(beam.loads);
    result.marks[i].couple_unnamed =
        beam.couples_numbered &&
        (mistake == Mistake::couple_ignored || mistake == Mistake::couple_reversed);
    rule_named |= mistake == Mistake::moment_rule;
  }
  return result;
}

}  // namespace analysis
