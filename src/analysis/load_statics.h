// Statics of a load set as a student works it by hand: the reactions from
// the equilibrium equations, then Q and M at a cut from the forces left of
// it. The answer checker solves each mistaken reading of a problem with it;
// the right answers come from the exact analysis, not from here.
#pragma once

#include <vector>

#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"

namespace analysis {

// Two supports: ΣM about the pin gives R_B, ΣY gives R_A. A clamp (at
// either end): ΣY gives its force, ΣM about the clamp its moment.
SupportReactions solve_load_set(const LoadSet& loads);

// Q and M at x just left (Side::left) or just right (Side::right, also for
// Side::both) of the point loads there, with the given reactions.
double shear_at(const LoadSet& loads, const SupportReactions& reactions, double x, Side side);
double moment_at(const LoadSet& loads, const SupportReactions& reactions, double x, Side side);

// Where Q = 0 under a distributed load (twice, at most, under a linear one),
// by x, with M there.
std::vector<MomentVertex> moment_vertices(const LoadSet& loads, const SupportReactions& reactions);

struct LargestValues {
  double shear_kn = 0.0;  // magnitudes
  double moment_knm = 0.0;
};

// The largest |Q| and |M| over both sides of every load point and the vertices.
LargestValues largest_values(const LoadSet& loads, const SupportReactions& reactions);

}  // namespace analysis
