// From the top of the band down: the loads' labels, the force arrows and
// the distributed loads standing on the beam, the beam, the supports, the
// reactions' arrows under them, and the dimension lines at the band's foot.
//
// In this file: the vertical plan; the beam and supports; the loads; the
// reactions; the dimension lines.
#include "drawing/figure_free_body.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_curves.h"
#include "drawing/figure_beam.h"
#include "drawing/figure_shapes.h"
#include "drawing/figure_space.h"
#include "drawing/figure_words.h"

namespace drawing {
namespace {

// Turns a solved beam into the picture's free-body band. lay_out_free_body fixes the beam's top
// and bottom edges in a Plan, and the draw functions take their heights from it and their x from
// page_x. Besides the shapes for the picture they leave obstacles and reserved boxes in the
// layout, which keep labels off the drawing. Texts get no fixed spot: each goes to place_label
// with a list of candidates, best first, and waits in layout.pending, so the order of the calls
// decides which label chooses first.
constexpr double label_size = 8.5;
constexpr double arrow_length = 30;   // a force's arrow
constexpr double load_height = 22;    // the largest distributed load's intensity
constexpr double beam_thickness = 5;
// The 22 points over a force's arrow hold labels: a force's highest candidate has its baseline 8
// above the arrow's tail, 14 below the band's top.
constexpr double beam_top_offset = 22 + arrow_length;
constexpr double support_height = 14;
constexpr double reaction_length = 26;
// Counted up from the band's foot: the span line at 5, the chain at 20, and the chain's numbers
// above that.
constexpr double dimension_room = 30;
constexpr double couple_radius = 10;
constexpr double clamp_moment_radius = 16;

// Built once per call of lay_out_free_body and passed down by reference. It holds references to
// the caller's beam, band and style, so it must not outlive that call. Page y grows downwards, so
// top is the smaller number.
struct Plan {
  const analysis::ExactBeam& beam;
  const FigureBox& band;
  const FigureStyle& style;
  FigureInk ink;
  double top = 0, bottom = 0;  // the beam's edges
  double middle() const { return (top + bottom) / 2; }
};

// Needs layout.x0 and layout.metre, which layout_figure sets before any band is drawn. With x0 =
// 58 and 65 points per metre, x = 2 m falls at 58 + 130 = 188.
double page_x(const FigureLayout& layout, double x_m) { return layout.x0 + x_m * layout.metre; }

TextLook look(uint32_t colour) { return {label_size, false, colour}; }

// Callers pass the absolute value, because the arrow's direction already shows the sign.
std::string with_unit(const Plan& p, double magnitude, const std::string& unit) {
  return figure_number(magnitude, p.style.language) + " " + unit;
}

// Candidates around a point: right, left, above, below, then further out.
std::vector<LabelCandidate> around(double x, double y, double gap) {
  using platform::TextAnchor;
  // Gives 16 candidates, four directions at each of four distances, so a nearer place on any side
  // is preferred to a farther one. The 3 added to y drops the baseline so that text beside the
  // point is roughly centred on it; the 6 below makes room for the letters' height.
  std::vector<LabelCandidate> c;
  for (const double far : {0.0, 8.0, 16.0, 26.0}) {
    c.push_back({x + gap + far, y + 3, TextAnchor::start});
    c.push_back({x - gap - far, y + 3, TextAnchor::end});
    c.push_back({x, y - gap - far, TextAnchor::middle});
    c.push_back({x, y + gap + far + 6, TextAnchor::middle});
  }
  return c;
}

// The beam and the supports.

void draw_beam(FigureLayout& layout, const Plan& p) {
  const double left = page_x(layout, 0), right = page_x(layout, analysis::beam_length(p.beam));
  add_area(layout, {{left, p.top}, {right, p.top}, {right, p.bottom}, {left, p.bottom}},
           platform::picture_white, {1.2, p.ink.beam});
  add_obstacle(layout, {left, p.top}, {right, p.top});
  add_obstacle(layout, {left, p.bottom}, {right, p.bottom});
}

// Short oblique strokes under (or beside) a ground line, as drawings show fixed ground.
void hatch_ground(FigureLayout& layout, double x1, double x2, double y, double dx, double dy) {
  for (double x = x1; x <= x2 + 1e-9; x += 3.5) add_line(layout, {x, y}, {x + dx, y + dy}, {0.5});
}

// The triangle's tip touches the beam's lower edge. A roller's triangle is 2 shorter to make room
// for the two wheels, so its ground lies 11.2 below the beam against a pin's 10, and both symbols
// fit support_height with their hatching.
void draw_pin_or_roller(FigureLayout& layout, const Plan& p, const FigureSupport& s) {
  const double x = page_x(layout, s.x_m), apex = p.bottom;
  const double base = apex + (s.kind == SupportKind::pin ? 10 : 8);
  add_area(layout, {{x, apex}, {x + 6, base}, {x - 6, base}}, platform::picture_white, {0.9});
  add_disc(layout, {x, apex}, 1.6, platform::picture_white, {0.8});
  double ground = base;
  if (s.kind == SupportKind::roller) {
    add_disc(layout, {x - 3.2, base + 1.6}, 1.5, platform::picture_white, {0.7});
    add_disc(layout, {x + 3.2, base + 1.6}, 1.5, platform::picture_white, {0.7});
    ground = base + 3.2;
  }
  add_line(layout, {x - 9, ground}, {x + 9, ground}, {0.9});
  hatch_ground(layout, x - 8, x + 7, ground, -3, 3);
  // Starts 2 above the tip, to take in the hinge's disc.
  reserve_box(layout, {x - 10, apex - 2, 20, support_height + 2});
}

void draw_clamp(FigureLayout& layout, const Plan& p, const FigureSupport& s) {
  const double x = page_x(layout, s.x_m), side = s.beam_right ? -1 : 1;
  const double y1 = p.middle() - 13, y2 = p.middle() + 13;
  add_line(layout, {x, y1}, {x, y2}, {1.4});
  for (double y = y1 + 2; y <= y2; y += 3.5) add_line(layout, {x, y}, {x + side * 5, y - 4}, {0.5});
  // The box covers the hatched side alone; its extra 4 at the top takes in the first stroke, which
  // ends above the wall.
  reserve_box(layout, {s.beam_right ? x - 7 : x, y1 - 4, 7, y2 - y1 + 4});
}

void draw_supports(FigureLayout& layout, const Plan& p, const std::vector<FigureSupport>& all) {
  for (const FigureSupport& s : all) {
    if (s.kind == SupportKind::clamp)
      draw_clamp(layout, p, s);
    else
      draw_pin_or_roller(layout, p, s);
  }
}

// "A", "B" beside each support, after the loads so that it keeps off them.
void name_supports(FigureLayout& layout, const Plan& p, const std::vector<FigureSupport>& all) {
  using platform::TextAnchor;
  for (const FigureSupport& s : all) {
    const double x = page_x(layout, s.x_m);
    const bool clamp = s.kind == SupportKind::clamp;
    // The name goes left of a support, except at a clamp with the beam on its left, where the free
    // side is the right. The anchors follow the side, so that the text grows away from the
    // support.
    const double outside = clamp && !s.beam_right ? 1 : -1;
    const TextAnchor away = outside < 0 ? TextAnchor::end : TextAnchor::start;
    const TextAnchor back = outside < 0 ? TextAnchor::start : TextAnchor::end;
    // A clamp's wall ends 13 below the beam's middle, so its name starts lower than that; a pin's
    // or roller's name stands level with its symbol.
    const double low = clamp ? p.middle() + 22 : p.bottom + 11;
    place_label(layout, p.band, s.name, {9, true, platform::picture_black},
                {{x + outside * (clamp ? 7 : 12), low, away},
                 {x - outside * 12, low, back},
                 {x + outside * 12, low + 9, away},
                 {x - outside * 12, low + 9, back},
                 {x + outside * 7, p.top - 8, away}});
  }
}

// The loads.

void draw_force(FigureLayout& layout, const Plan& p, const FigureLoad& f) {
  const double x = page_x(layout, f.x_m);
  const double far = p.top - arrow_length;
  const Stroke stroke{1.1, p.ink.force};
  // A positive force points down onto the beam. A negative one takes the same space above the beam
  // with its head at the top, so obstacle and label are the same for both.
  if (f.value >= 0)
    add_arrow(layout, {x, far}, {x, p.top}, stroke);
  else
    add_arrow(layout, {x, p.top}, {x, far}, stroke);
  add_obstacle(layout, {x, far}, {x, p.top});
  const std::string text = f.name + " = " + with_unit(p, std::fabs(f.value), figure_words(p.style.language).kn);
  std::vector<LabelCandidate> c = around(x, far + 4, 3);
  // Higher up beside the arrow's tail, over a distributed load's arrows.
  for (const double up : {6.0, 14.0}) {
    c.push_back({x + 3, far - up + 6, platform::TextAnchor::start});
    c.push_back({x - 3, far - up + 6, platform::TextAnchor::end});
  }
  place_label(layout, p.band, text, look(p.ink.force), c);
}

void draw_couple(FigureLayout& layout, const Plan& p, const FigureLoad& c) {
  const double x = page_x(layout, c.x_m);
  const bool counter = c.value > 0;
  // Angles rise counter-clockwise, so a positive couple runs from -60 to 240 and a negative one
  // back again. Either way the arc covers 300 degrees and leaves its gap at the bottom.
  add_arc_arrow(layout, {x, p.middle()}, couple_radius, counter ? -60 : 240, counter ? 240 : -60,
                {1.0, p.ink.couple});
  reserve_box(layout, {x - couple_radius - 2, p.middle() - couple_radius - 2,
                       2 * couple_radius + 4, 2 * couple_radius + 4});
  const std::string text =
      c.name + " = " + with_unit(p, std::fabs(c.value), figure_words(p.style.language).knm);
  place_label(layout, p.band, text, look(p.ink.couple),
              around(x, p.middle() - couple_radius - 1, 3));
}

// Looking at the two ends is enough, since the intensity runs in a straight line between them.
// Returns 0 when there is no distributed load, which draw_loads checks before dividing.
double largest_intensity(const std::vector<FigureLoad>& loads) {
  double largest = 0;
  for (const FigureLoad& l : loads)
    if (l.kind == analysis::ActionKind::distributed_load)
      largest = std::max({largest, std::fabs(l.value), std::fabs(l.end_value)});
  return largest;
}

// A load whose intensity changes sign: the triangles on either side of its
// 0 keep their own arrows' ways, and the label keeps both signs.
bool changes_sign(const FigureLoad& q) {
  // Both comparisons are strict, so a triangular load that starts or ends at 0 does not count as
  // changing sign.
  return (q.value > 0 && q.end_value < 0) || (q.value < 0 && q.end_value > 0);
}

void draw_distributed(FigureLayout& layout, const Plan& p, const FigureLoad& q, double scale) {
  const double a = page_x(layout, q.x_m), b = page_x(layout, q.end_m);
  // Heights are absolute: a negative part also stands above the beam, and its arrows tell it
  // apart.
  const double ha = std::fabs(q.value) * scale, hb = std::fabs(q.end_value) * scale;
  const Stroke edge{0.9, p.ink.load};
  std::vector<platform::PicturePoint> outline = {{a, p.top}, {a, p.top - ha}};
  // The place where the intensity is 0, by similar triangles. With ha = 22 and hb = 11 it lies
  // 22/33, or two thirds, of the way from a to b.
  if (changes_sign(q)) outline.push_back({a + (b - a) * ha / (ha + hb), p.top});
  outline.insert(outline.end(), {{b, p.top - hb}, {b, p.top}});
  add_area(layout, outline, 0xF4F4F4, {0.0});
  add_polyline(layout, outline, edge);
  // Takes the sloping top alone, without the two upright ends: one segment for four points, two
  // when the zero point is in the outline.
  for (std::size_t i = 1; i + 2 < outline.size(); ++i)
    add_obstacle(layout, outline[i], outline[i + 1]);
  // Its arrows stand too close together for any label between them.
  reserve_box(layout, {a, p.top - std::max(ha, hb), b - a, std::max(ha, hb)});
  // Gaps are at least 11 points on a load that is 11 or longer: a length of 100 gives 9 gaps and
  // 10 arrows. The minimum of 2 puts one at each end and keeps the division by arrows - 1 off
  // zero.
  const int arrows = std::max(2, static_cast<int>((b - a) / 11) + 1);
  for (int i = 0; i < arrows; ++i) {
    const double t = static_cast<double>(i) / (arrows - 1);
    const double x = a + (b - a) * t;
    const double v = (q.value + (q.end_value - q.value) * t) * scale;
    const double h = std::fabs(v);
    // An arrow shorter than its own 6-point head would be drawn as a head sticking out of the
    // load, so the low end of a triangle stays bare.
    if (h < 6) continue;
    const Stroke shaft{0.6, p.ink.load};
    if (v > 0)
      add_arrow(layout, {x, p.top - h}, {x, p.top}, shaft);
    else
      add_arrow(layout, {x, p.top}, {x, p.top - h}, shaft);
  }
  const FigureWords& w = figure_words(p.style.language);
  const auto number = [&](double v) {
    // With one sign throughout, the arrows show it and the number goes without; with two, the
    // signs must be written.
    return figure_number(changes_sign(q) ? v : std::fabs(v), p.style.language);
  };
  const std::string value =
      q.value == q.end_value ? number(q.value) : number(q.value) + "…" + number(q.end_value);
  const std::string text = q.name + " = " + value + " " + w.kn_per_m;
  const double top = p.top - std::max(ha, hb);
  // Over the load, along it and higher up, then beside it.
  using platform::TextAnchor;
  std::vector<LabelCandidate> c;
  for (const double up : {3.0, 11.0, 19.0}) {
    const double baseline = top - up;
    c.push_back({(a + b) / 2, baseline, TextAnchor::middle});
    c.push_back({a, baseline, TextAnchor::start});
    c.push_back({b, baseline, TextAnchor::end});
    c.push_back({a + (b - a) / 4, baseline, TextAnchor::middle});
    c.push_back({b - (b - a) / 4, baseline, TextAnchor::middle});
  }
  c.push_back({b + 3, p.top - std::max(ha, hb) / 2 + 3, TextAnchor::start});
  c.push_back({a - 3, p.top - std::max(ha, hb) / 2 + 3, TextAnchor::end});
  // A short load crowded by a force's label: beside its top, where a lower
  // load next to it leaves room, then higher still.
  for (const double down : {3.0, 8.0}) {
    c.push_back({a - 3, top + down, TextAnchor::end});
    c.push_back({b + 3, top + down, TextAnchor::start});
  }
  c.push_back({(a + b) / 2, top - 27, TextAnchor::middle});
  place_label(layout, p.band, text, look(p.ink.load), c);
}

void draw_loads(FigureLayout& layout, const Plan& p, const std::vector<FigureLoad>& loads) {
  const double largest = largest_intensity(loads);
  // All loads share one scale, so their heights can be compared: with a largest intensity of 8, a
  // load of 4 stands 11 high. Without the check, loads that are all 0 would divide by zero.
  const double scale = largest > 0 ? load_height / largest : 0;
  // The distributed loads drawn first, so that the arrows' labels keep off
  // them; their own labels placed last, having the most room to move in.
  const std::size_t first_label = layout.pending.size();
  for (const FigureLoad& l : loads)
    if (l.kind == analysis::ActionKind::distributed_load) draw_distributed(layout, p, l, scale);
  const std::size_t point_labels = layout.pending.size();
  for (const FigureLoad& l : loads) {
    if (l.kind == analysis::ActionKind::force) draw_force(layout, p, l);
    if (l.kind == analysis::ActionKind::couple) draw_couple(layout, p, l);
  }
  // Moves the distributed loads' labels behind those of forces and couples and keeps the order
  // within each group: q1, q2, F, M becomes F, M, q1, q2. Labels already pending before this
  // function, such as the title, stay in front.
  std::rotate(layout.pending.begin() + static_cast<std::ptrdiff_t>(first_label),
              layout.pending.begin() + static_cast<std::ptrdiff_t>(point_labels),
              layout.pending.end());
}

// The reactions.

void draw_reaction_force(FigureLayout& layout, const Plan& p, const FigureSupport& s) {
  if (s.force_kn == 0) return;
  // A clamp's arrow moves 3 points onto the beam, off the wall's line, and starts right at the
  // beam; elsewhere it starts below the support's symbol.
  const double inset = s.kind == SupportKind::clamp ? (s.beam_right ? 3 : -3) : 0;
  const double x = page_x(layout, s.x_m) + inset;
  const double near = s.kind == SupportKind::clamp ? p.bottom : p.bottom + support_height + 1;
  const double far = near + reaction_length;
  const Stroke stroke{1.0, p.ink.reaction, 2.5};
  // Positive is upwards, the opposite of a load's sign in draw_force.
  if (s.force_kn > 0)
    add_arrow(layout, {x, far}, {x, near}, stroke);
  else
    add_arrow(layout, {x, near}, {x, far}, stroke);
  add_obstacle(layout, {x, near}, {x, far});
  const std::string text = "R_" + s.name + " = " +
                           with_unit(p, std::fabs(s.force_kn), figure_words(p.style.language).kn);
  place_label(layout, p.band, text, look(p.ink.reaction), around(x, (near + far) / 2, 3));
}

void draw_reaction_moment(FigureLayout& layout, const Plan& p, const FigureSupport& s) {
  if (s.kind != SupportKind::clamp || s.moment_knm == 0) return;
  const double x = page_x(layout, s.x_m);
  // On the clamp's own side, over its hatching, clear of the loads on the beam.
  const double from = s.beam_right ? 110 : -70, to = s.beam_right ? 250 : 70;
  const bool counter = s.moment_knm > 0;  // counter-clockwise: rising angles
  add_arc_arrow(layout, {x, p.middle()}, clamp_moment_radius, counter ? from : to,
                counter ? to : from, {1.0, p.ink.reaction, 2.0});
  const double side = s.beam_right ? -1 : 1;
  reserve_box(layout, {std::min(x, x + side * (clamp_moment_radius + 2)),
                       p.middle() - clamp_moment_radius - 2, clamp_moment_radius + 2,
                       2 * clamp_moment_radius + 4});
  const std::string text = "M_" + s.name + " = " +
                           with_unit(p, std::fabs(s.moment_knm), figure_words(p.style.language).knm);
  const double edge = x + side * clamp_moment_radius;
  std::vector<LabelCandidate> c = around(edge, p.middle() - clamp_moment_radius, 2);
  for (const LabelCandidate& more : around(edge, p.middle() + clamp_moment_radius + 8, 2))
    c.push_back(more);
  // Down the beam's side of the force's arrow, then the top row.
  const platform::TextAnchor inward =
      s.beam_right ? platform::TextAnchor::start : platform::TextAnchor::end;
  // Baselines at 10, 18, 26 and 34 below the beam, 7 points in from the wall, while the force's
  // arrow stands 3 in.
  for (double baseline = p.bottom + 10; baseline <= p.bottom + reaction_length + 12; baseline += 8)
    c.push_back({x - side * 7, baseline, inward});
  c.push_back({x, p.bottom + reaction_length + 10, platform::TextAnchor::middle});
  c.push_back({x + side * clamp_moment_radius, p.band.y + 9, inward});
  place_label(layout, p.band, text, look(p.ink.reaction), c);
}

// The dimension lines: a chain from place to place, and the span below it.

void draw_dimension(FigureLayout& layout, const Plan& p, double x1_m, double x2_m, double y,
                    const std::string& text) {
  const double x1 = page_x(layout, x1_m), x2 = page_x(layout, x2_m);
  add_line(layout, {x1, y}, {x2, y}, {0.5});
  for (const double x : {x1, x2}) {
    add_line(layout, {x, y - 4}, {x, y + 3}, {0.5});
    add_line(layout, {x - 2, y + 2}, {x + 2, y - 2}, {0.9});
  }
  add_obstacle(layout, {x1, y}, {x2, y});
  using platform::TextAnchor;
  const double mid = (x1 + x2) / 2;
  // Over the line first, then under it; the places beyond either end serve a segment too narrow
  // for its number.
  place_label(layout, p.band, text, look(platform::picture_black),
              {{mid, y - 2, TextAnchor::middle}, {mid, y + 9, TextAnchor::middle},
               {x2 + 3, y + 3, TextAnchor::start}, {x1 - 3, y + 3, TextAnchor::end}});
}

void draw_dimensions(FigureLayout& layout, const Plan& p) {
  const std::vector<double> places = figure_places(p.beam);
  const double span_y = p.band.y + p.band.height - 5;
  const double chain_y = span_y - 15;
  const analysis::Language lang = p.style.language;
  const std::string& m = figure_words(lang).m;
  // With just two places the chain would repeat the span. For places 0, 2 and 5 it reads 2 and 3
  // above L = 5; the differences need the places in rising order.
  if (places.size() > 2) {
    for (std::size_t i = 1; i < places.size(); ++i)
      draw_dimension(layout, p, places[i - 1], places[i], chain_y,
                     figure_number(places[i] - places[i - 1], lang));
  }
  draw_dimension(layout, p, 0, analysis::beam_length(p.beam), span_y,
                 "L = " + figure_number(analysis::beam_length(p.beam), lang) + " " + m);
}

}  // namespace

// Comes to 141 for an answer and 105 for a task. The sum must follow the offsets used in drawing,
// or the reactions would run into the dimension lines, which are measured from the band's foot.
double free_body_height(FigurePart part) {
  return beam_top_offset + beam_thickness + support_height +
         (part == FigurePart::answer ? reaction_length + 14 : 4) + dimension_room;
}

void lay_out_free_body(FigureLayout& layout, const analysis::ExactBeam& beam,
                       const FigureBox& band, const FigureStyle& style) {
  Plan p{beam, band, style, figure_ink(style.colour)};
  // Both edges must be set before the first draw call, since every height is taken from them.
  p.top = band.y + beam_top_offset;
  p.bottom = p.top + beam_thickness;
  const std::vector<FigureSupport> supports = figure_supports(beam);
  draw_beam(layout, p);
  draw_supports(layout, p, supports);
  draw_loads(layout, p, figure_loads(beam));
  name_supports(layout, p, supports);
  // Reactions come after loads and names, so their labels choose later; a task leaves them out.
  if (style.part == FigurePart::answer) {
    for (const FigureSupport& s : supports) {
      draw_reaction_force(layout, p, s);
      draw_reaction_moment(layout, p, s);
    }
  }
  draw_dimensions(layout, p);
}

}  // namespace drawing
