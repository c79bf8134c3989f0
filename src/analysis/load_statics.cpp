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

// The part of a distributed load left of x: its resultant and its centre.
struct LoadPart {
  double kn = 0.0, centre_m = 0.0;
};

LoadPart part_left_of(const SpreadLoad& load, double x) {
  const double end = std::min(x, load.end_m);
  if (end <= load.start_m) return {};
  return {load.kn_per_m * (end - load.start_m), (load.start_m + end) / 2};
}

// Every point where a load or a support stands, the ends included, by x.
std::vector<double> load_points(const LoadSet& loads) {
  std::vector<double> xs = {0.0, loads.length_m};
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

// The distributed intensity between two load points.
double intensity_between(const LoadSet& loads, double x0, double x1) {
  double q = 0.0;
  for (const SpreadLoad& s : loads.spread)
    if (s.start_m <= x0 && x1 <= s.end_m) q += s.kn_per_m;
  return q;
}

}  // namespace

SupportReactions solve_load_set(const LoadSet& loads) {
  double total = 0.0, about_a = 0.0;  // downward; clockwise about x = 0
  for (const PointForce& f : loads.forces) {
    total += f.kn;
    about_a += f.kn * f.x_m;
  }
  for (const SpreadLoad& s : loads.spread) {
    const LoadPart whole = part_left_of(s, s.end_m);
    total += whole.kn;
    about_a += whole.kn * whole.centre_m;
  }
  for (const PointCouple& c : loads.couples) about_a -= c.knm;
  SupportReactions r;
  if (loads.cantilever) {
    r.a_kn = total;
    r.clamp_knm = about_a;
  } else {
    r.b_kn = about_a / loads.length_m;
    r.a_kn = total - r.b_kn;
  }
  return r;
}

double shear_at(const LoadSet& loads, const SupportReactions& r, double x, Side side) {
  double q = counts(0.0, x, side) ? r.a_kn : 0.0;
  if (!loads.cantilever && counts(loads.length_m, x, side)) q += r.b_kn;
  for (const PointForce& f : loads.forces)
    if (counts(f.x_m, x, side)) q -= f.kn;
  for (const SpreadLoad& s : loads.spread) q -= part_left_of(s, x).kn;
  return q;
}

double moment_at(const LoadSet& loads, const SupportReactions& r, double x, Side side) {
  double m = 0.0;
  if (counts(0.0, x, side)) m += r.a_kn * x - r.clamp_knm;
  for (const PointForce& f : loads.forces)
    if (counts(f.x_m, x, side)) m -= f.kn * (x - f.x_m);
  for (const PointCouple& c : loads.couples)
    if (counts(c.x_m, x, side)) m -= c.knm;
  for (const SpreadLoad& s : loads.spread) {
    const LoadPart part = part_left_of(s, x);
    m -= part.kn * (x - part.centre_m);
  }
  return m;  // R_B at x = L has no arm at any cut on the beam
}

std::vector<MomentVertex> moment_vertices(const LoadSet& loads, const SupportReactions& r) {
  std::vector<MomentVertex> vertices;
  const std::vector<double> xs = load_points(loads);
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const double q = intensity_between(loads, xs[i], xs[i + 1]);
    if (q == 0.0) continue;
    const double root = xs[i] + shear_at(loads, r, xs[i], Side::right) / q;
    if (root < xs[i] || root > xs[i + 1]) continue;
    if (!vertices.empty() && vertices.back().x_m == root) continue;
    vertices.push_back({root, moment_at(loads, r, root, Side::right)});
  }
  return vertices;
}

LargestValues largest_values(const LoadSet& loads, const SupportReactions& r) {
  LargestValues most;
  for (const double x : load_points(loads)) {
    for (const Side side : {Side::left, Side::right}) {
      most.shear_kn = std::max(most.shear_kn, std::fabs(shear_at(loads, r, x, side)));
      most.moment_knm = std::max(most.moment_knm, std::fabs(moment_at(loads, r, x, side)));
    }
  }
  for (const MomentVertex& v : moment_vertices(loads, r))
    most.moment_knm = std::max(most.moment_knm, std::fabs(v.moment_knm));
  return most;
}

}  // namespace analysis
