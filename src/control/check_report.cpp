// The check's two outputs from the one CheckResult.
#include "control/check_report.h"

#include <nlohmann/json.hpp>

#include "analysis/exact_beam.h"
#include "analysis/mistake_phrases.h"
#include "analysis/printed_number.h"
#include "analysis/problem_check.h"
#include "analysis/worked_solution.h"
#include "control/analyze_json.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

using Json = nlohmann::ordered_json;

constexpr int name_columns = 10;
constexpr int value_columns = 10;
constexpr int verdict_columns = 13;

std::string padded(std::string text, int columns) {
  const int shown = analysis::text_columns(text);
  if (shown < columns) text.append(static_cast<size_t>(columns - shown), ' ');
  return text;
}

// As the language writes numbers: 118,75 in Russian, 118.75 in English.
std::string given_text(const analysis::AnswerMark& mark, analysis::Language language) {
  return mark.given ? analysis::value_text(*mark.given, language) : "";
}

std::string answer_line(const analysis::AskedQuantity& q, const analysis::AnswerMark& mark,
                        analysis::Language language) {
  std::string line = "  " + padded(q.name, name_columns) + "= " +
                     padded(given_text(mark, language), value_columns) +
                     analysis::verdict_word(mark.verdict, language);
  if (mark.verdict != analysis::Verdict::wrong || !mark.mistake) return line;
  line = padded(line, 2 + name_columns + 2 + value_columns + verdict_columns);
  return line + analysis::mark_sentence(mark, language) + " (" +
         std::string(analysis::mistake_code(*mark.mistake)) + ")";
}

std::string place(float x) { return widgets::shortest_round_trip_text(x); }

}  // namespace

std::string problem_options(const analysis::BeamProblem& p) {
  return "--type " + std::to_string(analysis::normalised_beam_type(p.beam_type)) + " --length " +
         place(p.length_m) + " --force " + std::to_string(p.force_kn) + "@" + place(p.force_x_m) +
         " --load " + std::to_string(p.load_kn_per_m) + "@" + place(p.load_start_m) + ".." +
         place(p.load_end_m) + " --moment " + std::to_string(p.moment_knm) + "@" +
         place(p.moment_x_m);
}

std::string problem_title(const analysis::BeamProblem& problem, analysis::Language language) {
  // The solution's line after its title describes the beam and its supports.
  const std::vector<std::string> lines =
      analysis::worked_solution(analysis::analyse_exact_beam(problem), language);
  return lines.size() > 1 ? lines[1] : lines.front();
}

std::string check_text(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  std::string out = problem_title(problem, language) + "\n" + problem_options(problem) + "\n\n";
  for (size_t i = 0; i < asked.size(); ++i)
    out += answer_line(asked[i], result.marks[i], language) + "\n";
  return out + "\n" + analysis::score_text(result.right, result.asked, language) + "\n";
}

std::string check_json(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  Json answers = Json::array();
  for (size_t i = 0; i < asked.size(); ++i) {
    const analysis::AnswerMark& mark = result.marks[i];
    const bool wrong = mark.verdict == analysis::Verdict::wrong && mark.mistake;
    answers.push_back(
        {{"name", asked[i].name},
         {"given", mark.given ? Json(*mark.given) : Json(nullptr)},
         {"verdict", analysis::verdict_code(mark.verdict)},
         {"mistake", wrong ? Json(std::string(analysis::mistake_code(*mark.mistake))) : Json(nullptr)},
         {"message", wrong ? analysis::mark_sentence(mark, language)
                           : analysis::verdict_word(mark.verdict, language)}});
  }
  const Json out = {{"problem", analysis_json(problem, 1, ReportOptions{})["problem"]},
                    {"answers", answers},
                    {"score", {{"right", result.right}, {"asked", result.asked}}}};
  return out.dump(2) + "\n";
}

}  // namespace control
