// Q and M anywhere along the beam from the exact analysis's segment
// polynomials, and the points inside the span where M passes through 0:
// what a drawing of the diagrams needs between the listed sections.
#pragma once

#include <vector>

#include "analysis/exact_beam.h"

namespace analysis {

// The span, m: where the last section stands (the figure reads the beam's
// length from the analysis alone, whatever its kind).
double beam_length(const ExactBeam& beam);

// The segment's Q(x), kN, and M(x), kN*m (sagging positive), at x in its own stretch.
double segment_shear(const Segment& segment, double x);
double segment_moment(const Segment& segment, double x);

// The segment's stretch along the beam, m.
double segment_start(const ExactBeam& beam, const Segment& segment);
double segment_end(const ExactBeam& beam, const Segment& segment);

// The places strictly inside the span where M changes sign without a jump
// (a couple's jump across 0 is no such point), by x, each once.
std::vector<double> moment_zero_points(const ExactBeam& beam);

}  // namespace analysis
