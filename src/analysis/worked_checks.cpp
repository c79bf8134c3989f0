// "Checking the diagrams": the rules a student checks the drawing by,
// applied to this problem with its numbers: the jumps of Q under forces and
// of M under couples, the kink under a force, the parabola bulging towards
// the load, dM/dx = Q on each segment, and the jumps of Q adding up to 0.
#include <cmath>

#include "analysis/exact_text.h"
#include "analysis/worked_terms.h"
#include "analysis/worked_writer.h"

namespace analysis {
namespace {

const Section* section_at(const ExactBeam& beam, double x) {
  for (const Section& s : beam.sections)
    if (s.x_m == x) return &s;
  return nullptr;
}

std::string side_value(const Writer& w, const std::optional<double>& v) {
  return w.value(v.value_or(0.0));  // beyond an end Q and M are 0
}

void write_point_checks(const ExactBeam& beam, const Writer& w, Lines& out) {
  for (const Action& a : beam.actions) {
    const Section* s = section_at(beam, a.x_m);
    if (!s) continue;
    if (a.kind == ActionKind::force)
      out.push_back(fill(w.phrases.check_force, {w.value(a.value), w.place(a.x_m),
                                                 side_value(w, s->shear_left_kn),
                                                 side_value(w, s->shear_right_kn)}));
    if (a.kind == ActionKind::couple)
      out.push_back(fill(w.phrases.check_couple,
                         {w.value(a.value), w.place(a.x_m), side_value(w, s->moment_left_knm),
                          side_value(w, s->moment_right_knm), w.value(-a.value)}));
    // A linearly varying load changes Q's slope along it: its rule is the
    // segments' dM/dx = Q below, not one slope.
    if (a.kind != ActionKind::distributed_load || a.value_at_end) continue;
    out.push_back(fill(w.phrases.check_load,
                       {w.place(a.x_m), w.place(a.end_m), w.value(-a.value * (a.end_m - a.x_m)),
                        w.value(-a.value), std::string(a.value > 0 ? w.phrases.bulge_down
                                                                   : w.phrases.bulge_up)}));
  }
}

// dM/dx of the collected M(x) is the collected Q(x); both read at the
// segment's middle.
void write_slopes(const ExactBeam& beam, const Writer& w, Lines& out) {
  int number = 0;
  for (const Segment& seg : beam.segments) {
    ++number;
    const double x = (beam.sections[seg.start_section].x_m + beam.sections[seg.end_section].x_m) / 2;
    // The cubic terms are 0 but under a linearly varying load.
    const double slope[3] = {seg.moment[1], 2 * seg.moment[2], 3 * seg.moment[3]};
    double shear = seg.shear[0] + seg.shear[1] * x;
    if (seg.shear[2] != 0.0) shear += seg.shear[2] * x * x;
    out.push_back(fill(w.phrases.check_slope,
                       {std::to_string(number), polynomial_text(slope, 3, w.language),
                        w.place(x), w.value(std::fabs(shear) <= beam.zero.shear_kn ? 0.0 : shear)}));
  }
}

// Q rises by each upward force and falls by each downward one (the load by
// its resultant); from 0 left of the beam it comes back to 0 past its end.
void write_jump_sum(const ExactBeam& beam, const Writer& w, Lines& out) {
  std::vector<Term> jumps;
  std::vector<double> numbers;
  for (const Action& a : beam.actions) {
    const ActionEffect effect = effect_of(a);
    for (const PowerTerm& t : effect.pieces.back().shear) {
      if (t.power != 0) continue;
      jumps.push_back({t.coefficient, ""});
      numbers.push_back(t.coefficient);
    }
  }
  if (jumps.empty()) return;
  bool exact = true;
  for (double n : numbers) exact = exact && printed_exactly(n);
  out.push_back(fill(w.phrases.check_sum,
                     {join_terms(jumps, false, w.language) + (exact ? " = 0" : " ≈ 0")}));
}

}  // namespace

std::string equals_sign(std::initializer_list<double> numbers) {
  for (double n : numbers)
    if (!printed_exactly(n)) return "≈";
  return "=";
}

void write_checks(const ExactBeam& beam, const Writer& w, Lines& out) {
  out.push_back(std::string(w.phrases.checks_heading));
  write_point_checks(beam, w, out);
  write_slopes(beam, w, out);
  write_jump_sum(beam, w, out);
}

}  // namespace analysis
