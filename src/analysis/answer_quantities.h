// What a student is asked for a problem, each quantity under a stable name:
// R_A, R_B, M_A; Q(5-), Q(5+), Q(2), M(3.667) at every section (both sides
// where they differ); x0, M(x0), x0_2, M(x0_2) for the vertices of M; Qmax,
// Mmax. Answer files, the class table and the check screen all use them.
#pragma once

#include <string>
#include <vector>

#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"

namespace analysis {

enum class QuantityKind {
  reaction_a,     // kN, upward
  reaction_b,     // kN, upward; two supports only
  clamp_moment,   // kN*m, counter-clockwise; a cantilever only
  shear,          // kN at x_m, side
  moment,         // kN*m at x_m, side
  vertex_place,   // m: vertex number `vertex`
  vertex_moment,  // kN*m there
  max_shear,      // kN, magnitude
  max_moment      // kN*m, magnitude
};

struct AskedQuantity {
  std::string name;
  QuantityKind kind = QuantityKind::reaction_a;
  double right = 0.0;  // the exact value
  double x_m = 0.0;    // shear, moment: the section
  Side side = Side::both;
  int vertex = 0;      // vertex_place, vertex_moment: from 0, by x
  int partner = -1;    // a side's other side at a jump, an index into the list; -1 none
};

// In the order a solution finds them: the reactions, then section by
// section Q and M, the vertices, the largest magnitudes.
std::vector<AskedQuantity> asked_quantities(const CheckedBeam& beam);

// True for the values the sign rule of M applies to (M at a section or a vertex).
bool is_moment_value(QuantityKind kind);

// The index of `name` in the list, or -1.
int find_quantity(const std::vector<AskedQuantity>& asked, const std::string& name);

}  // namespace analysis
