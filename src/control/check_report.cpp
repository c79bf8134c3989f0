// The check's two outputs from the one CheckResult.
#include "control/check_report.h"

#include <nlohmann/json.hpp>

#include "analysis/exact_beam.h"
#include "analysis/mistake_phrases.h"
#include "analysis/printed_number.h"
#include "analysis/problem_check.h"
#include "analysis/worked_solution.h"
#include "control/analyze_json.h"
#include "control/general_beam.h"
#include "control/problem_json.h"
#include "widgets/round_trip_text.h"

namespace control {
namespace {

using Json = nlohmann::ordered_json;

constexpr int name_columns = 10;
constexpr int value_columns = 10;
constexpr int verdict_columns = 13;

// Width is counted in shown columns, not bytes, because a Cyrillic letter takes two bytes in UTF-8
// and byte counts would misalign Russian text. A text already as wide as its column comes back
// whole, with no blank added.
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
  // A missing value is padded to ten blanks, so the verdicts stay in one column whether or not the
  // student answered.
  std::string line = "  " + padded(q.name, name_columns) + "= " +
                     padded(given_text(mark, language), value_columns) +
                     analysis::verdict_word(mark.verdict, language);
  // A wrong answer without a recognised mistake stops at its verdict, as do the right and
  // unanswered ones. The test also guards the dereference of mark.mistake below.
  if (mark.verdict != analysis::Verdict::wrong || !mark.mistake) return line;
  // The whole line is padded to 2 + 10 + 2 + 10 + 13 = 37 columns, so the sentences start together
  // in column 38 unless an earlier part overruns its width.
  line = padded(line, 2 + name_columns + 2 + value_columns + verdict_columns);
  return line + analysis::mark_sentence(mark, language) + " (" +
         std::string(analysis::mistake_code(*mark.mistake)) + ")";
}

// Takes a float on purpose: 0.1f gives "0.1", whereas the shortest text of the same value as a
// double would be 0.10000000149011612.
std::string place(float x) { return widgets::shortest_round_trip_text(x); }

// The shortest text that reads back as the same double: the option line
// gives exactly the beam that was checked.
std::string real(double x) { return analysis::shortest_text(x); }

// The clamped cases return inside the switch; a beam on two supports leaves it and gets its
// positions, as in " --supports 0,6". The leading blank lets the caller append the result
// directly.
std::string supports_options(const analysis::BeamModel& m) {
  switch (m.supports) {
    case analysis::Supports::clamp_left:
      return " --clamp left";
    case analysis::Supports::clamp_right:
      return " --clamp right";
    case analysis::Supports::pin_and_roller:
      break;
  }
  return " --supports " + real(m.pin_m) + "," + real(m.roller_m);
}

// Shared by the two check_text overloads, which differ only in how they make the title and the
// options line. result.marks must hold a mark for each entry of asked, in the same order.
std::string answers_text(const std::string& title, const std::string& options,
                         const std::vector<analysis::AskedQuantity>& asked,
                         const analysis::CheckResult& result, analysis::Language language) {
  std::string out = title + "\n" + options + "\n\n";
  for (size_t i = 0; i < asked.size(); ++i)
    out += answer_line(asked[i], result.marks[i], language) + "\n";
  return out + "\n" + analysis::score_text(result.right, result.asked, language) + "\n";
}

// The type is ordered_json, so the keys are printed in the order they are written here and not
// sorted by name.
std::string answers_json(const Json& problem, const std::vector<analysis::AskedQuantity>& asked,
                         const analysis::CheckResult& result, analysis::Language language) {
  Json answers = Json::array();
  for (size_t i = 0; i < asked.size(); ++i) {
    const analysis::AnswerMark& mark = result.marks[i];
    // One flag settles both fields below: unless the answer is wrong and its mistake is known,
    // "mistake" is null and "message" falls back to the verdict word.
    const bool wrong = mark.verdict == analysis::Verdict::wrong && mark.mistake;
    // Each inner brace pair starts with a string, which is how the JSON library recognises an
    // object and not an array. Json(nullptr) keeps the key "given" present for a blank answer.
    answers.push_back(
        {{"name", asked[i].name},
         {"given", mark.given ? Json(*mark.given) : Json(nullptr)},
         {"verdict", analysis::verdict_code(mark.verdict)},
         {"mistake", wrong ? Json(std::string(analysis::mistake_code(*mark.mistake))) : Json(nullptr)},
         {"message", wrong ? analysis::mark_sentence(mark, language)
                           : analysis::verdict_word(mark.verdict, language)}});
  }
  const Json out = {{"problem", problem},
                    {"answers", answers},
                    {"score", {{"right", result.right}, {"asked", result.asked}}}};
  // dump throws on text that is not valid UTF-8, so names and sentences must arrive here in that
  // encoding and not in code page 866.
  return out.dump(2) + "\n";
}

}  // namespace

// The text is also the key under which the check screen keeps typed answers, so a field left out
// of it would let two different problems share one sheet. The beam type is normalised first, so
// types that normalise alike give the same text.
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
  // A solution of a single line gives that line; front() relies on there being at least one.
  return lines.size() > 1 ? lines[1] : lines.front();
}

std::string check_text(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  return answers_text(problem_title(problem, language), problem_options(problem), asked, result,
                      language);
}

std::string check_json(const analysis::BeamProblem& problem,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  // The analyser's own JSON is built and only its "problem" member is kept, so both commands
  // describe a problem in the same form. The computed values in the rest are dropped.
  return answers_json(analysis_json(problem, 1, ReportOptions{})["problem"], asked, result, language);
}

// Each force, load and couple becomes an option of its own, in the model's order.
std::string model_options(const analysis::BeamModel& m) {
  std::string out = "--length " + real(m.length_m) + supports_options(m);
  for (const analysis::PointForce& f : m.forces) out += " --force " + real(f.kn) + "@" + real(f.x_m);
  for (const analysis::LinearLoad& l : m.loads) {
    // Equal end values give the short form, as "10@0..4"; a load that varies gives both, as
    // "10..20@0..4".
    const std::string q = l.kn_per_m_start == l.kn_per_m_end
                              ? real(l.kn_per_m_start)
                              : real(l.kn_per_m_start) + ".." + real(l.kn_per_m_end);
    out += " --load " + q + "@" + real(l.start_m) + ".." + real(l.end_m);
  }
  for (const analysis::PointCouple& c : m.couples)
    out += " --moment " + real(c.knm) + "@" + real(c.x_m);
  return out;
}

std::string check_text(const analysis::BeamModel& model,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  // The worked solution's first line describes the beam and its supports.
  const std::vector<std::string> words =
      general_problem_words(analysis::analyse_beam_model(model), language);
  // An empty description yields an empty title line, since front() on an empty list would be
  // undefined.
  return answers_text(words.empty() ? "" : words.front(), model_options(model), asked, result,
                      language);
}

std::string check_json(const analysis::BeamModel& model,
                       const std::vector<analysis::AskedQuantity>& asked,
                       const analysis::CheckResult& result, analysis::Language language) {
  return answers_json(model_json(model), asked, result, language);
}

}  // namespace control
