// The card words: a Russian card prints every number with the decimal
// comma, as the figure and the table of sections beside it do.
#include <gtest/gtest.h>

#include <regex>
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

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(VariantsTexts, EveryNumberOnACardUsesTheSetsDecimalSign) {
  const analysis::ExactBeam beam = analysis::analyse_exact_beam(fractional_problem());
  const std::regex point(R"(\d\.\d)"), comma(R"(\d,\d)");
  struct Case {
    analysis::Language language;
    const std::regex& wanted;
    const std::regex& foreign;
    const char* length;
  };
  for (const Case& c : {Case{analysis::Language::russian, comma, point, "L = 5,5 м"},
                        Case{analysis::Language::english, point, comma, "L = 5.5 m"}}) {
    const std::string problem = joined(control::problem_lines(beam, c.language));
    const std::string answers = joined(control::answer_lines(beam, c.language));
    EXPECT_NE(problem.find(c.length), std::string::npos) << problem;
    for (const std::string& text : {problem, answers}) {
      EXPECT_TRUE(std::regex_search(text, c.wanted)) << text;
      EXPECT_FALSE(std::regex_search(text, c.foreign)) << text;
    }
  }
}

}  // namespace
