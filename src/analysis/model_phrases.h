// The sentences that describe a beam of the general model (supports
// anywhere, many loads, linearly varying loads) in one language; "{}" marks
// where a number goes, in order (fill in exact_text.h). The program's own
// problem keeps the phrases of worked_phrases.h.
#pragma once

#include <string_view>

#include "analysis/exact_text.h"

namespace analysis {

struct ModelPhrases {
  std::string_view pin_and_roller;  // L, pin, roller
  std::string_view overhang_left, overhang_right;  // its length
  std::string_view clamp_left, clamp_right;  // L, L
  std::string_view force;           // n, P, x
  std::string_view uniform_load;    // n, q, a, b
  std::string_view linear_load;     // n, qa, a, qb, b
  std::string_view couple;          // n, M, x
  std::string_view unknowns_supports, unknowns_clamp;  // pin, roller; clamp
  std::string_view horizontal;
  std::string_view resultants;
  std::string_view rectangle;        // n, q, b, a, F, a, b, c
  std::string_view triangle;         // n, q, b, a, F
  std::string_view triangle_place;   // "b - (b - a)/3", c
  std::string_view moments_about_pin, moments_about_clamp;  // x
  std::string_view forces_sum;
  std::string_view check_about;     // x
  std::string_view shear_zero_linear;     // x0 (from Q(x) = c0 + c1 x)
  std::string_view shear_zero_quadratic;  // x0 (the root inside the segment)
  std::string_view moment_at;             // x0, M
  std::string_view pure_bending;          // M
  std::string_view against;  // a reaction against its assumed direction: R, |R| with its unit
};

// Called by the general beam's worked solution and its words.
const ModelPhrases& model_phrases(Language language);

}  // namespace analysis
