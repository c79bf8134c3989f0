// The sentences of the worked solution in one language; "{}" marks where a
// number goes, in order (see fill in exact_text.h).
#pragma once

#include <string_view>

#include "analysis/exact_text.h"

namespace analysis {

struct WorkedPhrases {
  std::string_view title, not_solved;
  std::string_view simply_supported_beam;  // L, L
  std::string_view cantilever_beam;        // L, L
  std::string_view loads, no_loads;
  std::string_view force;                   // P, xP
  std::string_view distributed_load;        // q, a, b
  std::string_view empty_distributed_load;  // q, a, b: a = b
  std::string_view couple;                  // M0, xM
  std::string_view signs;
  std::string_view supports_heading, clamp_heading;
  std::string_view resultant, resultant_place;  // q, b, a, q (b - a); a, b, (a + b) / 2
  std::string_view moments_about_a, forces_sum, check_about_b;
  std::string_view kn, knm;  // units after a result
  std::string_view upward, downward, counter_clockwise, clockwise;
  std::string_view sections_heading;
  std::string_view segment, under_load;  // number, start, end
  std::string_view values_at;            // x, Q, M
  std::string_view shear_zero;           // x, M
  std::string_view extremes_heading;
  std::string_view largest_shear, largest_moment;  // value, place
  std::string_view at, just_left_of, just_right_of;  // x
  std::string_view stationary, no_stationary;      // x, M
};

// Called by the worked solution's writer.
const WorkedPhrases& worked_phrases(Language language);

}  // namespace analysis
