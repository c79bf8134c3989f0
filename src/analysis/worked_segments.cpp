// Each segment as it is written on the board: Q(x) and M(x) term by term
// from the actions left of the cut, then the same simplified, then the
// values at the ends. Every number comes from the exact analysis.
#include "analysis/worked_segments.h"

#include "analysis/exact_text.h"
#include "analysis/worked_terms.h"

namespace analysis {
namespace {

struct SegmentTerms {
  std::vector<Term> shear, moment;
};

void add_cut_terms(const std::vector<PowerTerm>& terms, std::vector<Term>& out) {
  for (const PowerTerm& t : terms) out.push_back(cut_term(t));
}

// The terms of every action the segment's cuts see, in the order of the
// actions by x; a distributed load gives its part up to the cut or its
// resultant, as load_effects describes.
SegmentTerms segment_terms(const ExactBeam& beam, const Segment& seg) {
  const double x0 = beam.sections[seg.start_section].x_m;
  const double x1 = beam.sections[seg.end_section].x_m;
  SegmentTerms t;
  for (int i : seg.left_actions)
    for (const EffectPiece& piece : effect_of(beam.actions[i]).pieces) {
      if (!segment_sees(piece, x0, x1)) continue;
      add_cut_terms(piece.shear, t.shear);
      add_cut_terms(piece.moment, t.moment);
    }
  return t;
}

double stationary_moment(const ExactBeam& beam, int section) {
  for (const StationaryPoint& s : beam.stationary)
    if (s.x_m == beam.sections[section].x_m) return s.moment_knm;
  return 0.0;
}

std::string end_values(const WorkedPhrases& ph, double x, double shear, double moment) {
  return fill(ph.values_at, {value_text(x), value_text(shear), value_text(moment)});
}

}  // namespace

void write_segments(const ExactBeam& beam, const WorkedPhrases& ph,
                    std::vector<std::string>& lines) {
  lines.push_back(std::string(ph.sections_heading));
  int number = 0;
  for (const Segment& seg : beam.segments) {
    const Section& from = beam.sections[seg.start_section];
    const Section& to = beam.sections[seg.end_section];
    lines.push_back(
        fill(ph.segment, {std::to_string(++number), value_text(from.x_m), value_text(to.x_m)}) +
        std::string(seg.under_load ? ph.under_load : ""));
    const SegmentTerms t = segment_terms(beam, seg);
    lines.push_back("  Q(x) = " +
                    equation_chain({join_terms(t.shear, true), polynomial_text(seg.shear, 2)}));
    lines.push_back("  M(x) = " +
                    equation_chain({join_terms(t.moment, true), polynomial_text(seg.moment, 3)}));
    lines.push_back(end_values(ph, from.x_m, *from.shear_right_kn, *from.moment_right_knm));
    lines.push_back(end_values(ph, to.x_m, *to.shear_left_kn, *to.moment_left_knm));
    if (seg.shear_zero_section) {
      const int s = *seg.shear_zero_section;
      lines.push_back(fill(ph.shear_zero, {value_text(beam.sections[s].x_m),
                                           value_text(stationary_moment(beam, s))}));
    }
  }
}

}  // namespace analysis
