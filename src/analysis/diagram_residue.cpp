// The yardsticks of the two diagrams and the residue test on them.
#include "analysis/diagram_residue.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

double load_resultant_magnitude(const BeamProblem& p) {
  const double stretch = static_cast<double>(p.load_end_m) - p.load_start_m;
  // An end before the start counts as zero length, so a reversed load can't shrink the yardstick.
  return std::fabs(static_cast<double>(p.load_kn_per_m)) * std::max(0.0, stretch);
}

}  // namespace

double shear_yardstick_kn(const BeamProblem& p) {
  const double length = p.length_m;
  return std::fabs(static_cast<double>(p.force_kn)) + load_resultant_magnitude(p) +
         std::fabs(static_cast<double>(p.moment_knm)) / length;
}

// With the default problem this gives 20 * 6 + 10 * 4 * 6 + 40 = 400, so moments below 0.04 are
// residue.
double moment_yardstick_knm(const BeamProblem& p) {
  const double length = p.length_m;
  return std::fabs(static_cast<double>(p.force_kn)) * length +
         load_resultant_magnitude(p) * length + std::fabs(static_cast<double>(p.moment_knm));
}

bool is_residue(const float* values, int16_t point_count, double yardstick) {
  double largest = 0.0;
  for (int i = 0; i < point_count; ++i) largest = std::max(largest, std::fabs(double{values[i]}));
  // Strict on purpose of the zero case: without loads both sides are 0, the result is false, and
  // the label rule drops the zeros itself.
  return largest < residue_share * yardstick;
}

}  // namespace analysis
