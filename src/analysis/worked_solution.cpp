// The worked solution: the problem in words, the reactions from the
// equilibrium equations and their check, then the segments
// (worked_segments.cpp) and the extremes; every line is wrapped last.
#include "analysis/worked_solution.h"

#include "analysis/load_effects.h"
#include "analysis/sign_conventions.h"
#include "analysis/worked_phrases.h"
#include "analysis/worked_segments.h"
#include "analysis/worked_terms.h"

namespace analysis {
namespace {

using Lines = std::vector<std::string>;

const Action* find_action(const ExactBeam& beam, ActionKind kind) {
  for (const Action& a : beam.actions)
    if (a.kind == kind) return &a;
  return nullptr;
}

std::string v(double value) { return value_text(value); }

// The loads and their moment arms, as the equations name them.
struct Loads {
  const Action* force;
  const Action* load;
  const Action* couple;
  double resultant, centre;
};

Loads loads_of(const ExactBeam& beam) {
  return {find_action(beam, ActionKind::force), find_action(beam, ActionKind::distributed_load),
          find_action(beam, ActionKind::couple), beam.equilibrium.load_resultant_kn,
          beam.equilibrium.load_centre_m};
}

void write_problem(const ExactBeam& beam, const WorkedPhrases& ph, Lines& out) {
  const BeamProblem& p = beam.problem;
  const Loads l = loads_of(beam);
  const std::string length = v(p.length_m);
  out.push_back(
      fill(p.beam_type == simply_supported ? ph.simply_supported_beam : ph.cantilever_beam,
           {length, length}));
  out.push_back(std::string(ph.loads));
  if (l.force) out.push_back(fill(ph.force, {v(l.force->value), v(l.force->x_m)}));
  if (l.load)
    out.push_back(fill(ph.distributed_load, {v(l.load->value), v(l.load->x_m), v(l.load->end_m)}));
  if (!l.load && p.load_kn_per_m != 0)
    out.push_back(
        fill(ph.empty_distributed_load, {v(p.load_kn_per_m), v(p.load_start_m), v(p.load_end_m)}));
  if (l.couple) out.push_back(fill(ph.couple, {v(l.couple->value), v(l.couple->x_m)}));
  if (!l.force && !l.load && !l.couple && p.load_kn_per_m == 0)
    out.push_back(std::string(ph.no_loads));
}

void write_signs(Language language, const WorkedPhrases& ph, Lines& out) {
  const SignConventions s = sign_conventions(language);
  out.push_back(std::string(ph.signs));
  for (const std::string* line : {&s.load, &s.couple, &s.shear, &s.moment}) out.push_back(*line);
}

// The loads in the order the equations name them: P, q, M0.
std::vector<const Action*> equation_loads(const Loads& l) {
  std::vector<const Action*> loads;
  for (const Action* a : {l.force, l.load, l.couple})
    if (a) loads.push_back(a);
  return loads;
}

// The terms of a sum over the loads' resultants (the last piece of each
// effect), negated: -Q, or -M read at the far support, whose term
// c·(L - p) is written {-c, arm(p)}. Read at A instead, c·(0 - p) is
// -c·p: the arms' terms keep that sign, the couples' (c) do not.
template <typename Arm>
std::vector<Term> resultant_terms(const Loads& l, bool moments, bool at_a, Arm arm) {
  std::vector<Term> t;
  for (const Action* a : equation_loads(l)) {
    const ActionEffect effect = effect_of(*a);
    for (const PowerTerm& term : moments ? effect.pieces.back().moment : effect.pieces.back().shear)
      t.push_back(term.power == 0 ? Term{at_a ? term.coefficient : -term.coefficient, ""}
                                  : Term{-term.coefficient, arm(term.point_m)});
  }
  return t;
}

// The loads' terms of a sum of moments about A (clockwise positive, as
// loads_moment_about_a) and about B (counter-clockwise positive).
std::vector<Term> moments_about_a(const Loads& l) {
  return resultant_terms(l, true, true, [](double point) { return v(point); });
}

std::vector<Term> moments_about_b(const Loads& l, const std::string& length) {
  return resultant_terms(l, true, false, [&](double point) {
    return "(" + length + " - " + v(point) + ")";
  });
}

std::vector<Term> downward_forces(const Loads& l) {
  return resultant_terms(l, false, false, [](double) { return std::string(); });
}

std::vector<Term> negated(std::vector<Term> terms) {
  for (Term& t : terms) t.coefficient = -t.coefficient;
  return terms;
}

std::vector<Term> operator+(std::vector<Term> a, const std::vector<Term>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string result(double value, std::string_view unit, std::string_view positive,
                   std::string_view negative) {
  const std::string text = v(value);
  if (text == "0") return text + " " + std::string(unit);
  return text + " " + std::string(unit) + " (" + std::string(value > 0 ? positive : negative) + ")";
}

void write_resultant(const Loads& l, const WorkedPhrases& ph, Lines& out) {
  if (!l.load) return;
  out.push_back(
      fill(ph.resultant, {v(l.load->value), v(l.load->end_m), v(l.load->x_m), v(l.resultant)}));
  out.push_back(fill(ph.resultant_place, {v(l.load->x_m), v(l.load->end_m), v(l.centre)}));
}

void write_support_reactions(const ExactBeam& beam, const WorkedPhrases& ph, Lines& out) {
  const Loads l = loads_of(beam);
  const Equilibrium& e = beam.equilibrium;
  const std::string length = v(beam.problem.length_m);
  const double left = beam.reactions[0].force_kn, right = beam.reactions[1].force_kn;
  out.push_back(std::string(ph.supports_heading));
  write_resultant(l, ph, out);
  out.push_back(std::string(ph.moments_about_a));
  const std::vector<Term> about_a = moments_about_a(l);
  out.push_back("  " +
                join_terms(std::vector<Term>{{1, "R_B·" + length}} + negated(about_a), false) +
                " = 0");
  out.push_back("  " + equation_chain({"R_B", "(" + join_terms(about_a, false) + ") / " + length,
                                       v(e.loads_moment_about_a_knm) + " / " + length,
                                       result(right, ph.kn, ph.upward, ph.downward)}));
  out.push_back(std::string(ph.forces_sum));
  out.push_back(
      "  " +
      join_terms(std::vector<Term>{{1, "R_A"}, {1, "R_B"}} + negated(downward_forces(l)), false) +
      " = 0");
  out.push_back("  " +
                equation_chain(
                    {"R_A", join_terms(downward_forces(l) + std::vector<Term>{{-right, ""}}, false),
                     result(left, ph.kn, ph.upward, ph.downward)}));
  out.push_back(std::string(ph.check_about_b));
  out.push_back("  " +
                join_terms(std::vector<Term>{{-left, length}} + moments_about_b(l, length), false) +
                " = " + v(e.residual_knm));
}

void write_clamp_reactions(const ExactBeam& beam, const WorkedPhrases& ph, Lines& out) {
  const Loads l = loads_of(beam);
  const Equilibrium& e = beam.equilibrium;
  const std::string length = v(beam.problem.length_m);
  const Reaction& clamp = beam.reactions[0];
  out.push_back(std::string(ph.clamp_heading));
  write_resultant(l, ph, out);
  out.push_back(std::string(ph.forces_sum));
  out.push_back("  " +
                join_terms(std::vector<Term>{{1, "R_A"}} + negated(downward_forces(l)), false) +
                " = 0");
  out.push_back("  " + equation_chain({"R_A", join_terms(downward_forces(l), false),
                                       result(clamp.force_kn, ph.kn, ph.upward, ph.downward)}));
  out.push_back(std::string(ph.moments_about_a));
  const std::vector<Term> about_a = moments_about_a(l);
  out.push_back("  " + join_terms(std::vector<Term>{{1, "M_A"}} + negated(about_a), false) +
                " = 0");
  out.push_back("  " + equation_chain(
                           {"M_A", join_terms(about_a, false),
                            result(clamp.moment_knm, ph.knm, ph.counter_clockwise, ph.clockwise)}));
  out.push_back(std::string(ph.check_about_b));
  out.push_back("  " +
                join_terms(std::vector<Term>{{clamp.moment_knm, ""}, {-clamp.force_kn, length}} +
                               moments_about_b(l, length),
                           false) +
                " = " + v(e.residual_knm));
}

std::string place(const WorkedPhrases& ph, const Extreme& e) {
  const std::string_view pattern = e.side == Side::left    ? ph.just_left_of
                                   : e.side == Side::right ? ph.just_right_of
                                                           : ph.at;
  return fill(pattern, {v(e.x_m)});
}

void write_extremes(const ExactBeam& beam, const WorkedPhrases& ph, Lines& out) {
  out.push_back(fill(ph.largest_shear, {v(beam.max_shear.value), place(ph, beam.max_shear)}));
  out.push_back(fill(ph.largest_moment, {v(beam.max_moment.value), place(ph, beam.max_moment)}));
  for (const StationaryPoint& s : beam.stationary)
    out.push_back(fill(ph.stationary, {v(s.x_m), v(s.moment_knm)}));
  if (beam.stationary.empty() && find_action(beam, ActionKind::distributed_load))
    out.push_back(std::string(ph.no_stationary));
}

}  // namespace

std::vector<std::string> problem_in_words(const ExactBeam& beam, Language language) {
  Lines lines;
  write_problem(beam, worked_phrases(language), lines);
  return lines;
}

std::vector<std::string> extremes_in_words(const ExactBeam& beam, Language language) {
  Lines lines;
  write_extremes(beam, worked_phrases(language), lines);
  return lines;
}

std::vector<std::string> worked_solution(const ExactBeam& beam, Language language) {
  const WorkedPhrases& ph = worked_phrases(language);
  Lines raw = {std::string(ph.title)};
  if (!beam.solved) {
    raw.push_back(std::string(ph.not_solved));
  } else {
    write_problem(beam, ph, raw);
    write_signs(language, ph, raw);
    raw.push_back("");
    if (beam.problem.beam_type == simply_supported) {
      write_support_reactions(beam, ph, raw);
    } else {
      write_clamp_reactions(beam, ph, raw);
    }
    raw.push_back("");
    write_segments(beam, ph, raw);
    raw.push_back("");
    raw.push_back(std::string(ph.extremes_heading));
    write_extremes(beam, ph, raw);
  }
  Lines lines;
  for (const std::string& line : raw)
    for (std::string& part : wrap_line(line, worked_solution_width)) lines.push_back(part);
  return lines;
}

}  // namespace analysis
