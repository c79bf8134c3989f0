// `vergo analyze`: its options, the rules a problem must pass, and the
// report of the default problem, in process and as the built program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "control/analyze_report.h"
#include "control/analyze_request.h"
#include "control/parameter_screen.h"

namespace {

using control::AnalyzeRequest;
using analysis::BeamProblem;

TEST(AnalyzeOptions, ReadAsTheProgramStoresThem) {
  AnalyzeRequest r;
  std::string error;
  ASSERT_TRUE(control::parse_analyze_options(
      {"--type", "2", "--length=2.9", "--force", "-7@0.1", "--load", "+3@0.5..1.5", "--moment",
       "0", "--grid", "640", "--json", "--points"},
      r, error))
      << error;
  EXPECT_EQ(r.problem.beam_type, analysis::simply_supported);
  EXPECT_EQ(r.problem.length_m, 2.9f);
  EXPECT_EQ(r.problem.force_kn, -7);
  EXPECT_EQ(r.problem.force_x_m, 0.1f);
  EXPECT_EQ(r.problem.load_kn_per_m, 3);
  EXPECT_EQ(r.problem.load_start_m, 0.5f);
  EXPECT_EQ(r.problem.load_end_m, 1.5f);
  EXPECT_EQ(r.problem.moment_knm, 0);
  EXPECT_EQ(r.problem.moment_x_m, 6.0f);  // not given: the default point
  EXPECT_EQ(r.grid_intervals, 640);
  EXPECT_TRUE(r.json && r.points);
  // Too small for a float: read as the program reads such a value text.
  for (const char* tiny : {"1e-60", "-1e-400"}) {
    r.problem.length_m = 1.0f;
    ASSERT_TRUE(control::parse_analyze_options({"--length", tiny}, r, error)) << error;
    EXPECT_EQ(r.problem.length_m, 0.0f) << tiny;
  }
}

TEST(AnalyzeOptions, MalformedOptionsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error_start;
  };
  const Case cases[] = {
      {{"--type", "3"}, "option --type: '3' is not"},
      {{"--force", "20.5@1"}, "option --force: '20.5@1' is not"},
      {{"--force", "32768@1"}, "option --force: '32768@1' is not"},
      {{"--load", "10@1-2"}, "option --load: '10@1-2' is not"},
      {{"--moment", "5@x"}, "option --moment: '5@x' is not"},
      {{"--length", "1e50"}, "option --length: '1e50' is not"},
      {{"--length", "1e400"}, "option --length: '1e400' is not"},
      {{"--length", "nan"}, "option --length: 'nan' is not"},
      {{"--grid", "0"}, "option --grid: '0' is not"},
      {{"--grid", "641"}, "option --grid: '641' is not"},
      {{"--grid"}, "option --grid needs a value"},
      {{"--json=1"}, "option --json takes no value"},
      {{"--colour", "3"}, "unknown option '--colour'"},
  };
  for (const Case& c : cases) {
    AnalyzeRequest r;
    std::string error;
    EXPECT_FALSE(control::parse_analyze_options(c.args, r, error)) << c.args[0];
    EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << error;
  }
}

