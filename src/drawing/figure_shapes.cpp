// Arrow heads are filled triangles the size of a textbook's (6 x 4.4 pt);
// arcs and discs are polygons fine enough that no printer shows a corner.
#include "drawing/figure_shapes.h"

#include <cmath>
#include <numbers>

namespace drawing {
namespace {

// Builds the figure's lines, areas, arrows and discs as paths appended to layout.picture. The
// curved shapes are turned into points by on_circle, and everything ends in add_line, add_polyline
// or add_area, which share path_of. Nothing here marks space as taken: a caller that wants labels
// kept off a shape must add the obstacle or box itself.
constexpr double head_length = 6;
constexpr double head_half_width = 2.2;
constexpr int arc_steps_per_turn = 72;

platform::PicturePath path_of(std::vector<PicturePoint> points, const Stroke& stroke) {
  platform::PicturePath path;
  path.points = std::move(points);
  path.stroke_width = stroke.width;
  path.stroke = stroke.colour;
  path.dash = stroke.dash;
  return path;
}

// base gives the direction alone; the triangle has the same size however far away it is. For a
// base at (0, 0) and a head at (0, 10) the back corners are (-2.2, 4) and (2.2, 4). Equal points
// have no direction, so nothing is drawn.
void add_head(FigureLayout& layout, PicturePoint base, PicturePoint head, uint32_t colour) {
  const double dx = head.x - base.x, dy = head.y - base.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  add_area(layout,
           {head,
            {head.x - ux * head_length - uy * head_half_width,
             head.y - uy * head_length + ux * head_half_width},
            {head.x - ux * head_length + uy * head_half_width,
             head.y - uy * head_length - ux * head_half_width}},
           colour, Stroke{0, colour, 0});
}

// The sine is subtracted because page y grows downwards: 90 degrees is above the centre and rising
// angles turn counter-clockwise, which the callers' choice of from and to relies on.
PicturePoint on_circle(PicturePoint centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

}  // namespace

// The values are matched to FigureInk's fields by position, so both lists must keep the same
// order.
FigureInk figure_ink(bool colour) {
  if (colour)
    return {0x000000, 0xC00000, 0xA85400, 0xA000A0, 0x007A00, 0x0000AA, 0xCFE3F7, 0x3060C0,
            0x000000};
  return {0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0xE4E4E4, 0x808080,
          0x000000};
}

void add_line(FigureLayout& layout, PicturePoint from, PicturePoint to, const Stroke& stroke) {
  layout.picture.paths.push_back(path_of({from, to}, stroke));
}

void add_polyline(FigureLayout& layout, std::vector<PicturePoint> points, const Stroke& stroke) {
  layout.picture.paths.push_back(path_of(std::move(points), stroke));
}

void add_area(FigureLayout& layout, std::vector<PicturePoint> points, uint32_t fill,
              const Stroke& outline) {
  platform::PicturePath path = path_of(std::move(points), outline);
  path.closed = true;
  path.fill = fill;
  layout.picture.paths.push_back(std::move(path));
}

void add_arrow(FigureLayout& layout, PicturePoint tail, PicturePoint head, const Stroke& stroke) {
  const double length = std::hypot(head.x - tail.x, head.y - tail.y);
  if (length == 0) return;
  // The shaft stops 4.8 before the tip, inside the 6-point head, so its square end does not blunt
  // the point and no gap shows. A 30-point arrow has a shaft of 25.2; one under 4.8 is all head.
  const double cut = std::min(head_length * 0.8, length) / length;
  add_line(layout, tail, {head.x - (head.x - tail.x) * cut, head.y - (head.y - tail.y) * cut},
           stroke);
  add_head(layout, tail, head, stroke.colour);
}

void add_arc_arrow(FigureLayout& layout, PicturePoint centre, double radius, double from_degrees,
                   double to_degrees, const Stroke& stroke) {
  const int steps = std::max(
      4, static_cast<int>(std::fabs(to_degrees - from_degrees) / 360 * arc_steps_per_turn));
  // The head takes the arc's last stretch; the line stops where the head begins.
  const double head_degrees = head_length / radius * 180 / std::numbers::pi;
  // Makes one formula serve both ways round. At radius 10 the head takes about 34.4 degrees, so an
  // arc to 240 has its line end near 212.5.
  const double direction = to_degrees > from_degrees ? 1 : -1;
  const double line_end = to_degrees - direction * head_degrees * 0.8;
  std::vector<PicturePoint> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(
        on_circle(centre, radius, from_degrees + (line_end - from_degrees) * i / steps));
  add_polyline(layout, std::move(points), stroke);
  // The head points along the chord of its stretch of arc, so it leans with the curve.
  add_head(layout, on_circle(centre, radius, to_degrees - direction * head_degrees),
           on_circle(centre, radius, to_degrees), stroke.colour);
}

void add_disc(FigureLayout& layout, PicturePoint centre, double radius, uint32_t fill,
              const Stroke& outline) {
  std::vector<PicturePoint> points;
  // Steps of 15 degrees stop at 345; add_area closes the ring.
  for (int i = 0; i < 24; ++i) points.push_back(on_circle(centre, radius, i * 15.0));
  add_area(layout, std::move(points), fill, outline);
}

}  // namespace drawing
