// Internal forces of the beam on a grid of N + 1 points: grid indices of the
// load points, the right support's reaction, shear and moment arrays, and the
// points whose values the diagrams label.
#pragma once

#include <cstdint>

#include "analysis/beam_grid.h"
#include "analysis/beam_problem.h"

namespace analysis {

constexpr int max_special_points = 7;

struct ForceDiagrams {
  int16_t force_index = 0;       // kP
  int16_t moment_index = 0;      // kM
  int16_t load_start_index = 0;  // ka
  int16_t load_end_index = 0;    // kb
  float reaction = 0.0f;         // R at x = L, upward; 0 for a cantilever
  float shear[grid_capacity] = {};   // Q_i, i = 1..N+1 in slots 0..N
  float moment[grid_capacity] = {};  // M_i, positive when the upper fibres are in tension
  int16_t special_points[max_special_points] = {};
  int16_t special_count_shear = 0;
  int16_t special_count_moment = 0;
};

// Sets the four grid indices k = trunc((N / L) * c), saturated to 16 bits.
void compute_load_grid_indices(const BeamProblem& problem, int16_t grid_intervals,
                               ForceDiagrams& diagrams);

// Sets reaction, shear, moment, and special_points as the shear list with
// both counts. Needs the indices of compute_load_grid_indices.
void compute_force_diagrams(const BeamProblem& problem, int16_t grid_intervals,
                            ForceDiagrams& diagrams);

// Puts the moment list's extra entry (kM + 1) in place of the shear list's
// extra entry, once the shear diagram is drawn.
void complete_moment_list(const BeamProblem& problem, ForceDiagrams& diagrams);

}  // namespace analysis