// Each rule the problem check names, in words with the numbers that break it.
TEST(AnalyzeCheck, SaysWhichRuleTheProblemBreaks) {
  using Rule = analysis::ProblemRule;
  struct Case {
    BeamProblem problem;  // the default problem with one or two changes
    Rule rule;
    const char* text;
  };
  const Case cases[] = {
      {{}, Rule::none, ""},
      {{.length_m = 0.0f}, Rule::length_not_positive, "the length 0 m is not above 0"},
      {{.force_x_m = 6.5f}, Rule::force_off_beam,
       "the force's point 6.5 m lies outside the beam (0 ... 6 m)"},
      {{.moment_x_m = -0.5f}, Rule::moment_off_beam,
       "the moment's point -0.5 m lies outside the beam (0 ... 6 m)"},
      {{.load_start_m = -1.0f}, Rule::load_starts_left,
       "the distributed load starts at -1 m, left of the beam"},
      {{.load_end_m = 6.25f}, Rule::load_ends_past,
       "the distributed load ends at 6.25 m, past the beam's end at 6 m"},
      {{.load_start_m = 4.0f, .load_end_m = 3.0f}, Rule::load_starts_after_end,
       "the distributed load starts at 4 m, after its end at 3 m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analysis::check_problem(c.problem, 600), c.rule) << c.text;
    EXPECT_EQ(control::refusal_text(c.problem, c.rule), c.text);
  }
  EXPECT_EQ(control::refusal_text(BeamProblem{}, Rule::no_grid),
            "the grid needs at least 1 interval");
}

TEST(AnalyzeReport, JsonOfTheDefaultProblemReadsBackExactly) {
  BeamProblem p;
  p.beam_type = analysis::simply_supported;
  control::AnalyzeResult r{p, {}};
  analysis::analyse_beam(p, 600, r.analysis);
  const auto j = nlohmann::json::parse(control::json_report(r, true));
  EXPECT_EQ(j["beam_type"], 2);
  EXPECT_EQ(j["grid_intervals"], 600);
  EXPECT_EQ(j["indices"]["force"], 500);
  EXPECT_EQ(j["indices"]["load_end"], 400);
  EXPECT_EQ(static_cast<float>(j["reaction_kn"].get<double>()), r.analysis.diagrams.reaction);
  ASSERT_EQ(j["shear_labels"].size(), 7u);
  EXPECT_EQ(j["shear_labels"][6]["index"], 501);
  EXPECT_EQ(j["shear_labels"][6]["text"], "-23.3");
  EXPECT_EQ(static_cast<float>(j["shear_labels"][6]["x_m"].get<double>()), 5.01f);
  ASSERT_EQ(j["moment_labels"].size(), 4u);
  EXPECT_EQ(j["moment_labels"][1]["text"], "66.7");
  EXPECT_GT(j["moment_labels"][1]["value"].get<double>(), 0.0);  // the number shown
  ASSERT_EQ(j["points"].size(), 601u);
  for (int k : {0, 400, 501, 600}) {
    EXPECT_EQ(static_cast<float>(j["points"][k]["shear_kn"].get<double>()), r.analysis.diagrams.shear[k]);
    EXPECT_EQ(static_cast<float>(j["points"][k]["moment_knm"].get<double>()),
              r.analysis.diagrams.moment[k]);  // stored sign
  }
}

TEST(AnalyzeReport, TextListsTheLabelsAsDrawn) {
  control::AnalyzeResult r{BeamProblem{}, {}};
  analysis::analyse_beam(r.problem, 600, r.analysis);
  const std::string text = control::text_report(r, false);
  EXPECT_NE(text.find("reaction at x = L: 0 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("grid indices: force 500, moment 600, load start 0, load end 400"),
            std::string::npos);
  EXPECT_NE(text.find("      0           0  -140.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    500           5  20.0\n"), std::string::npos) << text;
}

// The built program, as a user runs it.
struct Outcome {
  int status;
  std::string out;
};

Outcome run_vergo(const std::string& args) {
  const std::string command =
      std::string(VERGO_BINARY_DIR) + "/bin/vergo analyze " + args + " 2>&1";
  Outcome o{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
  const int status = pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(AnalyzeProgram, StatusesAndOutputs) {
  const Outcome text = run_vergo("--type 2 --grid 600");
  EXPECT_EQ(text.status, 0) << text.out;
  EXPECT_NE(text.out.find("    501        5.01  -23.3\n"), std::string::npos) << text.out;

  const Outcome json = run_vergo("--json --type 2 --grid 600 --points");
  ASSERT_EQ(json.status, 0) << json.out;
  EXPECT_EQ(nlohmann::json::parse(json.out)["points"].size(), 601u);

  // The settings file beside the program gives N when --grid is not given.
  const Outcome from_settings = run_vergo("--json");
  ASSERT_EQ(from_settings.status, 0) << from_settings.out;
  EXPECT_GE(nlohmann::json::parse(from_settings.out)["grid_intervals"].get<int>(), 1);

  const Outcome refused = run_vergo("--grid 60 --force 20@7");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out,
            "vergo analyze: problem refused: the force's point 7 m lies outside the beam "
            "(0 ... 6 m)\n");

  // Numbers beyond the 32-bit range would print "inf" (JSON: null) as if all were well.
  const Outcome overflow = run_vergo("--grid 60 --length 3e38 --load 32767@0..3e38 --json");
  EXPECT_EQ(overflow.status, 1) << overflow.out;
  EXPECT_NE(overflow.out.find("overflow the 32-bit real range"), std::string::npos) << overflow.out;

  const Outcome malformed = run_vergo("--grid 60 --type 0");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_NE(malformed.out.find("option --type: '0' is not"), std::string::npos) << malformed.out;
}

}  // namespace
