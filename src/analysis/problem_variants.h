// Numbered problem variants for a class: from a seed and the beam types
// wanted, variant k = 1, 2, ... is one problem a teacher would set, the same
// on every machine and whatever the size of the set.
//
// Every variant keeps these rules: length 2 ... 10 m in steps of 0.5 m;
// P, q and M0 whole multiples of 5 (kN, kN/m, kN*m) in -50 ... 50, at most
// one of them 0; every point on a 0.5 m grid on the beam, the distributed
// load at least 1 m long. So that each load counts and each symbol can be
// read: no force on a support or the clamp, no couple on the clamp, and
// the force and the couple on different points. No two variants of a set
// are the same problem.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/beam_problem.h"

namespace analysis {

// Which beam types a set holds: the program's own kinds (the first three,
// drawn here) or beams of the general model (model_variants.h).
enum class VariantTypes { cantilevers, simply_supported_beams, mixed, overhangs, general };

// True for the types the program's screen can show.
bool screen_kinds(VariantTypes types);

// The number each type mixes into its variants' streams (variant_random.h).
uint64_t types_code(VariantTypes types);

struct VariantSet {
  uint64_t seed = 0;
  VariantTypes types = VariantTypes::mixed;
};

constexpr int max_variants = 500;  // the largest set, and the largest variant number

// Variants 1 ... count of a set of the program's own kinds (count 0 ...
// max_variants), in order.
// Variant k draws from its own stream (seed, types, k) until a problem keeps
// the rules and differs from variants 1 ... k - 1.
std::vector<BeamProblem> problem_variants(const VariantSet& set, int count);

// True when both are the same problem: a load of 0 makes its points no part
// of it.
bool same_problem(const BeamProblem& a, const BeamProblem& b);

}  // namespace analysis
