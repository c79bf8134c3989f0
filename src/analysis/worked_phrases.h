// The sentences of the worked solution in one language; "{}" marks where a
// number goes, in order (see fill in exact_text.h). Tables are written with
// designated initialisers, so a phrase given out of its place does not
// compile.
#pragma once

#include <string_view>

#include "analysis/exact_text.h"

namespace analysis {

struct WorkedPhrases {
  std::string_view title, not_solved;
  std::string_view simply_supported_beam;  // L, L
  std::string_view cantilever_beam;        // L, L
  std::string_view loads, no_loads;
  std::string_view no_loads_answer;  // the whole solution of a beam without loads
  std::string_view force;                   // P, xP
  std::string_view distributed_load;        // q, a, b
  std::string_view empty_distributed_load;  // q, a, b: a = b
  std::string_view couple;                  // M0, xM
  std::string_view signs;
  // 1. The free body and the equilibrium equations.
  std::string_view supports_heading, clamp_heading;
  std::string_view free_body_supports, free_body_clamp;
  std::string_view horizontal;  // ΣX = 0 gives H_A = 0
  std::string_view resultant, resultant_place;  // q, b, a, q (b - a); a, b, (a + b) / 2
  std::string_view moments_about_a, forces_sum, check_about_b;
  std::string_view answer;    // the reactions, joined
  std::string_view and_then;  // between two reactions of the answer
  std::string_view kn, knm, m;  // units after a result
  std::string_view upward, downward, counter_clockwise, clockwise;
  // 2. The segments.
  std::string_view sections_heading;
  std::string_view segment, under_load;  // number, start, end
  std::string_view values_at;            // x, Q, M
  std::string_view pure_bending;         // M
  std::string_view root_equation;        // Q(x0) = 0 solved: the equation, x0 = ...
  std::string_view root_moment;          // M(x0) substituted, = or ≈, M
  std::string_view vertex_at;            // x, M: Q = 0 at an end of the segment
  std::string_view kink;                 // x, Q left, Q right, M
  // 3. The extremes.
  std::string_view extremes_heading;
  std::string_view largest_shear, largest_moment;  // |value|, the places
  std::string_view shear_place, moment_place;      // value, place
  std::string_view at, just_left_of, just_right_of;  // x
  std::string_view vertex, kink_extreme;             // M, place
  std::string_view pure_bending_extreme;             // start, end, M
  std::string_view moment_zero;                      // x
  std::string_view no_extremum;
  // 4. The checks of the diagrams.
  std::string_view checks_heading;
  std::string_view check_force;   // P, x, Q left, Q right
  std::string_view check_couple;  // M0, x, M left, M right, jump
  std::string_view check_load;    // a, b, the change of Q, q, the bulge's way
  std::string_view bulge_down, bulge_up;
  std::string_view check_slope;  // segment, dM/dx, x, value
  std::string_view check_sum;    // the jumps' sum
};

// Called by the worked solution's writer and the cards.
const WorkedPhrases& worked_phrases(Language language);

}  // namespace analysis
