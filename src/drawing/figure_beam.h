// What a figure draws of a beam, read from the exact analysis once: its
// supports with their symbols and names, and its loads with their names and
// intensities, whatever the arrangement (supports anywhere, a clamp at
// either end, several loads of each kind).
#pragma once

#include <string>
#include <vector>

#include "analysis/exact_beam.h"

namespace drawing {

enum class SupportKind { pin, roller, clamp };

struct FigureSupport {
  SupportKind kind = SupportKind::pin;
  double x_m = 0;
  std::string name;        // "A", "B"
  bool beam_right = true;  // a clamp: the beam runs to its right (clamped at the left end)
  double force_kn = 0;     // the reaction, upward positive
  double moment_knm = 0;   // a clamp's, counter-clockwise positive
};

struct FigureLoad {
  analysis::ActionKind kind = analysis::ActionKind::force;
  std::string name;  // "P", "P₁", "M₀", "q", ...
  double value = 0;  // kN downward, kN*m counter-clockwise; a distributed load's start intensity
  double end_value = 0;  // a distributed load's intensity at its end, kN/m
  double x_m = 0, end_m = 0;
};

std::vector<FigureSupport> figure_supports(const analysis::ExactBeam& beam);
std::vector<FigureLoad> figure_loads(const analysis::ExactBeam& beam);

// Every place a dimension line marks: the ends, the supports and where each
// load stands, starts or ends; by x, each once.
std::vector<double> figure_places(const analysis::ExactBeam& beam);

}  // namespace drawing
