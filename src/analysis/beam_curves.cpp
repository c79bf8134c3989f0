// Q and M between the sections from the analysis's segment polynomials; its
// moment_zero sections give the M = 0 points, and a crossing exactly at a
// section between two segments is judged against the problem's own moment
// scale, never bitwise.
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

bool has_reason(const Section& s, SectionReason reason) {
  return std::find(s.reasons.begin(), s.reasons.end(), reason) != s.reasons.end();
}

}  // namespace

double beam_length(const ExactBeam& beam) {
  return beam.sections.empty() ? 0.0 : beam.sections.back().x_m;
}

// Q is quadratic and M cubic under a linearly varying load.
double segment_shear(const Segment& s, double x) {
  return s.shear[0] + (s.shear[1] + s.shear[2] * x) * x;
}

double segment_moment(const Segment& s, double x) {
  return s.moment[0] + (s.moment[1] + (s.moment[2] + s.moment[3] * x) * x) * x;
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
  // Inside a segment the analysis has found them already, as sections.
  for (const Section& s : beam.sections)
    if (has_reason(s, SectionReason::moment_zero)) zeros.push_back(s.x_m);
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
