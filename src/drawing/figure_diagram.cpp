// Q is drawn with positive values above its axis; M on the side of the
// stretched fibres, so a sagging (positive) M lies below its axis, as on
// the program's screen. The values come from the section table, the curve
// between sections from the segments' polynomials.
//
// In this file: the profile and scale; areas, hatching and signs; the
// value labels; the Q = 0 and M = 0 marks.
#include "drawing/figure_diagram.h"

#include <algorithm>
#include <cmath>

#include "analysis/beam_curves.h"
#include "drawing/figure_shapes.h"
#include "drawing/figure_space.h"
#include "drawing/figure_words.h"
#include "drawing/text_metrics.h"

namespace drawing {
namespace {

using platform::TextAnchor;

constexpr double label_room = 17;  // above and below the drawn values
constexpr double label_size = 8;
constexpr int samples_per_segment = 24;
constexpr double hatch_step = 4;
constexpr double sign_radius = 5.5;
constexpr double relative_zero = 1e-9;

struct ProfilePoint {
  double x_m, value;
};

double value_at(const analysis::Segment& s, double x, DiagramKind kind) {
  return kind == DiagramKind::shear ? analysis::segment_shear(s, x)
                                    : analysis::segment_moment(s, x);
}

// The curve along the beam, a jump where two segments meet at different values.
std::vector<ProfilePoint> profile(const analysis::ExactBeam& beam, DiagramKind kind) {
  std::vector<ProfilePoint> points;
  for (const analysis::Segment& s : beam.segments) {
    const double a = analysis::segment_start(beam, s), b = analysis::segment_end(beam, s);
    for (int i = 0; i <= samples_per_segment; ++i) {
      const double x = a + (b - a) * i / samples_per_segment;
      points.push_back({x, value_at(s, x, kind)});
    }
  }
  return points;
}

double largest(const std::vector<ProfilePoint>& points, double sign) {
  double most = 0;
  for (const ProfilePoint& p : points) most = std::max(most, sign * p.value);
  return most;
}

struct Band {
  FigureLayout& layout;
  const analysis::ExactBeam& beam;
  const FigureBox& box;
  DiagramKind kind;
  const FigureStyle& style;
  FigureInk ink;
  DiagramScale scale;
  double zero = 0;  // a value this small is 0
  double px(double x_m) const { return layout.x0 + x_m * layout.metre; }
  double py(double value) const {
    return scale.axis - scale.sign * value * scale.points_per_unit;
  }
};

// Areas, hatching and signs.

int sign_of(double value, double zero) { return value > zero ? 1 : value < -zero ? -1 : 0; }

// Where the curve from q to p meets the axis: at a jump its x, between two
// samples of opposite signs by linear interpolation, else where it is 0.
double crossing(const ProfilePoint& q, const ProfilePoint& p, int q_sign, int p_sign) {
  if (q.x_m == p.x_m) return p.x_m;
  if (q_sign != 0 && p_sign != 0) return q.x_m + (p.x_m - q.x_m) * q.value / (q.value - p.value);
  return p_sign == 0 ? p.x_m : q.x_m;
}

// The stretches of one sign, each as its points with both ends on the axis.
std::vector<std::vector<ProfilePoint>> sign_runs(const std::vector<ProfilePoint>& points,
                                                 double zero) {
  std::vector<std::vector<ProfilePoint>> runs;
  std::vector<ProfilePoint> run;
  int run_sign = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ProfilePoint& p = points[i];
    const int sign = sign_of(p.value, zero);
    if (i > 0 && sign != run_sign) {
      const double x = crossing(points[i - 1], p, run_sign, sign);
      if (run_sign != 0) {
        run.push_back({x, 0.0});
        runs.push_back(run);
      }
      run = {};
      if (sign != 0) run.push_back({x, 0.0});
    } else if (i == 0 && sign != 0) {
      run.push_back({p.x_m, 0.0});
    }
    run_sign = sign;
    if (sign != 0) run.push_back(p);
  }
  if (run_sign != 0) {
    run.push_back({points.back().x_m, 0.0});
    runs.push_back(run);
  }
  return runs;
}

double interpolated(const std::vector<ProfilePoint>& run, double x) {
  for (std::size_t i = 1; i < run.size(); ++i) {
    const ProfilePoint a = run[i - 1], b = run[i];
    if (x >= a.x_m && x <= b.x_m && b.x_m > a.x_m)
      return a.value + (b.value - a.value) * (x - a.x_m) / (b.x_m - a.x_m);
  }
  return 0;
}

void draw_run(Band& b, const std::vector<ProfilePoint>& run) {
  std::vector<PicturePoint> outline;
  for (const ProfilePoint& p : run) outline.push_back({b.px(p.x_m), b.py(p.value)});
  add_area(b.layout, outline, b.ink.area, {0.0});
  const double x1 = b.px(run.front().x_m), x2 = b.px(run.back().x_m);
  for (double x = x1 + hatch_step / 2; x < x2; x += hatch_step) {
    const double v = interpolated(run, (x - b.layout.x0) / b.layout.metre);
    add_line(b.layout, {x, b.scale.axis}, {x, b.py(v)}, {0.4, b.ink.hatch});
    const double y = b.py(v);
    b.layout.areas.push_back({x - hatch_step / 2, std::min(y, b.scale.axis), hatch_step,
                              std::fabs(y - b.scale.axis)});
  }
}

FigureBox disc_box(double x, double y) {
  return {x - sign_radius, y - sign_radius, 2 * sign_radius, 2 * sign_radius};
}

bool disc_clear(const Band& b, const FigureBox& disc) {
  for (const FigureLine& line : b.layout.lines)
    if (line_crosses_box(line, disc)) return false;
  for (const FigureLabel& label : b.layout.labels)
    if (boxes_overlap(label.box, disc)) return false;
  return true;
}

// The sign of the run inside it on a white disc, where the area is deepest
// and nothing crosses the disc; beside the curve where no place inside will do.
void draw_sign(Band& b, const std::vector<ProfilePoint>& run) {
  std::vector<ProfilePoint> places(run.begin(), run.end());
  // The deepest places first; among places about as deep, those nearer the middle.
  double deepest = 0;
  for (const ProfilePoint& p : run) deepest = std::max(deepest, std::fabs(p.value));
  const double middle = (run.front().x_m + run.back().x_m) / 2;
  auto rank = [&](const ProfilePoint& p) {
    return std::pair{-std::round(std::fabs(p.value) / deepest * 20), std::fabs(p.x_m - middle)};
  };
  std::stable_sort(places.begin(), places.end(),
                   [&](const ProfilePoint& p, const ProfilePoint& q) { return rank(p) < rank(q); });
  const double value = places.front().value;
  const std::string sign = value > 0 ? "+" : "−";
  const double toward = -b.scale.sign * (value > 0 ? 1 : -1);  // page y from the axis to the curve
  for (const ProfilePoint& p : places) {
    const double depth = std::fabs(p.value) * b.scale.points_per_unit;
    if (depth < 2 * sign_radius + 3) break;
    const double x = b.px(p.x_m), y = b.scale.axis + toward * depth / 2;
    const FigureBox disc = disc_box(x, y);
    if (!disc_clear(b, disc)) continue;
    add_disc(b.layout, {x, y}, sign_radius, platform::picture_white, {0.6, b.ink.curve});
    b.layout.picture.texts.push_back(
        {x, y + 3.2, 9, true, TextAnchor::middle, b.ink.curve, sign});
    b.layout.labels.push_back({sign, disc});
    return;
  }
  // Beside the thin area, away from the axis, somewhere along it.
  std::vector<LabelCandidate> c;
  const double first = run.front().x_m, last = run.back().x_m;
  for (const double far : {3.0, 9.0, 15.0}) {
    for (const double t : {0.5, 0.3, 0.7, 0.15, 0.85}) {
      const double x_m = first + (last - first) * t;
      const double y = b.py(interpolated(run, x_m));
      const double baseline = toward > 0 ? y + far + text_ascent * 9 : y - far - text_descent * 9;
      c.push_back({b.px(x_m), baseline, TextAnchor::middle});
    }
  }
  place_label(b.layout, b.box, sign, {9, true, b.ink.curve}, c);
}

void draw_curve(Band& b, const std::vector<ProfilePoint>& points) {
  std::vector<PicturePoint> curve;
  curve.push_back({b.px(points.front().x_m), b.scale.axis});
  for (const ProfilePoint& p : points) curve.push_back({b.px(p.x_m), b.py(p.value)});
  curve.push_back({b.px(points.back().x_m), b.scale.axis});
  for (std::size_t i = 1; i < curve.size(); ++i) add_obstacle(b.layout, curve[i - 1], curve[i]);
  add_polyline(b.layout, std::move(curve), {1.1, b.ink.curve});
  const PicturePoint left{b.px(0), b.scale.axis};
  const PicturePoint right{b.px(analysis::beam_length(b.beam)), b.scale.axis};
  add_line(b.layout, left, right, {0.8});
  add_obstacle(b.layout, left, right);
}

// The value labels.

struct ValueMark {
  double x_m, value;
  analysis::Side side;
};

double curve_at(const Band& b, double x_m) {
  for (const analysis::Segment& s : b.beam.segments)
    if (x_m >= analysis::segment_start(b.beam, s) && x_m <= analysis::segment_end(b.beam, s))
      return value_at(s, x_m, b.kind);
  return 0;
}

// The value on a constant stretch is written once, at its start, as a
// textbook does: the same number at its end would only crowd the next one.
bool repeats_constant_stretch(const Band& b, std::size_t i, double value) {
  if (i == 0) return false;
  const analysis::Section& before = b.beam.sections[i - 1];
  const analysis::Section& here = b.beam.sections[i];
  const std::optional<double> start =
      b.kind == DiagramKind::shear ? before.shear_right_kn : before.moment_right_knm;
  if (!start || std::fabs(*start - value) > b.zero) return false;
  return std::fabs(curve_at(b, (before.x_m + here.x_m) / 2) - value) <= b.zero;
}

std::vector<ValueMark> section_values(const Band& b) {
  std::vector<ValueMark> marks;
  const bool shear = b.kind == DiagramKind::shear;
  for (std::size_t i = 0; i < b.beam.sections.size(); ++i) {
    const analysis::Section& s = b.beam.sections[i];
    const std::optional<double> left = shear ? s.shear_left_kn : s.moment_left_knm;
    const std::optional<double> right = shear ? s.shear_right_kn : s.moment_right_knm;
    const bool left_shown = left && std::fabs(*left) > b.zero && !repeats_constant_stretch(b, i, *left);
    if (left && right && std::fabs(*left - *right) <= b.zero) {
      if (left_shown) marks.push_back({s.x_m, *left, analysis::Side::both});
      continue;
    }
    if (left_shown) marks.push_back({s.x_m, *left, analysis::Side::left});
    if (right && std::fabs(*right) > b.zero)
      marks.push_back({s.x_m, *right, analysis::Side::right});
  }
  return marks;
}

// Beside the curve away from the axis first, nearer or further; then inside
// the area on a white box, where the curve leaves no room outside.
std::vector<LabelCandidate> value_candidates(const Band& b, const ValueMark& m) {
  const double x = b.px(m.x_m), y = b.py(m.value);
  const double out = y < b.scale.axis ? -1 : 1;  // page y away from the axis
  std::vector<LabelCandidate> c;
  auto add_row = [&](double baseline, bool backed) {
    const double shifts[] = {0, 8, 18, 30};
    for (const double shift : shifts) {
      switch (m.side) {
        case analysis::Side::left:
          c.push_back({x - 2 - shift, baseline, TextAnchor::end, backed});
          break;
        case analysis::Side::right:
          c.push_back({x + 2 + shift, baseline, TextAnchor::start, backed});
          break;
        case analysis::Side::both:
          c.push_back({x, baseline, TextAnchor::middle, backed});
          c.push_back({x + 2 + shift, baseline, TextAnchor::start, backed});
          c.push_back({x - 2 - shift, baseline, TextAnchor::end, backed});
          break;
      }
    }
  };
  const double up = text_descent * label_size, down = text_ascent * label_size;
  for (const double far : {1.5, 6.0, 11.0, 17.0, 24.0, 32.0}) {
    add_row(out < 0 ? y - far - up : y + far + down, false);
    // At an end of the beam, beside its closing ordinate, outside the span.
    const double middle = (y + b.scale.axis) / 2 + 3, at_curve = y + (out < 0 ? 6 : 0);
    if (far == 6.0 && m.x_m == 0 && m.side == analysis::Side::right) {
      c.push_back({x - 3, at_curve, TextAnchor::end});
      c.push_back({x - 3, middle, TextAnchor::end});
    }
    if (far == 6.0 && m.x_m == analysis::beam_length(b.beam) && m.side == analysis::Side::left) {
      c.push_back({x + 3, at_curve, TextAnchor::start});
      c.push_back({x + 3, middle, TextAnchor::start});
    }
  }
  for (const double far : {2.0, 10.0, 18.0, 26.0})
    add_row(out < 0 ? y + far + down : y - far - up, true);
  return c;
}

void draw_values(Band& b) {
  for (const ValueMark& m : section_values(b))
    place_label(b.layout, b.box, figure_number(m.value, b.style.language),
                {label_size, false, b.ink.text}, value_candidates(b, m));
}

// The Q = 0 places (x₀ of each vertex of M) and the M = 0 points.

void draw_shear_zeros(Band& b) {
  const std::string& m = figure_words(b.style.language).m;
  for (const analysis::StationaryPoint& s : b.beam.stationary) {
    const double x = b.px(s.x_m);
    if (s.x_m <= 0 || s.x_m >= analysis::beam_length(b.beam)) continue;
    add_disc(b.layout, {x, b.scale.axis}, 1.6, b.ink.curve, {0.0});
    const std::string text = "x₀ = " + figure_number(s.x_m, b.style.language) + " " + m;
    std::vector<LabelCandidate> c;
    // Beside the point first; where a jump or a value crowds it, a little
    // along the axis, the disc still marking the place.
    for (const double aside : {3.0, 18.0, 36.0}) {
      for (const double far : {3.0, 9.0, 15.0, 21.0, 27.0}) {
        c.push_back({x + aside, b.scale.axis + far + 6, TextAnchor::start});
        c.push_back({x - aside, b.scale.axis + far + 6, TextAnchor::end});
        c.push_back({x + aside, b.scale.axis - far, TextAnchor::start});
        c.push_back({x - aside, b.scale.axis - far, TextAnchor::end});
      }
    }
    place_label(b.layout, b.box, text, {label_size, false, b.ink.text}, c);
  }
}

void draw_moment_marks(Band& b) {
  for (const double x_m : analysis::moment_zero_points(b.beam))
    add_disc(b.layout, {b.px(x_m), b.scale.axis}, 2.0, platform::picture_white, {0.9, b.ink.curve});
  const analysis::Extreme& e = b.beam.max_moment;
  if (std::fabs(e.value) <= b.zero) return;
  const double x = b.px(e.x_m);
  add_line(b.layout, {x, b.scale.axis}, {x, b.py(e.value)}, {1.8, b.ink.curve});
  add_obstacle(b.layout, {x, b.scale.axis}, {x, b.py(e.value)});
}

}  // namespace

