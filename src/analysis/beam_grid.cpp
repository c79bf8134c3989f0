// The grid's abscissae, written once for the diagrams and every report.
#include "analysis/beam_grid.h"

namespace analysis {

float grid_x(int index, const BeamProblem& problem, int16_t grid_intervals) {
  return static_cast<float>((static_cast<long double>(index) * problem.length_m) /
                            grid_intervals);
}

}  // namespace analysis
