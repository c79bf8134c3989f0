// The beam problem: the one record the analysis reads, the parameter screen
// edits and every output describes.
#pragma once

#include <cstdint>

namespace analysis {

constexpr int16_t cantilever = 1;         // clamped at x = 0, free at x = L
constexpr int16_t simply_supported = 2;   // supports at x = 0 and x = L

// One beam with at most three loads. Positive forces and loads act downward;
// a positive moment turns counter-clockwise on the screen.
struct BeamProblem {
  int16_t beam_type = cantilever;
  float length_m = 6.0f;
  int16_t force_kn = 20;
  float force_x_m = 5.0f;
  int16_t load_kn_per_m = 10;
  float load_start_m = 0.0f;
  float load_end_m = 4.0f;
  int16_t moment_knm = 40;
  float moment_x_m = 6.0f;
};

}  // namespace analysis
