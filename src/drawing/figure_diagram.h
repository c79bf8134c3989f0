// One diagram of a figure, Q or M, on the free body's x scale: its area
// filled and hatched with ordinates, the sign in each area, the value at
// every section (both sides where it jumps), the Q = 0 places and, for M,
// the dangerous section and the points where M = 0.
#pragma once

#include "analysis/exact_beam.h"
#include "drawing/figure_layout.h"

namespace drawing {

enum class DiagramKind { shear, moment };

// Draws the diagram inside the band; returns the page y of its axis.
double lay_out_diagram(FigureLayout& layout, const analysis::ExactBeam& beam,
                       const FigureBox& band, DiagramKind kind, const FigureStyle& style);

// The page y of the diagram's curve at x (the value on the given side of
// the sections there), as lay_out_diagram drew it; for guide lines.
struct DiagramScale {
  double axis = 0, points_per_unit = 0, sign = 1;  // y = axis - sign * value * points_per_unit
};
DiagramScale diagram_scale(const analysis::ExactBeam& beam, const FigureBox& band,
                           DiagramKind kind);

}  // namespace drawing
