// The worked solution: the problem in words, the free body, the reactions
// from the equilibrium equations with their check and the answer, then the
// segments (worked_segments.cpp), the extremes (worked_extremes.cpp) and the
// checks of the diagrams (worked_checks.cpp); every line is wrapped last.
#include "analysis/worked_solution.h"

#include <cmath>

#include "analysis/load_effects.h"
#include "analysis/sign_conventions.h"
#include "analysis/worked_terms.h"
#include "analysis/worked_writer.h"

namespace analysis {
namespace {

// Gives the first action of that kind, or null when the beam has none; a second one of the same
// kind would never be reached. The pointer leads into beam.actions, so it holds only while the
// beam lives and that list is not changed.
const Action* find_action(const ExactBeam& beam, ActionKind kind) {
  for (const Action& a : beam.actions)
    if (a.kind == kind) return &a;
  return nullptr;
}

// The loads in the order the equations name them: P, q, M0.
std::vector<const Action*> equation_loads(const ExactBeam& beam) {
  // The order goes by kind, not by x, and a kind the beam lacks is skipped. The equations and the
  // test for a beam without loads all go through this list, so their terms follow the same order.
  std::vector<const Action*> loads;
  for (ActionKind kind : {ActionKind::force, ActionKind::distributed_load, ActionKind::couple})
    if (const Action* a = find_action(beam, kind)) loads.push_back(a);
  return loads;
}

void write_problem(const ExactBeam& beam, const Writer& w, Lines& out) {
  const WorkedPhrases& ph = w.phrases;
  const TypedProblem& p = beam.typed;
  const std::string length = w.place(p.length_m);
  out.push_back(fill(p.beam_type == simply_supported ? ph.simply_supported_beam : ph.cantilever_beam,
                     {length, length}));
  out.push_back(std::string(ph.loads));
  const Action* force = find_action(beam, ActionKind::force);
  const Action* load = find_action(beam, ActionKind::distributed_load);
  const Action* couple = find_action(beam, ActionKind::couple);
  if (force) out.push_back(fill(ph.force, {w.value(force->value), w.place(force->x_m)}));
  if (load)
    out.push_back(fill(ph.distributed_load,
                       {w.value(load->value), w.place(load->x_m), w.place(load->end_m)}));
  // A distributed load can be typed and still have no action, when it starts and ends at the same
  // place. Its numbers then come from the typed problem, because there is no action to read them
  // from.
  if (!load && p.load_kn_per_m != 0)
    out.push_back(fill(ph.empty_distributed_load, {w.value(p.load_kn_per_m),
                                                   w.place(p.load_start_m), w.place(p.load_end_m)}));
  if (couple) out.push_back(fill(ph.couple, {w.value(couple->value), w.place(couple->x_m)}));
  // The typed q is tested as well: without that, a beam whose q covers no length would get both
  // the sentence above and this one.
  if (!force && !load && !couple && p.load_kn_per_m == 0) out.push_back(std::string(ph.no_loads));
}

void write_signs(const Writer& w, Lines& out) {
  const SignConventions s = sign_conventions(w.language);
  out.push_back(std::string(w.phrases.signs));
  for (const std::string* line : {&s.load, &s.couple, &s.shear, &s.moment}) out.push_back(*line);
}

// The terms of a sum over the loads' resultants (the last piece of each
// effect), negated: -Q, or -M read at the far support, whose term
// c·(L - p) is written {-c, arm(p)}. Read at A instead, c·(0 - p) is
// -c·p: the arms' terms keep that sign, the couples' (c) do not.
template <typename Arm>
std::vector<Term> resultant_terms(const ExactBeam& beam, bool moments, bool at_a, Arm arm) {
  std::vector<Term> t;
  for (const Action* a : equation_loads(beam)) {
    // Kept in a local because the inner loop walks a vector inside it, which has to outlive the
    // loop.
    const ActionEffect effect = effect_of(*a);
    // With L = 6, a moment term c = -20 at p = 2 becomes {20, "2"} about A and {20, "(6 - 2)"}
    // about B. A constant term of 40, which has no arm, stays 40 about A and becomes -40 about B.
    for (const PowerTerm& term : moments ? effect.pieces.back().moment : effect.pieces.back().shear)
      t.push_back(term.power == 0 ? Term{at_a ? term.coefficient : -term.coefficient, ""}
                                  : Term{-term.coefficient, arm(term.point_m)});
  }
  return t;
}

// Clockwise about A (as loads_moment_about_a), counter-clockwise about B,
// the loads' downward forces.
std::vector<Term> moments_about_a(const ExactBeam& beam, const Writer& w) {
  return resultant_terms(beam, true, true, [&](double point) { return w.place(point); });
}

std::vector<Term> moments_about_b(const ExactBeam& beam, const Writer& w) {
  const std::string length = w.place(beam.typed.length_m);
  // The arm is written as an open difference, such as (6 - 2), so that the reader sees where the
  // distance comes from.
  return resultant_terms(beam, true, false, [&](double point) {
    return "(" + length + " - " + w.place(point) + ")";
  });
}

std::vector<Term> downward_forces(const ExactBeam& beam) {
  // Reads the shear terms with their sign turned, so a step of -20 in Q is listed as a downward
  // force of 20. The empty arm leaves a bare number.
  return resultant_terms(beam, false, false, [](double) { return std::string(); });
}

std::vector<Term> negated(std::vector<Term> terms) {
  // Works on its own copy, so callers can use the same list again for the next line. A zero turns
  // into -0.0, and join_terms reads the sign bit: a term of 0 moved across the equation shows as
  // "- 0".
  for (Term& t : terms) t.coefficient = -t.coefficient;
  return terms;
}

std::vector<Term> operator+(std::vector<Term> a, const std::vector<Term>& b) {
  // Puts one list after the other without adding up like terms; the left operand's terms are
  // written first, which keeps the unknown reaction at the head of its equation.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string joined(const std::vector<Term>& terms, const Writer& w) {
  // Terms of 0 are kept, so a load that contributes nothing to a sum still shows in it.
  return join_terms(terms, false, w.language);
}

// "R_B = 5 kN, downward": the magnitude and the real direction; a zero has none.
std::string summary(const Writer& w, const std::string& name, double value, std::string_view unit,
                    std::string_view positive, std::string_view negative) {
  const std::string magnitude = w.value(std::fabs(value));
  std::string text = name + " = " + magnitude + " " + std::string(unit);
  // The test is on the printed text, not the value: a tiny force that prints as "0" gets no
  // direction either. The sign is dropped from the magnitude because the word carries it.
  if (magnitude != "0") text += ", " + std::string(value < 0 ? negative : positive);
  return text;
}

void write_resultant(const ExactBeam& beam, const Writer& w, Lines& out) {
  const Action* load = find_action(beam, ActionKind::distributed_load);
  if (!load) return;
  const Equilibrium& e = beam.equilibrium;
  // The end goes in before the start, since the phrase reads q (b - a): for q = 10 from 1 to 4
  // that is 10 (4 - 1) = 30, placed at (1 + 4) / 2 = 2.5.
  out.push_back(fill(w.phrases.resultant, {w.value(load->value), w.place(load->end_m),
                                           w.place(load->x_m), w.value(e.load_resultant_kn)}));
  out.push_back(fill(w.phrases.resultant_place,
                     {w.place(load->x_m), w.place(load->end_m), w.place(e.load_centre_m)}));
}

// "X = (sum) / L = total / L = result": the sum's own line only when it is
// more than one number.
std::string divided(const std::string& name, const std::vector<Term>& sum, double total,
                    const std::string& length, const std::string& result, const Writer& w) {
  std::vector<std::string> chain = {name};
  // Terms 20·2 and 40 over a length of 6 give "R_B = (20·2 + 40) / 6 = 80 / 6 = 13.333 kN". A lone
  // couple of 40 skips this step, as "(40) / 6" would only repeat "40 / 6".
  if (!(sum.size() == 1 && sum[0].factor.empty())) chain.push_back("(" + joined(sum, w) + ") / " + length);
  chain.push_back(w.value(total) + " / " + length);
  chain.push_back(result);
  return "  " + equation_chain(chain);
}

// The check about B reads 0 exactly only when every number in it printed
// exactly; otherwise "≈ 0".
std::string check_line(const std::vector<Term>& terms, const Writer& w) {
  bool exact = true;
  // One rounded coefficient is enough for "≈": a reaction of 40/3, shown as 13.333, already causes
  // it.
  for (const Term& t : terms) exact = exact && printed_exactly(t.coefficient);
  return "  " + joined(terms, w) + (exact ? " = 0" : " ≈ 0");
}

void write_support_reactions(const ExactBeam& beam, const Writer& w, Lines& out) {
  const WorkedPhrases& ph = w.phrases;
  const Equilibrium& e = beam.equilibrium;
  const std::string length = w.place(beam.typed.length_m);
  // The first reaction is taken as A's and the second as B's, so this needs a beam with both, in
  // that order.
  const double left = beam.reactions[0].force_kn, right = beam.reactions[1].force_kn;
  const std::string kn = " " + std::string(ph.kn);
  for (std::string_view line : {ph.supports_heading, ph.free_body_supports, ph.horizontal})
    out.push_back(std::string(line));
  write_resultant(beam, w, out);
  out.push_back(std::string(ph.moments_about_a));
  // R_A has no arm about A, so this equation holds R_B alone and has to come first; the sum of
  // forces then gives R_A from it. The sum about B uses R_A but not R_B, which makes it a check on
  // the first result.
  const std::vector<Term> about_a = moments_about_a(beam, w);
  out.push_back("  " + joined(std::vector<Term>{{1, "R_B·" + length}} + negated(about_a), w) + " = 0");
  out.push_back(divided("R_B", about_a, e.loads_moment_about_a_knm, length, w.value(right) + kn, w));
  out.push_back(std::string(ph.forces_sum));
  const std::vector<Term> down = downward_forces(beam);
  out.push_back("  " + joined(std::vector<Term>{{1, "R_A"}, {1, "R_B"}} + negated(down), w) + " = 0");
  out.push_back("  " + equation_chain({"R_A", joined(down + std::vector<Term>{{-right, ""}}, w),
                                       w.value(left) + kn}));
  out.push_back(std::string(ph.check_about_b));
  // The upward R_A turns clockwise about B, hence the minus. With 20 at x = 2, a couple term of 40
  // and L = 6, R_A is 6.667 and the sum is -6.667·6 + 20·(6 - 2) - 40.
  out.push_back(check_line(std::vector<Term>{{-left, length}} + moments_about_b(beam, w), w));
  out.push_back(fill(ph.answer, {summary(w, "R_A", left, ph.kn, ph.upward, ph.downward) +
                                 std::string(ph.and_then) +
                                 summary(w, "R_B", right, ph.kn, ph.upward, ph.downward)}));
}

void write_clamp_reactions(const ExactBeam& beam, const Writer& w, Lines& out) {
  const WorkedPhrases& ph = w.phrases;
  const std::string length = w.place(beam.typed.length_m);
  // One reaction carries both the force and the moment of the clamp.
  const Reaction& clamp = beam.reactions[0];
  for (std::string_view line : {ph.clamp_heading, ph.free_body_clamp, ph.horizontal})
    out.push_back(std::string(line));
  write_resultant(beam, w, out);
  out.push_back(std::string(ph.forces_sum));
  const std::vector<Term> down = downward_forces(beam);
  out.push_back("  " + joined(std::vector<Term>{{1, "R_A"}} + negated(down), w) + " = 0");
  // For a single force of 20 the sum is just "20", and equation_chain drops it before "20 kN",
  // leaving "R_A = 20 kN".
  out.push_back("  " + equation_chain({"R_A", joined(down, w),
                                       w.value(clamp.force_kn) + " " + std::string(ph.kn)}));
  out.push_back(std::string(ph.moments_about_a));
  const std::vector<Term> about_a = moments_about_a(beam, w);
  out.push_back("  " + joined(std::vector<Term>{{1, "M_A"}} + negated(about_a), w) + " = 0");
  out.push_back("  " + equation_chain({"M_A", joined(about_a, w),
                                       w.value(clamp.moment_knm) + " " + std::string(ph.knm)}));
  out.push_back(std::string(ph.check_about_b));
  // M_A has no factor because a couple has the same moment about every point. A force of 20 at x =
  // 2 with L = 6 gives R_A = 20 and M_A = 40, and the check reads 40 - 20·6 + 20·(6 - 2) = 0.
  out.push_back(check_line(std::vector<Term>{{clamp.moment_knm, ""}, {-clamp.force_kn, length}} +
                               moments_about_b(beam, w),
                           w));
  out.push_back(fill(ph.answer,
                     {summary(w, "R_A", clamp.force_kn, ph.kn, ph.upward, ph.downward) +
                      std::string(ph.and_then) +
                      summary(w, "M_A", clamp.moment_knm, ph.knm, ph.counter_clockwise,
                              ph.clockwise)}));
}

bool has_loads(const ExactBeam& beam) {
  // A distributed load of no length has no action, so a beam with only that counts as unloaded,
  // although write_problem still names it.
  return !equation_loads(beam).empty();
}

void write_solution(const ExactBeam& beam, const Writer& w, Lines& raw) {
  write_problem(beam, w, raw);
  write_signs(w, raw);
  raw.push_back("");
  // Without loads one sentence stands for the reactions, segments, extremes and checks, so none of
  // their writers runs.
  if (!has_loads(beam)) {
    raw.push_back(std::string(w.phrases.no_loads_answer));
    return;
  }
  if (beam.typed.beam_type == simply_supported) {
    write_support_reactions(beam, w, raw);
  } else {
    write_clamp_reactions(beam, w, raw);
  }
  raw.push_back("");
  write_segments(beam, w, raw);
  raw.push_back("");
  // The heading is added here rather than in write_extremes, because extremes_in_words uses that
  // function for its lines alone.
  raw.push_back(std::string(w.phrases.extremes_heading));
  write_extremes(beam, w, raw);
  raw.push_back("");
  write_checks(beam, w, raw);
}

}  // namespace

std::vector<std::string> problem_in_words(const ExactBeam& beam, Language language) {
  Lines lines;
  write_problem(beam, Writer{worked_phrases(language), language}, lines);
  return lines;
}

std::vector<std::string> extremes_in_words(const ExactBeam& beam, Language language) {
  Lines lines;
  const Writer w{worked_phrases(language), language};
  // Takes the same branch as write_solution, so both outputs give the same sentence for an
  // unloaded beam.
  if (has_loads(beam)) {
    write_extremes(beam, w, lines);
  } else {
    lines.push_back(std::string(w.phrases.no_loads_answer));
  }
  return lines;
}

std::vector<std::string> worked_solution(const ExactBeam& beam, Language language) {
  const Writer w{worked_phrases(language), language};
  Lines raw = {std::string(w.phrases.title)};
  // An unsolved beam gets only the title and one sentence; the reactions and sections that the
  // other writers read are not touched.
  if (!beam.solved) {
    raw.push_back(std::string(w.phrases.not_solved));
  } else {
    write_solution(beam, w, raw);
  }
  // Wrapping happens in this one place, so the writers can append lines of any length.
  Lines lines;
  for (const std::string& line : raw)
    for (std::string& part : wrap_line(line, worked_solution_width)) lines.push_back(part);
  return lines;
}

}  // namespace analysis
