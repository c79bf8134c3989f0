// The general beam's worked solution. The equations are written from the
// loads' resultants as load_effects describes them (the last piece of each
// effect), the segments from the pieces their cuts see; every number is
// the exact analysis's.
//
// Index: the beam in words; the free body and its equations; the segments.
#include "analysis/model_solution.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_effects.h"
#include "analysis/model_phrases.h"
#include "analysis/sign_conventions.h"
#include "analysis/worked_phrases.h"
#include "analysis/worked_solution.h"
#include "analysis/worked_terms.h"
#include "analysis/worked_writer.h"

namespace analysis {
namespace {

// --- The beam in words -------------------------------------------------

void write_supports(const BeamModel& m, const Writer& w, const ModelPhrases& ph, Lines& out) {
  // Formatted once, since each kind of support needs it and the clamps use it twice.
  const std::string length = w.value(m.length_m);
  switch (m.supports) {
    case Supports::pin_and_roller:
      out.push_back(fill(ph.pin_and_roller, {length, w.value(m.pin_m), w.value(m.roller_m)}));
      // The beam starts at x = 0, so the pin's coordinate is itself the length of the left
      // overhang.
      if (m.pin_m > 0) out.push_back(fill(ph.overhang_left, {w.value(m.pin_m)}));
      // A roller at the very end leaves no overhang, and no sentence is written for it.
      if (m.roller_m < m.length_m)
        out.push_back(fill(ph.overhang_right, {w.value(m.length_m - m.roller_m)}));
      return;
    case Supports::clamp_left:
      // The second length is the free end's coordinate; in the clamp_right case below it is the
      // clamp's own.
      out.push_back(fill(ph.clamp_left, {length, length}));
      return;
    case Supports::clamp_right:
      out.push_back(fill(ph.clamp_right, {length, length}));
      return;
  }
}

void write_loads(const BeamModel& m, const ModelPhrases& ph, const Writer& w, Lines& out) {
  // Numbers start again at 1 for each kind of load, in the model's own order: P1, P2, then q1,
  // then M1.
  out.push_back(std::string(w.phrases.loads));
  for (size_t i = 0; i < m.forces.size(); ++i)
    out.push_back(fill(ph.force, {std::to_string(i + 1), w.value(m.forces[i].kn), w.value(m.forces[i].x_m)}));
  for (size_t i = 0; i < m.loads.size(); ++i) {
    const LinearLoad& q = m.loads[i];
    const std::string n = std::to_string(i + 1);
    // The exact comparison picks the sentence: 5 and 5 is uniform, 5 and 0 varies. The argument
    // order changes with it, as the linear phrase gives each end's value before its place.
    out.push_back(q.kn_per_m_start == q.kn_per_m_end
                      ? fill(ph.uniform_load, {n, w.value(q.kn_per_m_start), w.value(q.start_m), w.value(q.end_m)})
                      : fill(ph.linear_load, {n, w.value(q.kn_per_m_start), w.value(q.start_m),
                                              w.value(q.kn_per_m_end), w.value(q.end_m)}));
  }
  for (size_t i = 0; i < m.couples.size(); ++i)
    out.push_back(
        fill(ph.couple, {std::to_string(i + 1), w.value(m.couples[i].knm), w.value(m.couples[i].x_m)}));
  if (m.forces.empty() && m.loads.empty() && m.couples.empty())
    out.push_back(std::string(w.phrases.no_loads));
}

// --- The free body -----------------------------------------------------

// One resultant of the loads: a downward force at a point, or a couple.
struct Resultant {
  // A force of exactly 0 marks the resultant as a couple; moment_term, load_moments and downward
  // all tell the two apart by it.
  double force = 0.0;  // downward
  double x_m = 0.0;
  double couple = 0.0;  // counter-clockwise
};

// Every load's resultants, in the order of the equations: forces,
// distributed loads, couples (the analysis's actions carry them by x).
std::vector<Resultant> resultants(const ExactBeam& beam) {
  std::vector<Resultant> out;
  // One pass for each kind gives the order of the equations whatever the order of beam.actions;
  // within a kind that order is kept, and an action of any other kind is passed over.
  for (ActionKind kind : {ActionKind::force, ActionKind::distributed_load, ActionKind::couple})
    for (const Action& a : beam.actions) {
      if (a.kind != kind) continue;
      const ActionEffect effect = effect_of(a);
      // The last piece is the moment seen by a cut beyond the whole load. Its term of power 0 is a
      // couple and any other is taken as a force, both with the sign turned: a downward 10 kN at 3
      // m contributes -10·(x - 3) and becomes force 10 at 3. The pieces must not be empty.
      for (const PowerTerm& t : effect.pieces.back().moment)
        out.push_back(t.power == 0 ? Resultant{0.0, t.point_m, -t.coefficient}
                                   : Resultant{-t.coefficient, t.point_m, 0.0});
    }
  return out;
}

// A distributed load's resultants as a student writes them down.
void write_load_resultants(const ExactBeam& beam, const Writer& w, const ModelPhrases& ph,
                           Lines& out) {
  int n = 0;
  bool heading = false;
  for (const LinearLoad& q : beam.model.loads) {
    // Counted before the skip below, so that q2 here is the same load as q2 in write_loads even
    // when q1 has no resultant.
    ++n;
    // A load of no length or of zero value at both ends has nothing to replace; skipping it also
    // keeps the divisions by span away from zero.
    if (!(q.start_m < q.end_m) || (q.kn_per_m_start == 0 && q.kn_per_m_end == 0)) continue;
    // Written with the first load that has a resultant, so a beam without one gets no empty
    // heading.
    if (!heading) out.push_back(std::string(ph.resultants));
    heading = true;
    Action a = {ActionKind::distributed_load, q.kn_per_m_start, q.start_m, q.end_m, {}};
    // Set only when the ends differ, so a uniform load goes to effect_of as one without a second
    // value.
    if (q.kn_per_m_end != q.kn_per_m_start) a.value_at_end = q.kn_per_m_end;
    const std::string a_text = w.value(q.start_m), b_text = w.value(q.end_m);
    const double span = q.end_m - q.start_m;
    // load_effects puts a rectangle's resultant at (a + b) / 2, computed so.
    const double centre = (q.start_m + q.end_m) / 2;
    const ActionEffect effect = effect_of(a);
    for (const PowerTerm& t : effect.pieces.back().moment) {
      const double force = -t.coefficient;
      // Exact equality works because centre is computed by the same expression as the rectangle's
      // point. A resultant anywhere else is taken for a triangle's.
      if (t.point_m == centre) {
        out.push_back(fill(ph.rectangle, {std::to_string(n), w.value(force / span), b_text, a_text,
                                          w.value(force), a_text, b_text, w.value(t.point_m)}));
      } else {
        // The resultant lies on the tall side of the centre. From 2 m to 8 m the centre is 5: a
        // load tall at the end acts at 8 - 6/3 = 6, one tall at the start at 2 + 6/3 = 4.
        const bool tall_at_end = t.point_m > centre;
        const std::string third = tall_at_end ? b_text + " - (" + b_text + " - " + a_text + ")/3"
                                              : a_text + " + (" + b_text + " - " + a_text + ")/3";
        // The height is recovered from the area, F = q·span/2: 30 kN over 6 m gives 2·30/6 = 10
        // kN/m.
        out.push_back(fill(ph.triangle, {std::to_string(n), w.value(2 * force / span), b_text, a_text,
                                         w.value(force)}));
        out.push_back(fill(ph.triangle_place, {third, w.value(t.point_m)}));
      }
    }
  }
}

// A term of a sum of moments about p (counter-clockwise positive): a
// downward F at c gives -F·(c - p), written with the arm's length.
Term moment_term(const Writer& w, const Resultant& r, double pivot) {
  // A couple has the same moment about every point, so it takes neither pivot nor arm.
  if (r.force == 0.0) return {r.couple, ""};
  const double arm = r.x_m - pivot;
  // The sign goes into the coefficient and the arm is written without one. A downward 10 at x = 2
  // about 4 has arm -2 and gives +10·2; about 0 it gives -10·2.
  return {arm >= 0 ? -r.force : r.force, w.value(std::fabs(arm))};
}

std::vector<Term> load_moments(const Writer& w, const std::vector<Resultant>& loads,
                               double pivot) {
  std::vector<Term> terms;
  // A force through the pivot has no arm and is left out, while a couple standing there still
  // counts.
  for (const Resultant& r : loads)
    if (r.force == 0.0 || r.x_m != pivot) terms.push_back(moment_term(w, r, pivot));
  return terms;
}

// Takes its list by value, so the caller's terms keep their signs for the equation they also
// appear in.
std::vector<Term> negated(std::vector<Term> terms) {
  for (Term& t : terms) t.coefficient = -t.coefficient;
  return terms;
}

std::vector<Term> operator+(std::vector<Term> a, const std::vector<Term>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Couples have no part in the vertical sum, so a beam loaded by couples alone gives an empty list.
std::vector<Term> downward(const std::vector<Resultant>& loads) {
  std::vector<Term> terms;
  for (const Resultant& r : loads)
    if (r.force != 0.0) terms.push_back({r.force, ""});
  return terms;
}

// The sign as the equation gives it, and in words only where the reaction
// acts against its assumed direction: "-10 kN, that is 10 kN downward".
std::string result(const Writer& w, const ModelPhrases& ph, double value, std::string_view unit,
                   std::string_view negative) {
  const std::string text = w.value(std::fabs(value)) + " " + std::string(unit);
  // Tests the written text, not the number: a tiny negative remainder that prints as "0" is given
  // as plain 0, with no direction in words.
  if (w.value(std::fabs(value)) == "0" || value > 0) return text;
  return fill(ph.against, {w.value(value) + " " + std::string(unit), text + " " + std::string(negative)});
}

// A reaction at r in a sum of moments about p: R·(r - p).
Term reaction_term(const Writer& w, const std::string& name, double at, double pivot) {
  // The opposite sign to moment_term's, because a reaction is assumed upward: to the right of the
  // pivot it turns the beam counter-clockwise.
  const double arm = at - pivot;
  return {arm >= 0 ? 1.0 : -1.0, name + "·" + w.value(std::fabs(arm))};
}

void write_support_reactions(const ExactBeam& beam, const Writer& w, const ModelPhrases& ph,
                             Lines& out) {
  // Moments about the pin come first because R_A has no arm there, which leaves R_B as the one
  // unknown; the vertical sum then gives R_A. With the pin at 0, the roller at 4 and 10 kN at 2:
  // R_B·4 - 10·2 = 0, R_B = 5, R_A = 10 - 5 = 5.
  const BeamModel& m = beam.model;
  const std::vector<Resultant> loads = resultants(beam);
  // Positive only with the roller to the right of the pin, which the signs written below count on.
  const double span = m.roller_m - m.pin_m;
  // The reactions are read by position: the pin's first, the roller's second.
  const double left = beam.reactions[0].force_kn, right = beam.reactions[1].force_kn;
  out.push_back(fill(ph.moments_about_pin, {w.value(m.pin_m)}));
  const std::vector<Term> about_pin = load_moments(w, loads, m.pin_m);
  out.push_back("  " + join_terms(std::vector<Term>{reaction_term(w, "R_B", m.roller_m, m.pin_m)} +
                                      about_pin,
                                  true, w.language) +
                " = 0");
  // Moving the loads across the equals sign turns their signs, hence negated; the result is the
  // exact analysis's R_B, not a division done here.
  out.push_back("  " + equation_chain({"R_B", "(" + join_terms(negated(about_pin), true, w.language) + ") / " +
                                                  w.value(span),
                                       result(w, ph, right, w.phrases.kn, w.phrases.downward)}));
  out.push_back(std::string(ph.forces_sum));
  out.push_back("  " + join_terms(std::vector<Term>{{1, "R_A"}, {1, "R_B"}} + negated(downward(loads)),
                                  true, w.language) +
                " = 0");
  // R_B enters as a number with its own sign, so an R_B of -5 adds 5 to R_A.
  out.push_back("  " + equation_chain({"R_A", join_terms(downward(loads) + std::vector<Term>{{-right, ""}},
                                                         true, w.language),
                                       result(w, ph, left, w.phrases.kn, w.phrases.downward)}));
  // About the roller R_B drops out, so this sum tests R_A, which the moment equation above did not
  // contain. In the example: -5·4 + 10·2 = 0.
  out.push_back(fill(ph.check_about, {w.value(m.roller_m)}));
  out.push_back("  " + join_terms(std::vector<Term>{{-left, w.value(span)}} +
                                      load_moments(w, loads, m.roller_m),
                                  true, w.language) +
                " ≈ 0");
}

void write_clamp_reactions(const ExactBeam& beam, const Writer& w, const ModelPhrases& ph,
                           Lines& out) {
  const std::vector<Resultant> loads = resultants(beam);
  const Reaction& clamp = beam.reactions[0];
  // The vertical sum holds R_A alone and the moments about the clamp hold M_A alone, so each
  // equation has a single unknown.
  out.push_back(std::string(ph.forces_sum));
  out.push_back("  " + join_terms(std::vector<Term>{{1, "R_A"}} + negated(downward(loads)), true, w.language) +
                " = 0");
  out.push_back("  " + equation_chain({"R_A", join_terms(downward(loads), true, w.language),
                                       result(w, ph, clamp.force_kn, w.phrases.kn, w.phrases.downward)}));
  out.push_back(fill(ph.moments_about_clamp, {w.value(clamp.x_m)}));
  const std::vector<Term> about = load_moments(w, loads, clamp.x_m);
  out.push_back("  " + join_terms(std::vector<Term>{{1, "M_A"}} + about, true, w.language) + " = 0");
  out.push_back("  " + equation_chain({"M_A", join_terms(negated(about), true, w.language),
                                       result(w, ph, clamp.moment_knm, w.phrases.knm, w.phrases.clockwise)}));
  // The clamp stands at one end of the beam; exactly 0 means the left one, and the free end is
  // then at the full length.
  const double free_end = clamp.x_m == 0.0 ? beam.model.length_m : 0.0;
  out.push_back(fill(ph.check_about, {w.value(free_end)}));
  const double arm = clamp.x_m - free_end;
  // About the free end both R_A and M_A enter, so the check tests them together. Clamped at 0 with
  // L = 4 and 10 kN at the free end: R_A = 10, M_A = 40, the arm is -4, and 40 - 10·4 = 0; the
  // load itself passes through the pivot.
  out.push_back("  " + join_terms(std::vector<Term>{{clamp.moment_knm, ""},
                                                    {arm >= 0 ? clamp.force_kn : -clamp.force_kn,
                                                     w.value(std::fabs(arm))}} +
                                      load_moments(w, loads, free_end),
                                  true, w.language) +
                " ≈ 0");
}

// States the assumed directions before any equation uses them, then the resultants, since the
// equations are written with those and not with the distributed loads.
void write_free_body(const ExactBeam& beam, const Writer& w, const ModelPhrases& ph,
                     Lines& out) {
  const BeamModel& m = beam.model;
  out.push_back(std::string(m.supports == Supports::pin_and_roller ? w.phrases.supports_heading
                                                                    : w.phrases.clamp_heading));
  if (m.supports == Supports::pin_and_roller)
    out.push_back(fill(ph.unknowns_supports, {w.value(m.pin_m), w.value(m.roller_m)}));
  else
    out.push_back(fill(ph.unknowns_clamp, {w.value(beam.reactions[0].x_m)}));
  out.push_back(std::string(ph.horizontal));
  write_load_resultants(beam, w, ph, out);
  if (m.supports == Supports::pin_and_roller)
    write_support_reactions(beam, w, ph, out);
  else
    write_clamp_reactions(beam, w, ph, out);
}

// --- The segments ------------------------------------------------------

struct SegmentTerms {
  // The loads' own terms before they are collected; write_model_segments sets them beside the
  // segment's polynomial.
  std::vector<Term> shear, moment;
};

// An effect may have several pieces, valid for cuts in different places; only those segment_sees
// accepts between the segment's two ends go into the sums. left_actions holds indices into
// beam.actions.
SegmentTerms segment_terms(const ExactBeam& beam, const Writer& w, const Segment& seg) {
  const double x0 = beam.sections[seg.start_section].x_m;
  const double x1 = beam.sections[seg.end_section].x_m;
  SegmentTerms t;
  for (int i : seg.left_actions)
    for (const EffectPiece& piece : effect_of(beam.actions[i]).pieces) {
      if (!segment_sees(piece, x0, x1)) continue;
      for (const PowerTerm& p : piece.shear) t.shear.push_back(cut_term(p, w.language));
      for (const PowerTerm& p : piece.moment) t.moment.push_back(cut_term(p, w.language));
    }
  return t;
}

// A couple makes M jump at its section, so the side matters: the segment's start is read on its
// right, its end or a point inside on the left. The value on that side must be present.
double moment_at_section(const ExactBeam& beam, int section, const Segment& seg) {
  const Section& s = beam.sections[section];
  return section == seg.start_section ? *s.moment_right_knm : *s.moment_left_knm;
}

// An end that is also a support does not count as free.
bool is_free_end(const ExactBeam& beam, int section) {
  const Section& s = beam.sections[section];
  const bool end = std::find(s.reasons.begin(), s.reasons.end(), SectionReason::end) != s.reasons.end();
  return end && std::find(s.reasons.begin(), s.reasons.end(), SectionReason::support) == s.reasons.end();
}

void write_shear_zeros(const ExactBeam& beam, const Writer& w, const Segment& seg,
                       const ModelPhrases& ph, Lines& out) {
  // M'(x) = Q(x), so M has a horizontal tangent at these sections.
  for (int section : seg.shear_zero_sections) {
    // At a free end Q = 0 only because nothing acts beyond it: no vertex.
    if (is_free_end(beam, section)) continue;
    const std::string x0 = w.value(beam.sections[section].x_m);
    const bool inside = section != seg.start_section && section != seg.end_section;
    // The equation is written only for a zero strictly inside the segment; at a boundary its place
    // is already known and the x0 line is enough.
    if (inside) out.push_back("  " + polynomial_text(seg.shear, 3, w.language) + " = 0");
    // shear[2] is the coefficient of x², non-zero where the load varies linearly. With Q = 20 - 5x
    // it is 0 and the linear phrase gives x0 = 4.
    out.push_back(fill(inside && seg.shear[2] != 0.0 ? ph.shear_zero_quadratic : ph.shear_zero_linear,
                       {x0}));
    out.push_back(fill(ph.moment_at, {x0, w.value(moment_at_section(beam, section, seg))}));
  }
}

void write_model_segments(const ExactBeam& beam, const Writer& w, const ModelPhrases& ph,
                          Lines& out) {
  out.push_back(std::string(w.phrases.sections_heading));
  int number = 0;
  for (const Segment& seg : beam.segments) {
    const Section& from = beam.sections[seg.start_section];
    const Section& to = beam.sections[seg.end_section];
    out.push_back(fill(w.phrases.segment, {std::to_string(++number), w.value(from.x_m), w.value(to.x_m)}) +
                  std::string(seg.under_load ? w.phrases.under_load : ""));
    const SegmentTerms t = segment_terms(beam, w, seg);
    // The left side keeps one term for each contribution, the right the collected polynomial:
    // three coefficients for Q and four for M, which is one degree higher.
    out.push_back("  Q(x) = " +
                  equation_chain({join_terms(t.shear, true, w.language), polynomial_text(seg.shear, 3, w.language)}));
    out.push_back("  M(x) = " +
                  equation_chain({join_terms(t.moment, true, w.language), polynomial_text(seg.moment, 4, w.language)}));
    // The start is read just right of its section and the end just left of its own, because a
    // force makes Q jump and a couple makes M jump exactly there.
    out.push_back(fill(w.phrases.values_at, {w.value(from.x_m), w.value(*from.shear_right_kn), w.value(*from.moment_right_knm)}));
    out.push_back(fill(w.phrases.values_at, {w.value(to.x_m), w.value(*to.shear_left_kn), w.value(*to.moment_left_knm)}));
    // With Q = 0 throughout, M is constant, and its value at the start serves for the whole
    // segment.
    if (seg.pure_bending) out.push_back(fill(ph.pure_bending, {w.value(*from.moment_right_knm)}));
    write_shear_zeros(beam, w, seg, ph, out);
  }
}

}  // namespace

// Also the opening part of model_solution, which wraps these lines itself; wrapping here would
// wrap them twice.
std::vector<std::string> model_in_words(const ExactBeam& beam, Language language) {
  const Writer w = {worked_phrases(language), language};
  Lines lines;
  write_supports(beam.model, w, model_phrases(language), lines);
  write_loads(beam.model, model_phrases(language), w, lines);
  return lines;
}

std::vector<std::string> model_solution(const ExactBeam& beam, Language language) {
  const Writer w = {worked_phrases(language), language};
  const ModelPhrases& ph = model_phrases(language);
  Lines raw = {std::string(w.phrases.title)};
  for (std::string& line : model_in_words(beam, language)) raw.push_back(line);
  // Kept in a named local because the loop below takes pointers to its strings.
  const SignConventions s = sign_conventions(language);
  raw.push_back(std::string(w.phrases.signs));
  for (const std::string* line : {&s.load, &s.couple, &s.shear, &s.moment}) raw.push_back(*line);
  raw.push_back("");
  write_free_body(beam, w, ph, raw);
  raw.push_back("");
  write_model_segments(beam, w, ph, raw);
  raw.push_back("");
  raw.push_back(std::string(w.phrases.extremes_heading));
  write_extremes(beam, w, raw);
  raw.push_back("");
  write_checks(beam, w, raw);
  Lines lines;
  // Wrapping comes last and in one place, so the helpers above can write lines of any length. One
  // raw line may become several.
  for (const std::string& line : raw)
    for (std::string& part : wrap_line(line, worked_solution_width)) lines.push_back(part);
  return lines;
}

}  // namespace analysis
