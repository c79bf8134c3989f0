// The free body of a figure: the beam, its supports as the usual symbols,
// every load (distributed ones to scale), the reactions as found in their
// own line style (left out of a task), and the dimension lines.
#pragma once

#include "analysis/exact_beam.h"
#include "drawing/figure_layout.h"

namespace drawing {

// The height the free body needs for the part shown, points.
double free_body_height(FigurePart part);

// Draws the free body inside the band, on the layout's x scale.
void lay_out_free_body(FigureLayout& layout, const analysis::ExactBeam& beam,
                       const FigureBox& band, const FigureStyle& style);

}  // namespace drawing
