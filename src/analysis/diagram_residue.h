// Whether a diagram is only rounding residue: a lone force on a support
// leaves values of about 1e-6 where the exact answer is 0, and scaled to
// the full height they would show a large force where there is none.
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"

namespace analysis {

// Below this share of its yardstick a diagram's largest magnitude is residue.
constexpr double residue_share = 1e-4;

// The largest magnitude the problem's loads could give each diagram, each
// load counted whole: |P| + |q| (b - a) + |M0| / L for Q, kN, and
// |P| L + |q| (b - a) L + |M0| for M, kN*m. A load of zero length counts 0.
double shear_yardstick_kn(const BeamProblem& problem);
double moment_yardstick_knm(const BeamProblem& problem);

// True when the largest |values[i]| of the point_count values lies below
// residue_share of the yardstick: the diagram is drawn flat, unlabelled.
bool is_residue(const float* values, int16_t point_count, double yardstick);

}  // namespace analysis
