// Card words: a small table per language, numbers filled in by the rule
// every written output shares (analysis::fill and value_text), with the
// set's decimal sign, so a card reads like the figure beside it.
#include "control/variants_texts.h"

#include <cmath>
#include <string_view>

#include "analysis/worked_phrases.h"

namespace control {
namespace {

struct CardWords {
  std::string_view title, question, tasks, answers, page;
  std::string_view one_type, both_types;  // the set's types in the heading
  std::string_view cantilever, simply_supported;  // L
  std::string_view reaction_force, reaction_moment;  // name, value
  std::string_view largest_shear, largest_moment;    // value, place
};

constexpr CardWords russian = {
    .title = "Вариант {}",
    .question = "Построить эпюры Q и M",
    .tasks = "Задания: набор {}, {}",
    .answers = "Ответы: набор {}, {}",
    .page = "стр. {} из {}",
    .one_type = "тип {}",
    .both_types = "типы 1 и 2",
    .cantilever = "Консольная балка, L = {} м",
    .simply_supported = "Балка на двух опорах, L = {} м",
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
    .cantilever = "Cantilever, L = {} m",
    .simply_supported = "Simply supported beam, L = {} m",
    .reaction_force = "{} = {} kN",
    .reaction_moment = "{} = {} kN·m",
    .largest_shear = "largest |Q|: Q = {} kN {}",
    .largest_moment = "largest |M|: M = {} kN·m {}",
};

const CardWords& words(analysis::Language language) {
  return language == analysis::Language::russian ? russian : english;
}


// The worked solution's load lines begin indented; a card's do not.
std::string unindented(std::string line) {
  return line.erase(0, line.find_first_not_of(' '));
}

std::string extreme_place(const analysis::Extreme& extreme, const analysis::WorkedPhrases& phrases,
                          analysis::Language language) {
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
  const std::string magnitude = analysis::value_text(std::fabs(reaction), language);
  std::string line = analysis::fill(pattern, {name, magnitude});
  if (magnitude != "0") line += ", " + std::string(reaction < 0 ? negative_way : positive_way);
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
  const CardWords& card = words(language);
  const std::string types =
      set.types == analysis::VariantTypes::mixed ? std::string(card.both_types)
      : analysis::fill(card.one_type,
                       {set.types == analysis::VariantTypes::cantilevers ? "1" : "2"});
  return analysis::fill(answer_key ? card.answers : card.tasks, {std::to_string(set.seed), types});
}

std::string page_number(int page, int pages, analysis::Language language) {
  return analysis::fill(words(language).page, {std::to_string(page), std::to_string(pages)});
}

std::vector<std::string> problem_lines(const analysis::ExactBeam& beam,
                                       analysis::Language language) {
  const CardWords& card = words(language);
  const analysis::WorkedPhrases& phrases = analysis::worked_phrases(language);
  const analysis::BeamProblem& problem = beam.problem;
  // Every number in the set's language, as the figure and the table beside it print them.
  const auto value = [language](double number) { return analysis::value_text(number, language); };
  const auto place = [language](double x) { return analysis::place_text(x, language); };
  std::vector<std::string> lines = {analysis::fill(
      problem.beam_type == analysis::cantilever ? card.cantilever : card.simply_supported,
      {place(problem.length_m)})};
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
  const bool cantilever_beam = beam.problem.beam_type == analysis::cantilever;
  for (std::size_t i = 0; i < beam.reactions.size(); ++i) {
    const analysis::Reaction& reaction = beam.reactions[i];
    lines.push_back(reaction_line(card.reaction_force, i == 0 ? "R_A" : "R_B",
                                  reaction.force_kn, phrases.upward, phrases.downward, language));
    if (cantilever_beam) {
      lines.push_back(reaction_line(card.reaction_moment, "M_A", reaction.moment_knm,
                                    phrases.counter_clockwise, phrases.clockwise, language));
    }
  }
  const auto value = [language](double number) { return analysis::value_text(number, language); };
  lines.push_back(analysis::fill(card.largest_shear, {value(beam.max_shear.value),
                                                      extreme_place(beam.max_shear, phrases, language)}));
  lines.push_back(analysis::fill(card.largest_moment, {value(beam.max_moment.value),
                                                       extreme_place(beam.max_moment, phrases, language)}));
  return lines;
}

}  // namespace control
