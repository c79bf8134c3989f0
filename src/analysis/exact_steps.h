// The steps of the exact analysis shared by its files: Q and M at a cut, the
// sections and segments, the extremes. Only exact_*.cpp include this.
#pragma once

#include <vector>

#include "analysis/exact_beam.h"
#include "analysis/load_effects.h"

namespace analysis {

struct Forces {
  double shear = 0.0, moment = 0.0;
};

// Q and M at x from the actions left of the cut, given by their effects
// (effect_of of each, in the actions' order: worked out once per beam, as a
// beam of many loads asks for them at every section); with_point_at_x
// counts the point actions at x itself (the value just right of x).
Forces forces_at(const std::vector<ActionEffect>& effects, double x, bool with_point_at_x);

// The sections, segments, their values and the stationary points of a beam
// whose reactions and actions are set (exact_sections.cpp).
void build_sections(ExactBeam& beam);

// The largest |Q| and |M| with every place they occur, and the jumps of Q
// through 0 (exact_extremes.cpp).
void find_extremes(ExactBeam& beam);

void add_reason(Section& s, SectionReason reason);

}  // namespace analysis