DiagramScale diagram_scale(const analysis::ExactBeam& beam, const FigureBox& band,
                           DiagramKind kind) {
  const std::vector<ProfilePoint> points = profile(beam, kind);
  const double positive = largest(points, 1), negative = largest(points, -1);
  DiagramScale s;
  s.sign = kind == DiagramKind::shear ? 1 : -1;
  const double room = band.height - 2 * label_room;
  const double range = positive + negative;
  s.points_per_unit = range > 0 ? room / range : 0;
  const double above = kind == DiagramKind::shear ? positive : negative;
  s.axis = range > 0 ? band.y + label_room + above * s.points_per_unit : band.y + band.height / 2;
  return s;
}

double lay_out_diagram(FigureLayout& layout, const analysis::ExactBeam& beam,
                       const FigureBox& band, DiagramKind kind, const FigureStyle& style) {
  Band b{layout, beam, band, kind, style, figure_ink(style.colour), diagram_scale(beam, band, kind)};
  const std::vector<ProfilePoint> points = profile(beam, kind);
  b.zero = relative_zero * std::max(largest(points, 1), largest(points, -1));
  // A diagram that is zero but for rounding is its axis alone.
  if (b.scale.points_per_unit > 0 && std::max(largest(points, 1), largest(points, -1)) > 0) {
    const auto runs = sign_runs(points, b.zero);
    for (const auto& run : runs) draw_run(b, run);
    draw_curve(b, points);
    if (kind == DiagramKind::moment) draw_moment_marks(b);
    for (const auto& run : runs) draw_sign(b, run);
    draw_values(b);
    if (kind == DiagramKind::shear) draw_shear_zeros(b);
  } else {
    draw_curve(b, points);
  }
  return b.scale.axis;
}

}  // namespace drawing
