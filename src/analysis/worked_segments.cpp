// Each segment as it is written on the board: Q(x) and M(x) term by term
// from the actions left of the cut, then collected, the values at both
// ends (each segment speaks of its own side), and where Q changes sign the
// equation Q(x0) = 0 solved with M(x0) substituted; a segment with Q = 0
// throughout is pure bending. Every number comes from the exact analysis.
#include <cmath>

#include "analysis/exact_text.h"
#include "analysis/worked_terms.h"
#include "analysis/worked_writer.h"

namespace analysis {
namespace {

struct SegmentTerms {
  std::vector<Term> shear, moment;
};

// The terms of every action the segment's cuts see, in the order of the
// actions by x; a distributed load gives its part up to the cut or its
// resultant, as load_effects describes.
SegmentTerms segment_terms(const ExactBeam& beam, const Segment& seg, Language language) {
  const double x0 = beam.sections[seg.start_section].x_m;
  const double x1 = beam.sections[seg.end_section].x_m;
  SegmentTerms t;
  for (int i : seg.left_actions)
    for (const EffectPiece& piece : effect_of(beam.actions[i]).pieces) {
      if (!segment_sees(piece, x0, x1)) continue;
      for (const PowerTerm& term : piece.shear) t.shear.push_back(cut_term(term, language));
      for (const PowerTerm& term : piece.moment) t.moment.push_back(cut_term(term, language));
    }
  return t;
}

std::string end_values(const Writer& w, double x, double shear, double moment) {
  return fill(w.phrases.values_at, {w.place(x), w.value(shear), w.value(moment)});
}

// M at the segment's own side of its Q = 0 section.
double vertex_moment(const ExactBeam& beam, const Segment& seg, int section) {
  const Section& s = beam.sections[section];
  if (section == seg.start_section) return *s.moment_right_knm;
  if (section == seg.end_section) return *s.moment_left_knm;
  return *s.moment_right_knm;
}

// Q(x0) = c0 + c1·x0 = 0, x0 = c0 / q, then M(x0) with x0's printed value.
void write_root(const ExactBeam& beam, const Segment& seg, int section, const Writer& w,
                Lines& out) {
  const double x0 = beam.sections[section].x_m;
  const double q = -seg.shear[1];
  out.push_back(fill(w.phrases.root_equation,
                     {polynomial_text(seg.shear, 2, w.language, "x0"),
                      w.value(seg.shear[0]) + " / " + w.value(q) + " = " + w.place(x0)}));
  const double moment = vertex_moment(beam, seg, section);
  const std::string substituted = polynomial_text(seg.moment, 3, w.language, w.place(x0));
  out.push_back(fill(w.phrases.root_moment,
                     {substituted,
                      equals_sign({x0, seg.moment[0], seg.moment[1], seg.moment[2], moment}),
                      w.value(moment)}));
}

void write_shear_zero(const ExactBeam& beam, const Segment& seg, const Writer& w, Lines& out) {
  const int s = *seg.shear_zero_section;
  if (s != seg.start_section && s != seg.end_section) {
    write_root(beam, seg, s, w, out);
    return;
  }
  out.push_back(fill(w.phrases.vertex_at,
                     {w.place(beam.sections[s].x_m), w.value(vertex_moment(beam, seg, s))}));
}

bool changes_sign_at(const ExactBeam& beam, int section) {
  for (int s : beam.shear_sign_changes)
    if (s == section) return true;
  return false;
}

void write_kink(const ExactBeam& beam, int section, const Writer& w, Lines& out) {
  const Section& s = beam.sections[section];
  out.push_back(fill(w.phrases.kink, {w.place(s.x_m), w.value(*s.shear_left_kn),
                                      w.value(*s.shear_right_kn), w.value(*s.moment_left_knm)}));
}

void write_segment(const ExactBeam& beam, const Segment& seg, int number, const Writer& w,
                   Lines& out) {
  const WorkedPhrases& ph = w.phrases;
  const Section& from = beam.sections[seg.start_section];
  const Section& to = beam.sections[seg.end_section];
  out.push_back(fill(ph.segment, {std::to_string(number), w.place(from.x_m), w.place(to.x_m)}) +
                std::string(seg.under_load ? ph.under_load : ""));
  const SegmentTerms t = segment_terms(beam, seg, w.language);
  out.push_back("  Q(x) = " + equation_chain({join_terms(t.shear, true, w.language),
                                              polynomial_text(seg.shear, 2, w.language)}));
  out.push_back("  M(x) = " + equation_chain({join_terms(t.moment, true, w.language),
                                              polynomial_text(seg.moment, 3, w.language)}));
  out.push_back(end_values(w, from.x_m, *from.shear_right_kn, *from.moment_right_knm));
  out.push_back(end_values(w, to.x_m, *to.shear_left_kn, *to.moment_left_knm));
  if (seg.pure_bending) out.push_back(fill(ph.pure_bending, {w.value(*from.moment_right_knm)}));
  if (seg.shear_zero_section) write_shear_zero(beam, seg, w, out);
  if (changes_sign_at(beam, seg.end_section)) write_kink(beam, seg.end_section, w, out);
}

}  // namespace

void write_segments(const ExactBeam& beam, const Writer& w, Lines& out) {
  out.push_back(std::string(w.phrases.sections_heading));
  int number = 0;
  for (const Segment& seg : beam.segments) write_segment(beam, seg, ++number, w, out);
}

}  // namespace analysis
