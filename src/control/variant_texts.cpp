// Card words: a small table per language, numbers filled in by the rule
// every written output shares (analysis::fill and value_text).
#include "control/variant_texts.h"

#include <cmath>
#include <string_view>

#include "analysis/worked_phrases.h"

namespace control {
namespace {

// Builds the text of the task cards, the answer key and the page headings, one string or list of
// strings per call. Each public function takes the word table for the language, turns its numbers
// into text first and puts them into the `{}` patterns with analysis::fill. The loads and the
// extremes use the worked solution's phrases instead, with their indent cut off. Nothing is kept
// between calls, so they can be called in any order.
struct CardWords {
  std::string_view title, question, tasks, answers, page;
  std::string_view one_type, both_types;  // the set's types in the heading
  std::string_view cantilever, simply_supported;  // L
  std::string_view reaction_force, reaction_moment;  // name, value
};

// The strings are matched to CardWords by position alone. All the members have one type, so two
// swapped lines, or a member added without its string at the same place in both tables, would
// still compile and put the wrong words on the cards.
constexpr CardWords russian = {
    "Вариант {}",
    "Построить эпюры Q и M",
    "Задания: набор {}, {}",
    "Ответы: набор {}, {}",
    "стр. {} из {}",
    "тип {}",
    "типы 1 и 2",
    "Консольная балка, L = {} м",
    "Балка на двух опорах, L = {} м",
    "{} = {} кН",
    "{} = {} кН·м",
};

constexpr CardWords english = {
    "Variant {}",
    "Draw the Q and M diagrams",
    "Tasks: set {}, {}",
    "Answers: set {}, {}",
    "page {} of {}",
    "type {}",
    "types 1 and 2",
    "Cantilever, L = {} m",
    "Simply supported beam, L = {} m",
    "{} = {} kN",
    "{} = {} kN·m",
};

const CardWords& words(analysis::Language language) {
  return language == analysis::Language::russian ? russian : english;
}

std::string value(double v) { return analysis::value_text(v); }

// The worked solution's load lines begin indented; a card's do not.
std::string unindented(std::string line) {
  // A line of nothing but spaces comes back empty: the search then gives npos, and erase takes
  // that as "to the end".
  return line.erase(0, line.find_first_not_of(' '));
}

// An extreme taken on one side of a point is worded as just left or just right of x; any other
// side value gets the plain "at" phrase.
std::string place(const analysis::Extreme& e, const analysis::WorkedPhrases& w) {
  const std::string_view pattern = e.side == analysis::Side::left    ? w.just_left_of
                                   : e.side == analysis::Side::right ? w.just_right_of
                                                                     : w.at;
  return analysis::fill(pattern, {value(e.x_m)});
}

// "R_A = 30 кН, вверх": the magnitude and its way; a zero has none.
std::string reaction_line(std::string_view pattern, const char* name, double v,
                          std::string_view positive_way, std::string_view negative_way) {
  // The sign is dropped here and told by the way instead: -30 gives "30" and negative_way. The
  // zero test is on the text, so a tiny force that prints as "0" gets no way either.
  const std::string magnitude = value(std::fabs(v));
  std::string line = analysis::fill(pattern, {name, magnitude});
  if (magnitude != "0") line += ", " + std::string(v < 0 ? negative_way : positive_way);
  return line;
}

}  // namespace

std::string card_title(int number, analysis::Language language) {
  return analysis::fill(words(language).title, {std::to_string(number)});
}

std::string card_question(analysis::Language language) {
  return std::string(words(language).question);
}

std::string page_heading(bool answer_key, const analysis::VariantSet& set,
                         analysis::Language language) {
  const CardWords& w = words(language);
  // The mixed phrase has no `{}` and is taken as it stands; a single type is filled in first. Seed
  // 7 with cantilevers gives "type 1", then "Tasks: set 7, type 1".
  const std::string types =
      set.types == analysis::VariantTypes::mixed ? std::string(w.both_types)
      : analysis::fill(w.one_type,
                       {set.types == analysis::VariantTypes::cantilevers ? "1" : "2"});
  return analysis::fill(answer_key ? w.answers : w.tasks, {std::to_string(set.seed), types});
}

std::string page_number(int page, int pages, analysis::Language language) {
  return analysis::fill(words(language).page, {std::to_string(page), std::to_string(pages)});
}

std::vector<std::string> problem_lines(const analysis::ExactBeam& beam,
                                       analysis::Language language) {
  const CardWords& c = words(language);
  const analysis::WorkedPhrases& w = analysis::worked_phrases(language);
  const analysis::BeamProblem& p = beam.problem;
  // The beam's own line is always present, so the result is never empty. A cantilever with only a
  // force gives two lines.
  std::vector<std::string> lines = {analysis::fill(
      p.beam_type == analysis::cantilever ? c.cantilever : c.simply_supported,
      {value(p.length_m)})};
  if (p.force_kn != 0)
    lines.push_back(unindented(analysis::fill(w.force, {value(p.force_kn), value(p.force_x_m)})));
  if (p.load_kn_per_m != 0)
    lines.push_back(unindented(analysis::fill(
        w.distributed_load,
        {value(p.load_kn_per_m), value(p.load_start_m), value(p.load_end_m)})));
  if (p.moment_knm != 0)
    lines.push_back(
        unindented(analysis::fill(w.couple, {value(p.moment_knm), value(p.moment_x_m)})));
  return lines;
}

std::vector<std::string> answer_lines(const analysis::ExactBeam& beam,
                                      analysis::Language language) {
  const CardWords& c = words(language);
  const analysis::WorkedPhrases& w = analysis::worked_phrases(language);
  std::vector<std::string> lines;
  const bool cantilever_beam = beam.problem.beam_type == analysis::cantilever;
  // The first reaction is named R_A and a later one R_B. M_A is added inside the loop, right after
  // its force, which relies on a cantilever having a single reaction.
  for (std::size_t i = 0; i < beam.reactions.size(); ++i) {
    const analysis::Reaction& r = beam.reactions[i];
    lines.push_back(reaction_line(c.reaction_force, i == 0 ? "R_A" : "R_B", r.force_kn,
                                  w.upward, w.downward));
    if (cantilever_beam)
      lines.push_back(reaction_line(c.reaction_moment, "M_A", r.moment_knm, w.counter_clockwise,
                                    w.clockwise));
  }
  // The extremes go in with their own sign, unlike in answers.csv, which takes the magnitude.
  lines.push_back(unindented(
      analysis::fill(w.largest_shear, {value(beam.max_shear.value), place(beam.max_shear, w)})));
  lines.push_back(unindented(analysis::fill(
      w.largest_moment, {value(beam.max_moment.value), place(beam.max_moment, w)})));
  return lines;
}

}  // namespace control
