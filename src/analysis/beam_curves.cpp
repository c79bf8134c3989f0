// M is at most quadratic on a segment: its zeros are the roots of the
// segment's polynomial inside the segment's stretch, found in closed form
// and judged against the problem's own moment scale, never bitwise.
#include "analysis/beam_curves.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// A moment this small against the largest |M| counts as 0.
constexpr double relative_zero = 1e-9;

double moment_scale(const ExactBeam& beam) {
  double scale = 0;
  for (const Section& s : beam.sections)
    scale = std::max({scale, std::fabs(s.moment_left_knm.value_or(0)),
                      std::fabs(s.moment_right_knm.value_or(0))});
  return scale;
}

// Real roots of c0 + c1 x + c2 x^2 (none when it is constant).
std::vector<double> roots(const double c[3], double tiny) {
  if (std::fabs(c[2]) <= tiny) {
    if (std::fabs(c[1]) <= tiny) return {};
    return {-c[0] / c[1]};
  }
  const double d = c[1] * c[1] - 4 * c[2] * c[0];
  if (d < 0) return {};
  const double q = -0.5 * (c[1] + std::copysign(std::sqrt(d), c[1]));
  std::vector<double> r;
  if (q != 0) r.push_back(q / c[2]);
  r.push_back(q != 0 ? c[0] / q : -c[1] / (2 * c[2]));
  return r;
}

// M takes both signs within a short step of x on this segment.
bool changes_sign(const Segment& s, double x, double step, double lo, double hi, double tiny) {
  const double left = segment_moment(s, std::max(lo, x - step));
  const double right = segment_moment(s, std::min(hi, x + step));
  return (left < -tiny && right > tiny) || (left > tiny && right < -tiny);
}

}  // namespace

double beam_length(const ExactBeam& beam) {
  return beam.sections.empty() ? 0.0 : beam.sections.back().x_m;
}

double segment_shear(const Segment& s, double x) { return s.shear[0] + s.shear[1] * x; }

double segment_moment(const Segment& s, double x) {
  return s.moment[0] + (s.moment[1] + s.moment[2] * x) * x;
}

double segment_start(const ExactBeam& beam, const Segment& s) {
  return beam.sections[s.start_section].x_m;
}

double segment_end(const ExactBeam& beam, const Segment& s) {
  return beam.sections[s.end_section].x_m;
}

std::vector<double> moment_zero_points(const ExactBeam& beam) {
  std::vector<double> zeros;
  if (!beam.solved) return zeros;
  const double length = beam_length(beam);
  const double tiny = relative_zero * std::max(moment_scale(beam), 1e-300);
  const double near = relative_zero * length;
  for (const Segment& s : beam.segments) {
    const double lo = segment_start(beam, s), hi = segment_end(beam, s);
    const double step = std::max((hi - lo) * 1e-4, near);
    for (const double x : roots(s.moment, tiny / std::max(length * length, 1.0))) {
      const bool inside = x > lo + near && x < hi - near && x > near && x < length - near;
      if (inside && changes_sign(s, x, step, lo, hi, tiny * 1e-3)) zeros.push_back(x);
    }
  }
  // Where M crosses 0 exactly at a section between two segments.
  for (std::size_t i = 1; i < beam.segments.size(); ++i) {
    const Segment& a = beam.segments[i - 1];
    const Segment& b = beam.segments[i];
    const double x = segment_end(beam, a);
    const double left = segment_moment(a, x), right = segment_moment(b, x);
    if (std::fabs(left) > tiny || std::fabs(right) > tiny) continue;
    const double before = segment_moment(a, x - (x - segment_start(beam, a)) * 0.01);
    const double after = segment_moment(b, x + (segment_end(beam, b) - x) * 0.01);
    if ((before < -tiny && after > tiny) || (before > tiny && after < -tiny)) zeros.push_back(x);
  }
  std::sort(zeros.begin(), zeros.end());
  zeros.erase(std::unique(zeros.begin(), zeros.end(),
                          [&](double p, double q) { return std::fabs(p - q) <= near; }),
              zeros.end());
  return zeros;
}

}  // namespace analysis
