// The extremes of the exact analysis: the largest |Q| and |M| with every
// place they occur (|Q| also between sections, where a linear load changes
// sign), and the sections where Q jumps through 0.
#include <cmath>

#include "analysis/exact_steps.h"

namespace analysis {
namespace {

// A later extreme replaces an earlier one only when larger by more than this
// (relative), so that ties go to the first one by x.
constexpr double same_magnitude = 1e-12;

struct Sides {
  std::optional<double> left, right;
};

Sides sides_of(const Section& s, bool shear) {
  return shear ? Sides{s.shear_left_kn, s.shear_right_kn}
               : Sides{s.moment_left_knm, s.moment_right_knm};
}

bool same(const ExactBeam& beam, bool shear, double a, double b) {
  return shear ? is_zero_shear(beam, a - b) : is_zero_moment(beam, a - b);
}

// The largest magnitude over both sides of every section, the first by x
// (left before right) among equals.
Extreme largest(const ExactBeam& beam, bool shear) {
  Extreme best;
  const Section* at = nullptr;
  for (const Section& s : beam.sections) {
    const Sides sides = sides_of(s, shear);
    const std::optional<double> both[2] = {sides.left, sides.right};
    for (int side = 0; side < 2; ++side) {
      if (!both[side]) continue;
      const double v = *both[side];
      if (at && !(std::fabs(v) > std::fabs(best.value) * (1 + same_magnitude))) continue;
      best = {v, s.x_m, side == 0 ? Side::left : Side::right};
      at = &s;
    }
  }
  if (!at) return best;
  const Sides sides = sides_of(*at, shear);
  if (sides.left && sides.right && same(beam, shear, *sides.left, *sides.right))
    best.side = Side::both;
  return best;
}

// Every section where a side reaches the largest magnitude (within the
// tolerance), with the side or sides it is on.
std::vector<Extreme> places_of(const ExactBeam& beam, bool shear, const Extreme& best) {
  std::vector<Extreme> places;
  const double magnitude = std::fabs(best.value);
  for (const Section& s : beam.sections) {
    const Sides sides = sides_of(s, shear);
    const bool left = sides.left && same(beam, shear, std::fabs(*sides.left), magnitude);
    const bool right = sides.right && same(beam, shear, std::fabs(*sides.right), magnitude);
    if (!left && !right) continue;
    const bool one_value = left && right && same(beam, shear, *sides.left, *sides.right);
    if (left && (!right || one_value)) {
      places.push_back({*sides.left, s.x_m, one_value ? Side::both : Side::left});
      continue;
    }
    if (left) places.push_back({*sides.left, s.x_m, Side::left});
    places.push_back({*sides.right, s.x_m, Side::right});
  }
  return places;
}

// Q from one sign to the other at a section inside the span.
bool shear_changes_sign(const ExactBeam& beam, const Section& s) {
  if (!s.shear_left_kn || !s.shear_right_kn) return false;
  const double left = *s.shear_left_kn, right = *s.shear_right_kn;
  return !is_zero_shear(beam, left) && !is_zero_shear(beam, right) && (left > 0) != (right > 0);
}

// Where a linear load's intensity passes through 0 inside a segment, Q has
// a vertex of its own (Q' = -q = 0) that no section stands at; the largest
// |Q| may be there. The first such vertex larger than the sections' largest.
void shear_vertices(ExactBeam& beam) {
  for (const Segment& seg : beam.segments) {
    if (seg.shear[2] == 0.0) continue;
    const double x0 = beam.sections[seg.start_section].x_m;
    const double x1 = beam.sections[seg.end_section].x_m;
    const double x = -seg.shear[1] / (2 * seg.shear[2]);
    if (!(x - x0 > beam.zero.place_m && x1 - x > beam.zero.place_m)) continue;
    const double q = seg.shear[0] + seg.shear[1] * x + seg.shear[2] * x * x;
    if (!(std::fabs(q) > std::fabs(beam.max_shear.value) * (1 + same_magnitude))) continue;
    beam.max_shear = {q, x, Side::both};
    beam.max_shear_places = {beam.max_shear};
  }
}

}  // namespace

void find_extremes(ExactBeam& beam) {
  beam.max_shear = largest(beam, true);
  beam.max_moment = largest(beam, false);
  beam.max_shear_places = places_of(beam, true, beam.max_shear);
  beam.max_moment_places = places_of(beam, false, beam.max_moment);
  shear_vertices(beam);
  for (size_t i = 0; i < beam.sections.size(); ++i)
    if (shear_changes_sign(beam, beam.sections[i]))
      beam.shear_sign_changes.push_back(static_cast<int>(i));
}

}  // namespace analysis
