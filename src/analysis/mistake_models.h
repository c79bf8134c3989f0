// The usual mistakes of a student finding Q and M, each a small rule that
// produces the wrong answers it leads to from the problem itself; a wrong
// value is then matched against them (answer_checker). Rules that misread
// the loads re-solve the problem as the student would (load_statics).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"

namespace analysis {

// In the order ties between equally well supported mistakes are settled.
enum class Mistake {
  rounding,                    // within 2 % of the right value, outside the tolerance
  moment_rule,                 // every M with the opposite sign rule
  sign,                        // the value with the wrong sign
  other_side,                  // the value on the other side of the jump
  reactions_swapped,           // R_A and R_B exchanged
  couple_ignored,              // solved without the couples, or without one of them
  couple_reversed,             // the couples (or one) turned the other way
  resultant_misplaced,         // a distributed load's resultant at its start or end,
                               // or a linear one's at its middle
  load_not_multiplied,         // q taken as a force instead of q (b - a), one load or all
  clamp_moment_missing,        // M without the clamp's moment
  follows_from_your_reactions, // right from the student's own wrong reactions
  units,                       // 1000 times the value
  unknown                      // none of these
};

constexpr int mistake_count = static_cast<int>(Mistake::unknown) + 1;

// "rounding", "moment_rule", ...: the stable codes every output uses.
std::string_view mistake_code(Mistake mistake);
// The mistake with that code, if any.
std::optional<Mistake> mistake_of_code(std::string_view code);

// The reactions a student gave, where given.
struct GivenReactions {
  std::optional<double> a_kn, b_kn, clamp_knm;
};

// The values the mistake gives for quantity `index` of `asked`; none when
// it does not touch that quantity. For follows_from_your_reactions the
// student's reactions stand in for the solved ones; moment_rule gives each
// M value negated (whether the whole set shows it is the checker's call).
std::vector<double> mistaken_values(Mistake mistake, const CheckedBeam& beam,
                                    const std::vector<AskedQuantity>& asked, int index,
                                    const GivenReactions& given);

}  // namespace analysis
