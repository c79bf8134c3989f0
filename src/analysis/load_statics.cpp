// The hand method of statics over a load set: sums over the loads, the
// distributed ones through their resultants. Points where loads stand are
// the only places Q jumps or M kinks, so they and the vertices carry the
// largest values.
#include "analysis/load_statics.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// A point load at x counts on the right side of x only.
bool counts(double load_x, double x, Side side) {
  return side == Side::left ? load_x < x : load_x <= x;
}

// The part of a distributed load left of x: its resultant and its first
// moment about x = 0 (the resultant times its centre), taken as a rectangle
// of the start's intensity and a triangle of the rise, so that a load whose
// ends have opposite signs needs no centre of its own.
struct LoadPart {
  double kn = 0.0, first_moment = 0.0;
};

double intensity_at(const SpreadLoad& load, double x) {
  const double span = load.end_m - load.start_m;
  if (span <= 0.0) return load.kn_per_m_start;
  return load.kn_per_m_start + (load.kn_per_m_end - load.kn_per_m_start) * (x - load.start_m) / span;
}

LoadPart part_left_of(const SpreadLoad& load, double x) {
  const double end = std::min(x, load.end_m);
  const double d = end - load.start_m;
  if (d <= 0.0) return {};
  const double qa = load.kn_per_m_start, rise = intensity_at(load, end) - qa;
  const double a = load.start_m;
  return {qa * d + rise * d / 2, qa * d * (a + d / 2) + rise * d / 2 * (a + 2 * d / 3)};
}

