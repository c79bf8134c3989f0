// The grid the diagrams are computed on: N intervals, N + 1 points, one
// pixel per interval on the screen.
#pragma once

#include <cstdint>

#include "analysis/beam_problem.h"

namespace analysis {

constexpr int16_t max_grid_intervals = 640;
constexpr int grid_capacity = max_grid_intervals + 1;  // points of the largest grid

// x of grid index k = 0..N (point k + 1), worked in extended precision and
// rounded to 32 bits as the diagrams store it.
float grid_x(int index, const BeamProblem& problem, int16_t grid_intervals);

// The same in a given real type of that precision (see xreal.h).
template <class Real>
float grid_x_in(int index, const BeamProblem& problem, int16_t grid_intervals) {
  return static_cast<float>((Real(index) * problem.length_m) / grid_intervals);
}

}  // namespace analysis
