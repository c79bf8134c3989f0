// Internal forces of the beam on a grid of N + 1 points: grid indices of the
// load points, the right support's reaction, shear and moment arrays, and the
// points of each diagram whose values get a label.
#pragma once

#include <cstdint>

#include "analysis/beam_grid.h"
#include "analysis/beam_problem.h"

namespace analysis {

constexpr int max_special_points = 7;

// Grid index k = trunc((N / L) * c) of each load's point, saturated to 16 bits.
struct GridIndices {
  int16_t force = 0;       // kP
  int16_t moment = 0;      // kM
  int16_t load_start = 0;  // ka
  int16_t load_end = 0;    // kb
};

// Grid indices of one diagram's special points, in list order.
struct SpecialPoints {
  int16_t index[max_special_points] = {};
  int16_t count = 0;
};

struct ForceDiagrams {
  float reaction = 0.0f;             // R at x = L, upward; 0 for a cantilever
  float shear[grid_capacity] = {};   // Q_i, i = 1..N+1 in slots 0..N
  float moment[grid_capacity] = {};  // M_i, positive when the upper fibres are in tension
  SpecialPoints shear_points;        // 0, N, ka, kb, kM, kP, kP + 1 for the loads present
  SpecialPoints moment_points;       // the same, ending with kM + 1 instead of kP + 1
};

// Called by the scene (load symbols) and the analysis.
GridIndices load_grid_indices(const BeamProblem& problem, int16_t grid_intervals);

// Fills every member of `diagrams`; all zero when N lies outside 1 ... 640.
void compute_force_diagrams(const BeamProblem& problem, int16_t grid_intervals,
                            const GridIndices& indices, ForceDiagrams& diagrams);

// The same two with the extended-precision expressions in the given real
// type, long double or ExtendedReal (the plain ones use xreal): a test
// holds the emulation to the native type on many problems.
template <class Real>
GridIndices load_grid_indices_in(const BeamProblem& problem, int16_t grid_intervals);
template <class Real>
void compute_force_diagrams_in(const BeamProblem& problem, int16_t grid_intervals,
                               const GridIndices& indices, ForceDiagrams& diagrams);

}  // namespace analysis