// Every point where a load or a support stands, the ends included, by x.
std::vector<double> load_points(const LoadSet& loads) {
  std::vector<double> xs = {0.0, loads.length_m};
  if (!clamped(loads)) {
    xs.push_back(loads.pin_m);
    xs.push_back(loads.roller_m);
  }
  for (const PointForce& f : loads.forces) xs.push_back(f.x_m);
  for (const PointCouple& c : loads.couples) xs.push_back(c.x_m);
  for (const SpreadLoad& s : loads.spread) {
    xs.push_back(s.start_m);
    xs.push_back(s.end_m);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

// The distributed intensity just right of x0 and its slope, over a stretch
// x0 ... x1 between two load points.
struct Intensity {
  double kn_per_m = 0.0, slope = 0.0;
};

Intensity intensity_between(const LoadSet& loads, double x0, double x1) {
  Intensity q;
  for (const SpreadLoad& s : loads.spread) {
    if (!(s.start_m <= x0 && x1 <= s.end_m) || s.end_m <= s.start_m) continue;
    q.kn_per_m += intensity_at(s, x0);
    q.slope += (s.kn_per_m_end - s.kn_per_m_start) / (s.end_m - s.start_m);
  }
  return q;
}

// Where Q0 - q t - slope t^2 / 2 = 0 for t in 0 ... d, by t.
std::vector<double> shear_roots(double q0, const Intensity& q, double d) {
  std::vector<double> roots;
  if (q.slope == 0.0) {
    if (q.kn_per_m != 0.0) roots.push_back(q0 / q.kn_per_m);
  } else {
    const double disc = q.kn_per_m * q.kn_per_m + 2 * q.slope * q0;
    if (disc < 0.0) return {};
    // The stable pair of roots: no difference of nearly equal numbers.
    const double big = -(q.kn_per_m + std::copysign(std::sqrt(disc), q.kn_per_m));
    if (big != 0.0) roots.push_back(-2 * q0 / big);
    roots.push_back(big / q.slope);
  }
  std::vector<double> inside;
  for (const double t : roots)
    if (t >= 0.0 && t <= d) inside.push_back(t);
  std::sort(inside.begin(), inside.end());
  return inside;
}

// The reactions' own points: the pin and the roller, or the clamp.
double reaction_a_x(const LoadSet& loads) { return clamped(loads) ? clamp_x(loads) : loads.pin_m; }

}  // namespace

SupportReactions solve_load_set(const LoadSet& loads) {
  double total = 0.0, about_0 = 0.0;  // downward; clockwise about x = 0
  for (const PointForce& f : loads.forces) {
    total += f.kn;
    about_0 += f.kn * f.x_m;
  }
  for (const SpreadLoad& s : loads.spread) {
    const LoadPart whole = part_left_of(s, s.end_m);
    total += whole.kn;
    about_0 += whole.first_moment;
  }
  for (const PointCouple& c : loads.couples) about_0 -= c.knm;
  SupportReactions r;
  if (clamped(loads)) {
    r.a_kn = total;
    r.clamp_knm = about_0 - total * clamp_x(loads);  // ΣM about the clamp
  } else {
    r.b_kn = (about_0 - total * loads.pin_m) / (loads.roller_m - loads.pin_m);  // ΣM about the pin
    r.a_kn = total - r.b_kn;
  }
  return r;
}

double shear_at(const LoadSet& loads, const SupportReactions& r, double x, Side side) {
  double q = counts(reaction_a_x(loads), x, side) ? r.a_kn : 0.0;
  if (!clamped(loads) && counts(loads.roller_m, x, side)) q += r.b_kn;
  for (const PointForce& f : loads.forces)
    if (counts(f.x_m, x, side)) q -= f.kn;
  for (const SpreadLoad& s : loads.spread) q -= part_left_of(s, x).kn;
  return q;
}

double moment_at(const LoadSet& loads, const SupportReactions& r, double x, Side side) {
  double m = 0.0;
  const double xa = reaction_a_x(loads);
  if (counts(xa, x, side)) m += r.a_kn * (x - xa) - r.clamp_knm;
  if (!clamped(loads) && counts(loads.roller_m, x, side)) m += r.b_kn * (x - loads.roller_m);
  for (const PointForce& f : loads.forces)
    if (counts(f.x_m, x, side)) m -= f.kn * (x - f.x_m);
  for (const PointCouple& c : loads.couples)
    if (counts(c.x_m, x, side)) m -= c.knm;
  for (const SpreadLoad& s : loads.spread) {
    const LoadPart part = part_left_of(s, x);
    m -= part.kn * x - part.first_moment;
  }
  return m;
}

std::vector<MomentVertex> moment_vertices(const LoadSet& loads, const SupportReactions& r) {
  std::vector<MomentVertex> vertices;
  const std::vector<double> xs = load_points(loads);
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const Intensity q = intensity_between(loads, xs[i], xs[i + 1]);
    if (q.kn_per_m == 0.0 && q.slope == 0.0) continue;
    const double q0 = shear_at(loads, r, xs[i], Side::right);
    for (const double t : shear_roots(q0, q, xs[i + 1] - xs[i])) {
      const double root = xs[i] + t;
      if (!vertices.empty() && vertices.back().x_m == root) continue;
      vertices.push_back({root, moment_at(loads, r, root, Side::right)});
    }
  }
  return vertices;
}

LargestValues largest_values(const LoadSet& loads, const SupportReactions& r) {
  LargestValues most;
  const std::vector<double> xs = load_points(loads);
  for (const double x : xs) {
    for (const Side side : {Side::left, Side::right}) {
      most.shear_kn = std::max(most.shear_kn, std::fabs(shear_at(loads, r, x, side)));
      most.moment_knm = std::max(most.moment_knm, std::fabs(moment_at(loads, r, x, side)));
    }
  }
  // Under a load whose intensity changes sign Q has a vertex of its own.
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const Intensity q = intensity_between(loads, xs[i], xs[i + 1]);
    if (q.slope == 0.0) continue;
    const double x = xs[i] - q.kn_per_m / q.slope;
    if (x > xs[i] && x < xs[i + 1])
      most.shear_kn = std::max(most.shear_kn, std::fabs(shear_at(loads, r, x, Side::right)));
  }
  for (const MomentVertex& v : moment_vertices(loads, r))
    most.moment_knm = std::max(most.moment_knm, std::fabs(v.moment_knm));
  return most;
}

}  // namespace analysis
