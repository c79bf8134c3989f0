// The card words: a Russian card prints every number with the decimal
// comma, as the figure and the table of sections beside it do.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "control/variants_texts.h"

namespace {

// Fractional places and reactions on every line a card prints.
analysis::BeamProblem fractional_problem() {
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  problem.length_m = 5.5f;
  problem.force_kn = 20;
  problem.force_x_m = 2.5f;
  problem.load_kn_per_m = 15;
  problem.load_start_m = 0.5f;
  problem.load_end_m = 4.5f;
  problem.moment_knm = 30;
  problem.moment_x_m = 1.5f;
  return problem;
}

// Whether the text holds a digit, the mark and a digit ("2,5" for ',').
bool has_decimal(const std::string& text, char mark) {
  for (size_t at = 1; at + 1 < text.size(); ++at) {
    if (text[at] == mark && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
        std::isdigit(static_cast<unsigned char>(text[at + 1])))
      return true;
  }
  return false;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(VariantsTexts, EveryNumberOnACardUsesTheSetsDecimalSign) {
  const analysis::ExactBeam beam = analysis::analyse_exact_beam(fractional_problem());
  struct Case {
    analysis::Language language;
    char wanted, foreign;  // the decimal mark, and the other one
    const char* length;
  };
  for (const Case& c : {Case{analysis::Language::russian, ',', '.', "L = 5,5 м"},
                        Case{analysis::Language::english, '.', ',', "L = 5.5 m"}}) {
    const std::string problem = joined(control::problem_lines(beam, c.language));
    const std::string answers = joined(control::answer_lines(beam, c.language));
    EXPECT_NE(problem.find(c.length), std::string::npos) << problem;
    for (const std::string& text : {problem, answers}) {
      EXPECT_TRUE(has_decimal(text, c.wanted)) << text;
      EXPECT_FALSE(has_decimal(text, c.foreign)) << text;
    }
  }
}

}  // namespace
