// The figure's drawing vocabulary: lines, areas, arrows, arcs and discs
// added to a layout's picture, and the inks they are drawn in, one set for
// print (black and greys) and one with the screen's colours on white.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/figure_layout.h"

namespace drawing {

using platform::PicturePoint;

struct FigureInk {
  uint32_t beam, force, load, couple, reaction, curve, area, hatch, text;
};

// The inks of the style.
FigureInk figure_ink(bool colour);

struct Stroke {
  double width = 0.8;
  uint32_t colour = platform::picture_black;
  double dash = 0;
};

void add_line(FigureLayout& layout, PicturePoint from, PicturePoint to, const Stroke& stroke);
void add_polyline(FigureLayout& layout, std::vector<PicturePoint> points, const Stroke& stroke);
// A closed area, filled, its outline stroked when the stroke has a width.
void add_area(FigureLayout& layout, std::vector<PicturePoint> points, uint32_t fill,
              const Stroke& outline);
// A straight arrow with a filled head at `head`.
void add_arrow(FigureLayout& layout, PicturePoint tail, PicturePoint head, const Stroke& stroke);
// An arc about the centre from one angle to the other (degrees,
// counter-clockwise as seen on the page), its head at the second.
void add_arc_arrow(FigureLayout& layout, PicturePoint centre, double radius, double from_degrees,
                   double to_degrees, const Stroke& stroke);
void add_disc(FigureLayout& layout, PicturePoint centre, double radius, uint32_t fill,
              const Stroke& outline);

}  // namespace drawing
