// Card words: a small table per language, numbers filled in by the rule
// every written output shares (analysis::fill and value_text), with the
// set's decimal sign, so a card reads like the figure beside it.
#include "control/variants_texts.h"

#include <cmath>
#include <string_view>

#include "analysis/worked_phrases.h"

namespace control {
namespace {

// Turns a variant set or a solved beam into the lines of text on a card, in either language. The
// words come from one table of patterns per language, and analysis::fill puts already formatted
// numbers into the {} places in the order given, so both tables must keep the same places in the
// same order. Problem lines come either from the worked solution's phrases or, for a general beam,
// from the patterns here, while answer lines are built one way for both. The functions share no
// changing state and can be called in any order.
struct CardWords {
  std::string_view title, question, tasks, answers, page;
  std::string_view one_type, both_types, overhangs, general;  // the set's types in the heading
  std::string_view cantilever, simply_supported;  // L
  // A general beam, a line a load: short enough for a task card's column.
  std::string_view pin_and_roller;          // L, pin, roller
  std::string_view clamp_left, clamp_right;  // L; L, L
  std::string_view force, couple;           // n, value, x
  std::string_view uniform_load;            // n, q, a, b
  std::string_view linear_load;             // n, qa, qb, a, b
  std::string_view reaction_force, reaction_moment;  // name, value
  std::string_view largest_shear, largest_moment;    // value, place
};

// The initializers must follow the order of the struct's fields. A field left out still compiles
// and becomes an empty pattern, so a new one has to be written in both tables.
constexpr CardWords russian = {
    .title = "Вариант {}",
    .question = "Построить эпюры Q и M",
    .tasks = "Задания: набор {}, {}",
    .answers = "Ответы: набор {}, {}",
    .page = "стр. {} из {}",
    .one_type = "тип {}",
    .both_types = "типы 1 и 2",
    .overhangs = "балки с консолями",
    .general = "балки общего вида",
    .cantilever = "Консольная балка, L = {} м",
    .simply_supported = "Балка на двух опорах, L = {} м",
    .pin_and_roller = "Балка, L = {} м: неподвижная опора A при x = {} м, подвижная опора B при x = {} м",
    .clamp_left = "Консольная балка, L = {} м: заделка A при x = 0",
    .clamp_right = "Консольная балка, L = {} м: заделка A при x = {} м",
    .force = "P{} = {} кН при x = {} м",
    .couple = "M{} = {} кН·м при x = {} м",
    .uniform_load = "q{} = {} кН/м от x = {} м до x = {} м",
    .linear_load = "q{} = {}…{} кН/м от x = {} м до x = {} м",
    .reaction_force = "{} = {} кН",
    .reaction_moment = "{} = {} кН·м",
    .largest_shear = "наибольшая |Q|: Q = {} кН {}",
    .largest_moment = "наибольший |M|: M = {} кН·м {}",
};

constexpr CardWords english = {
    .title = "Variant {}",
    .question = "Draw the Q and M diagrams",
    .tasks = "Tasks: set {}, {}",
    .answers = "Answers: set {}, {}",
    .page = "page {} of {}",
    .one_type = "type {}",
    .both_types = "types 1 and 2",
    .overhangs = "overhanging beams",
    .general = "general beams",
    .cantilever = "Cantilever, L = {} m",
    .simply_supported = "Simply supported beam, L = {} m",
    .pin_and_roller = "Beam, L = {} m: pin A at x = {} m, roller B at x = {} m",
    .clamp_left = "Cantilever, L = {} m: clamp A at x = 0",
    .clamp_right = "Cantilever, L = {} m: clamp A at x = {} m",
    .force = "P{} = {} kN at x = {} m",
    .couple = "M{} = {} kN·m at x = {} m",
    .uniform_load = "q{} = {} kN/m from x = {} m to x = {} m",
    .linear_load = "q{} = {}…{} kN/m from x = {} m to x = {} m",
    .reaction_force = "{} = {} kN",
    .reaction_moment = "{} = {} kN·m",
    .largest_shear = "largest |Q|: Q = {} kN {}",
    .largest_moment = "largest |M|: M = {} kN·m {}",
};

const CardWords& words(analysis::Language language) {
  // Any language other than Russian gets the English table. The tables live as long as the
  // program, so callers may hold the reference.
  return language == analysis::Language::russian ? russian : english;
}


// The worked solution's load lines begin indented; a card's do not.
std::string unindented(std::string line) {
  // For a line of spaces only, find_first_not_of gives npos and erase then removes the whole line;
  // an empty line stays empty.
  return line.erase(0, line.find_first_not_of(' '));
}

std::string extreme_place(const analysis::Extreme& extreme, const analysis::WorkedPhrases& phrases,
                          analysis::Language language) {
  // The side tells which limit the value is where the diagram jumps; with neither side set, the
  // plain "at" phrase is used.
  const std::string_view pattern =
      extreme.side == analysis::Side::left    ? phrases.just_left_of
      : extreme.side == analysis::Side::right ? phrases.just_right_of
                                              : phrases.at;
  return analysis::fill(pattern, {analysis::place_text(extreme.x_m, language)});
}

// "R_A = 30 кН, вверх": the magnitude and its way; a zero has none.
std::string reaction_line(std::string_view pattern, const char* name, double reaction,
                          std::string_view positive_way, std::string_view negative_way,
                          analysis::Language language) {
  // The sign is dropped from the number and told by the direction instead: a reaction of -30
  // prints as 30 followed by negative_way.
  const std::string magnitude = analysis::value_text(std::fabs(reaction), language);
  std::string line = analysis::fill(pattern, {name, magnitude});
  // The test is on the printed text, not on the number, so a tiny reaction that value_text writes
  // as 0 gets no direction either.
  if (magnitude != "0") line += ", " + std::string(reaction < 0 ? negative_way : positive_way);
  return line;
}

// A general beam: its supports, then each load that carries something, by
// the number the worked solution and the figure give it.
std::vector<std::string> model_lines(const analysis::BeamModel& m, analysis::Language language) {
  const CardWords& card = words(language);
  const auto value = [language](double number) { return analysis::value_text(number, language); };
  const auto place = [language](double x) { return analysis::place_text(x, language); };
  std::vector<std::string> lines;
  // Only a beam on pin and roller names two support places; a clamp sits at an end, so its place
  // follows from the length.
  switch (m.supports) {
    case analysis::Supports::pin_and_roller:
      lines.push_back(analysis::fill(card.pin_and_roller,
                                     {place(m.length_m), place(m.pin_m), place(m.roller_m)}));
      break;
    case analysis::Supports::clamp_left:
      lines.push_back(analysis::fill(card.clamp_left, {place(m.length_m)}));
      break;
    case analysis::Supports::clamp_right:
      // The length is given twice because the clamp stands at the right end: for a 6 m beam both L
      // and the x of support A read 6.
      lines.push_back(analysis::fill(card.clamp_right, {place(m.length_m), place(m.length_m)}));
      break;
  }
  // Numbers come from the position in the model, not from a count of the lines written: with
  // forces 10, 0 and 5 the card shows P1 and P3. Renumbering them would break the match with the
  // figure.
  for (std::size_t i = 0; i < m.forces.size(); ++i) {
    if (m.forces[i].kn != 0)
      lines.push_back(analysis::fill(card.force, {std::to_string(i + 1), value(m.forces[i].kn),
                                                  place(m.forces[i].x_m)}));
  }
  for (std::size_t i = 0; i < m.loads.size(); ++i) {
    const analysis::LinearLoad& q = m.loads[i];
    if (!analysis::carries_something(q)) continue;
    const std::string n = std::to_string(i + 1), a = place(q.start_m), b = place(q.end_m);
    // Equal end values make a uniform load with one number, as in "q1 = 2"; unequal ones print
    // both, as in "q1 = 0…6". The comparison is exact, so ends that differ only slightly still
    // take the second form, even if they print alike.
    lines.push_back(q.kn_per_m_start == q.kn_per_m_end
                        ? analysis::fill(card.uniform_load, {n, value(q.kn_per_m_start), a, b})
                        : analysis::fill(card.linear_load, {n, value(q.kn_per_m_start),
                                                            value(q.kn_per_m_end), a, b}));
  }
  // Couples come last, after forces and distributed loads, the same order problem_lines uses for
  // the other beams.
  for (std::size_t i = 0; i < m.couples.size(); ++i) {
    if (m.couples[i].knm != 0)
      lines.push_back(analysis::fill(card.couple, {std::to_string(i + 1), value(m.couples[i].knm),
                                                   place(m.couples[i].x_m)}));
  }
  return lines;
}

}  // namespace

std::string card_title(int number, analysis::Language language) {
  return analysis::fill(words(language).title, {std::to_string(number)});
}

std::string card_question(analysis::Language language) {
  return std::string(words(language).question);
}

// Seed and types together name the set: seed 7 with mixed types gives "Answers: set 7, types 1 and
// 2" in the English key.
std::string page_heading(bool answer_key, const analysis::VariantSet& set,
                         analysis::Language language) {
  const CardWords& card = words(language);
  std::string types;
  // There is no default, so a new kind of set needs its own case here; without one the heading
  // would end after the comma with no types named.
  switch (set.types) {
    case analysis::VariantTypes::cantilevers: types = analysis::fill(card.one_type, {"1"}); break;
    case analysis::VariantTypes::simply_supported_beams:
      types = analysis::fill(card.one_type, {"2"});
      break;
    case analysis::VariantTypes::mixed: types = card.both_types; break;
    case analysis::VariantTypes::overhangs: types = card.overhangs; break;
    case analysis::VariantTypes::general: types = card.general; break;
  }
  return analysis::fill(answer_key ? card.answers : card.tasks, {std::to_string(set.seed), types});
}

std::string page_number(int page, int pages, analysis::Language language) {
  return analysis::fill(words(language).page, {std::to_string(page), std::to_string(pages)});
}

std::vector<std::string> problem_lines(const analysis::ExactBeam& beam,
                                       analysis::Language language) {
  // A beam not of the program's own kind is described from its model alone; beam.problem is read
  // only below this line.
  if (!beam.own_kind) return model_lines(beam.model, language);
  const CardWords& card = words(language);
  const analysis::WorkedPhrases& phrases = analysis::worked_phrases(language);
  const analysis::BeamProblem& problem = beam.problem;
  // Every number in the set's language, as the figure and the table beside it print them.
  const auto value = [language](double number) { return analysis::value_text(number, language); };
  const auto place = [language](double x) { return analysis::place_text(x, language); };
  // The beam's own line always comes first, so the result is never empty, even when no load is
  // set.
  std::vector<std::string> lines = {analysis::fill(
      problem.beam_type == analysis::cantilever ? card.cantilever : card.simply_supported,
      {place(problem.length_m)})};
  // A zero value means the load is absent and gets no line. The problem holds one load of each
  // kind, so these lines need no numbers, unlike those of a general beam.
  if (problem.force_kn != 0) {
    lines.push_back(unindented(analysis::fill(
        phrases.force, {value(problem.force_kn), place(problem.force_x_m)})));
  }
  if (problem.load_kn_per_m != 0) {
    lines.push_back(unindented(analysis::fill(
        phrases.distributed_load,
        {value(problem.load_kn_per_m), place(problem.load_start_m), place(problem.load_end_m)})));
  }
  if (problem.moment_knm != 0) {
    lines.push_back(unindented(analysis::fill(
        phrases.couple, {value(problem.moment_knm), place(problem.moment_x_m)})));
  }
  return lines;
}

std::vector<std::string> answer_lines(const analysis::ExactBeam& beam,
                                      analysis::Language language) {
  const CardWords& card = words(language);
  const analysis::WorkedPhrases& phrases = analysis::worked_phrases(language);
  std::vector<std::string> lines;
  // Taken from the model, not from problem.beam_type, so the same test serves general beams and
  // the program's own.
  const bool clamped = beam.model.supports != analysis::Supports::pin_and_roller;
  // Names go by position: the first reaction is R_A and any later one R_B, so the order of
  // beam.reactions matters.
  for (std::size_t i = 0; i < beam.reactions.size(); ++i) {
    const analysis::Reaction& reaction = beam.reactions[i];
    lines.push_back(reaction_line(card.reaction_force, i == 0 ? "R_A" : "R_B",
                                  reaction.force_kn, phrases.upward, phrases.downward, language));
    // A clamp also holds a moment, written right after its force. The name M_A is fixed, so the
    // lines read correctly only while a clamped beam has a single reaction.
    if (clamped) {
      // A positive moment is worded as counter-clockwise, a negative one as clockwise; changing
      // the sign rule of the reactions means swapping these two phrases.
      lines.push_back(reaction_line(card.reaction_moment, "M_A", reaction.moment_knm,
                                    phrases.counter_clockwise, phrases.clockwise, language));
    }
  }
  const auto value = [language](double number) { return analysis::value_text(number, language); };
  // Unlike the reactions, the extremes keep their sign: the largest |Q| may be reached by a
  // negative Q, and the line shows that Q itself with its place.
  lines.push_back(analysis::fill(card.largest_shear, {value(beam.max_shear.value),
                                                      extreme_place(beam.max_shear, phrases, language)}));
  lines.push_back(analysis::fill(card.largest_moment, {value(beam.max_moment.value),
                                                       extreme_place(beam.max_moment, phrases, language)}));
  return lines;
}

}  // namespace control
