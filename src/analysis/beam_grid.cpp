// The grid's abscissae, written once for the diagrams and every report.
#include "analysis/beam_grid.h"

#include "analysis/xreal.h"

namespace analysis {

float grid_x(int index, const BeamProblem& problem, int16_t grid_intervals) {
  return grid_x_in<xreal>(index, problem, grid_intervals);
}

}  // namespace analysis
