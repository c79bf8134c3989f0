// Numbered variants of beams the program's screen cannot show, drawn as
// the general model, for the set types `overhangs` and `general`:
//
//   overhangs  a pin and a roller with an overhang on one side or both, two
//              or three loads (forces, uniform loads, couples);
//   general    a pin and a roller anywhere or a clamp at either end, two to
//              four actions of any kind, a triangular load among them.
//
// The rules of the program's own variants carry over: length 4 ... 10 m in
// steps of 0.5 m; every value a whole multiple of 5 in -50 ... 50 and none 0
// (a triangle's peak so); every point on a 0.5 m grid on the beam. So that
// each load counts and each symbol can be read: the supports at least 2 m
// apart, an overhang at least 1 m long and no longer than the span between
// the supports, and every overhang loaded; a distributed load at least 1 m
// long and none over another; the supports, the forces and the couples at
// least 1 m apart, so no force or couple on a support or the clamp; no
// couple under a distributed load. Within a beam the forces, the couples and the
// distributed loads are each numbered by x. No two variants of a set are
// the same problem, and none is of the program's own kind.
#pragma once

#include <vector>

#include "analysis/beam_model.h"
#include "analysis/problem_variants.h"

namespace analysis {

// Variants 1 ... count of a set whose types are not the program's own
// kinds (screen_kinds false), in order; as problem_variants, variant k
// draws from its own stream until it keeps the rules and differs from
// variants 1 ... k - 1.
std::vector<BeamModel> model_variants(const VariantSet& set, int count);

// True when both are the same beam with the same loads in the same order.
bool same_model(const BeamModel& a, const BeamModel& b);

}  // namespace analysis
