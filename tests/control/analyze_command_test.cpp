// `vergo analyze`: its options, the rules a problem must pass, and the
// report of the default problem, in process and as the built program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "control/analyze_json.h"
#include "control/analyze_report.h"
#include "control/analyze_request.h"
#include "control/analyze_result.h"
#include "control/parameter_screen.h"

namespace {

using control::AnalyzeRequest;
using analysis::BeamProblem;

// Only reading is under test here. Syntax and number range belong to the parser, while whether a
// place lies on the beam is left to the problem check.
TEST(AnalyzeOptions, ReadAsTheProgramStoresThem) {
  AnalyzeRequest r;
  std::string error;
  ASSERT_TRUE(control::parse_analyze_options(
      {"--type", "2", "--length=2.9", "--force", "-7@0.1", "--load", "+3@0.5..1.5", "--moment",
       "0", "--grid", "640", "--json", "--points"},
      r, error))
      << error;
  EXPECT_EQ(r.problem.beam_type, analysis::simply_supported);
  // The reals are stored as float, so the expected value needs its f: 2.9 as a double differs from
  // 2.9f and the exact comparison would fail.
  EXPECT_EQ(r.problem.length_m, 2.9f);
  EXPECT_EQ(r.problem.force_kn, -7);
  EXPECT_EQ(r.problem.force_x_m, 0.1f);
  EXPECT_EQ(r.problem.load_kn_per_m, 3);
  EXPECT_EQ(r.problem.load_start_m, 0.5f);
  EXPECT_EQ(r.problem.load_end_m, 1.5f);
  EXPECT_EQ(r.problem.moment_knm, 0);
  // A load of 0 needs no place, so "--moment 0" passes and the point stays as it was. A moment of
  // 40 without a place is refused in the next test.
  EXPECT_EQ(r.problem.moment_x_m, 6.0f);  // not given: the default point
  // The largest grid taken: 641 is refused below, and so is 0.
  EXPECT_EQ(r.grid_intervals, 640);
  EXPECT_TRUE(r.json && r.points);
  EXPECT_FALSE(r.labels || r.steps || r.language);

  // A decimal comma in every real, as the parameter screen's texts take it.
  AnalyzeRequest c;
  // In 10@0,5..4,5 the commas are decimal marks and only the two dots part the ends, giving 0.5
  // and 4.5.
  ASSERT_TRUE(control::parse_analyze_options(
      {"--length", "6,5", "--force", "20@5,5", "--load=10@0,5..4,5", "--moment", "-40@6,25",
       "--labels", "--steps", "--lang", "ru"},
      c, error))
      << error;
  EXPECT_EQ(c.problem.length_m, 6.5f);
  EXPECT_EQ(c.problem.force_x_m, 5.5f);
  EXPECT_EQ(c.problem.load_start_m, 0.5f);
  EXPECT_EQ(c.problem.load_end_m, 4.5f);
  EXPECT_EQ(c.problem.moment_knm, -40);
  EXPECT_EQ(c.problem.moment_x_m, 6.25f);
  EXPECT_TRUE(c.labels && c.steps && !c.json && !c.points);
  EXPECT_EQ(c.language, analysis::Language::russian);
  // Below 0 and too small for a float: read as the program reads such a
  // value text, for the problem check to refuse.
  r.problem.length_m = 1.0f;
  // The length was set to 1 just before, so the 0 checked next can only come from this call.
  ASSERT_TRUE(control::parse_analyze_options({"--length", "-1e-400"}, r, error)) << error;
  // -0 and 0 compare equal, so the sign of the vanished value is left open. The same size with a
  // plus sign, +1e-400, is refused as too small instead.
  EXPECT_EQ(r.problem.length_m, 0.0f);
  // The shortest length taken, and places at the ends of the float range.
  ASSERT_TRUE(control::parse_analyze_options(
      {"--length", "0.0001", "--force", "1@3.4028234e38", "--load", "1@-3.4028234e38..0"}, r,
      error))
      << error;
  EXPECT_EQ(r.problem.length_m, 1e-4f);
  // 3.4028234e38 rounds to the greatest finite float. It is taken although the beam is only 0.0001
  // m long, because the parser does not compare places with the length.
  EXPECT_EQ(r.problem.force_x_m, 3.4028234e38f);
  EXPECT_EQ(r.problem.load_start_m, -3.4028234e38f);
}

TEST(AnalyzeOptions, MalformedOptionsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    // Only the opening of the message, so a case can stop at the part it is about.
    const char* error_start;
  };
  // The sizes are chosen around the number formats: 1e50 and 1e308 fit a double but not a float,
  // 1e400 fits neither, and all three must read "too large". At the small end 1e-60 still fits a
  // double and +1e-400 does not. 32768 is one past the largest signed 16-bit integer. A bare
  // number is told that it has no place, while 'x', which is no number, is told the whole form
  // P@X.
  const Case cases[] = {
      {{"--type", "3"}, "option --type: '3' is not"},
      {{"--force", "20.5@1"}, "option --force: '20.5@1' is not"},
      {{"--force", "32768@1"}, "option --force: '32768@1' is not"},
      {{"--load", "10@1-2"}, "option --load: '10@1-2' is not"},
      {{"--moment", "5@x"}, "option --moment: '5@x' is not"},
      // Out of range: said so, with the range.
      {{"--length", "1e50"}, "option --length: '1e50' is too large: a length in metres, 0.0001 ... 3.4028235e+38"},
      {{"--length", "1e308"}, "option --length: '1e308' is too large: a length in metres, 0.0001 ... 3.4028235e+38"},
      {{"--length", "1e400"}, "option --length: '1e400' is too large: a length"},
      {{"--length", "-1e39"}, "option --length: '-1e39' is too large in magnitude: a length"},
      {{"--length", "0.00009999"}, "option --length: '0.00009999' is too small: a length in metres, 0.0001 ... "},
      {{"--length", "1e-60"}, "option --length: '1e-60' is too small: a length"},
      {{"--length", "+1e-400"}, "option --length: '+1e-400' is too small: a length"},
      {{"--force", "1@1e39"}, "option --force: '1@1e39' is too large: a place in metres, -3.4028235e+38 ... 3.4028235e+38"},
      {{"--load", "1@0..-1e39"}, "option --load: '1@0..-1e39' is too large in magnitude: a place"},
      // Exactly two dots: three are no stretch from 0 to .4.
      {{"--load", "10@0...4"}, "option --load: '10@0...4' is not Q@A..B"},
      {{"--load", "10@0.5...4"}, "option --load: '10@0.5...4' is not Q@A..B"},
      {{"--load", "10@0..."}, "option --load: '10@0...' is not Q@A..B"},
      {{"--length", "nan"}, "option --length: 'nan' is not"},
      {{"--grid", "0"}, "option --grid: '0' is not"},
      {{"--grid", "641"}, "option --grid: '641' is not"},
      {{"--grid"}, "option --grid needs a value"},
      {{"--json=1"}, "option --json takes no value"},
      {{"--steps=ru"}, "option --steps takes no value"},
      {{"--color"}, "unknown option '--color'"},
      {{"--lang", "de"}, "option --lang: 'de' is not ru (Russian) or en (English)"},
      {{"--length", "6,5,1"}, "option --length: '6,5,1' is not"},
      // A load without its place would silently stand at the default point.
      {{"--force", "20"}, "option --force: '20' has no place; write --force P@X"},
      {{"--load", "10"}, "option --load: '10' has no place; write --load Q@A..B"},
      {{"--moment=40"}, "option --moment: '40' has no place; write --moment M@X"},
      {{"--force", "x"}, "option --force: 'x' is not P@X"},
  };
  for (const Case& c : cases) {
    AnalyzeRequest r;
    std::string error;
    EXPECT_FALSE(control::parse_analyze_options(c.args, r, error)) << c.args[0];
    // With start position 0, rfind can match only at the very beginning, so this asks whether the
    // message starts with the text. A miss gives npos, which is not 0.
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
  // A changed case breaks one rule and keeps the others: the load from 4 to 3 has both ends inside
  // 0 ... 6, so only their order is wrong. The unchanged problem shows that the beam's ends belong
  // to it, since its load starts at 0 and its moment stands at 6.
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
    // With 600 intervals the grid rule cannot fire; its text is asked for by itself after the
    // loop.
    EXPECT_EQ(analysis::check_problem(c.problem, 600), c.rule) << c.text;
    // The text needs the problem as well as the rule, because it quotes the failing number. For
    // Rule::none it is empty.
    EXPECT_EQ(control::refusal_text(c.problem, c.rule), c.text);
  }
  EXPECT_EQ(control::refusal_text(BeamProblem{}, Rule::no_grid),
            "the grid needs at least 1 interval");
}

// Does not run check_problem, so callers pass problems that keep the rules.
control::AnalyzeResult analysed(const BeamProblem& p, int16_t grid_intervals) {
  control::AnalyzeResult r;
  control::analyse_problem(p, grid_intervals, r);
  return r;
}

// The flags come in the order labels, points, steps, and a swapped pair would still compile. The
// language keeps its default, with which the reports below come out in English.
control::ReportOptions with(bool labels, bool points, bool steps) {
  control::ReportOptions o;
  o.labels = labels, o.points = points, o.steps = steps;
  return o;
}

TEST(AnalyzeReport, JsonOfTheDefaultProblemReadsBackExactly) {
  BeamProblem p;
  p.beam_type = analysis::simply_supported;
  const control::AnalyzeResult r = analysed(p, 600);
  const auto j = nlohmann::json::parse(control::json_report(r, with(false, true, false)));
  EXPECT_EQ(j["beam_type"], 2);
  EXPECT_EQ(j["grid_intervals"], 600);
  // The grid step is 6 m / 600 = 0.01 m, so the force at 5 m falls on index 500 and the load's end
  // at 4 m on index 400.
  EXPECT_EQ(j["indices"]["force"], 500);
  EXPECT_EQ(j["indices"]["load_end"], 400);
  // The parser yields a double. Narrowed, it must be the very float in the result, so the digits
  // written have to be enough to identify that float.
  EXPECT_EQ(static_cast<float>(j["reaction_kn"].get<double>()), r.analysis.diagrams.reaction);
  ASSERT_EQ(j["shear_labels"].size(), 7u);
  // The last label sits one point past the force, where the shear is 110/3 - 40 - 20 = -23.3.
  EXPECT_EQ(j["shear_labels"][6]["index"], 501);
  EXPECT_EQ(j["shear_labels"][6]["text"], "-23.3");
  EXPECT_EQ(static_cast<float>(j["shear_labels"][6]["x_m"].get<double>()), 5.01f);
  ASSERT_EQ(j["moment_labels"].size(), 4u);
  // The moment at the load's end: 110/3 * 4 - 10 * 4 * 2 = 66.7.
  EXPECT_EQ(j["moment_labels"][1]["text"], "66.7");
  EXPECT_GT(j["moment_labels"][1]["value"].get<double>(), 0.0);  // the number shown
  // 600 intervals have 601 points, as both ends count.
  ASSERT_EQ(j["points"].size(), 601u);
  // The left end, the load's end, the point just past the force's jump, and the right end.
  for (int k : {0, 400, 501, 600}) {
    EXPECT_EQ(static_cast<float>(j["points"][k]["shear_kn"].get<double>()), r.analysis.diagrams.shear[k]);
    EXPECT_EQ(static_cast<float>(j["points"][k]["moment_knm"].get<double>()),
              r.analysis.diagrams.moment[k]);  // stored sign
  }
  EXPECT_FALSE(j.contains("steps"));
}

// The text's grid points and the JSON's print each float with the same
// digits; here many places fall halfway between two shortest texts
// (1.01953125), where a writer of its own would pick the other digit.
TEST(AnalyzeReport, GridPointsTextAndJsonWriteTheSameDigits) {
  // The step is 7.5 / 640 = 0.01171875 m, so index 87 stands at 1.01953125, halfway between
  // 1.0195312 and 1.0195313. The report must show the second.
  const BeamProblem p{.beam_type = analysis::cantilever, .length_m = 7.5f, .force_kn = -5,
                      .force_x_m = 1.3f, .load_kn_per_m = -36, .load_start_m = 1.9f,
                      .load_end_m = 4.6f, .moment_knm = -14, .moment_x_m = 1.0f};
  const control::AnalyzeResult r = analysed(p, 640);
  const auto j = nlohmann::json::parse(control::json_report(r, with(false, true, false)));
  const std::string report = control::text_report(r, with(false, true, false));
  // Searching from the heading on keeps rows of earlier tables from matching an index. Without the
  // heading, substr throws and the test fails.
  const std::string text = report.substr(report.find("Grid points"));
  EXPECT_NE(text.find("\n     87   1.0195313 "), std::string::npos);
  for (int k = 0; k <= 640; ++k) {
    std::string x = j["points"][k]["x_m"].dump();
    // dump ends a whole number with .0 and the text report does not, so the ending is cut before
    // the two are compared.
    if (x.ends_with(".0")) x.resize(x.size() - 2);
    char index[16];
    // The line break and the fixed width tie the index to the start of a row, so 87 cannot match
    // inside 187.
    std::snprintf(index, sizeof index, "\n  %5d  ", k);
    const auto line = text.find(index);
    ASSERT_NE(line, std::string::npos) << k;
    const std::string row = text.substr(line + 1, text.find('\n', line + 1) - line - 1);
    // The spaces around x stop a short number from matching as part of a longer one.
    EXPECT_NE(row.find(" " + x + " "), std::string::npos) << row << " | " << x;
  }
}

// The exact part: the problem, every reaction, both sides of each section
// (null where a side does not exist), the extremes, in double precision.
TEST(AnalyzeReport, JsonCarriesTheExactAnalysis) {
  BeamProblem p;
  p.beam_type = analysis::simply_supported;
  const auto j = nlohmann::json::parse(control::json_report(analysed(p, 600), with(false, false, true)));
  EXPECT_FALSE(j.contains("points"));
  // A uniform load is written with a value at each end, both 10 here.
  EXPECT_EQ(j["problem"]["loads"][0], (nlohmann::json{{"start_m", 0.0},
                                                      {"end_m", 4.0},
                                                      {"kn_per_m_start", 10.0},
                                                      {"kn_per_m_end", 10.0}}));
  EXPECT_EQ(j["problem"]["couples"][0]["x_m"], 6.0);
  for (const char* key : {"load", "couple", "shear", "moment"})
    EXPECT_FALSE(j["conventions"][key].get<std::string>().empty()) << key;
  ASSERT_EQ(j["reactions"].size(), 2u);
  // Moments about the left support give 20 * 5 + 10 * 4 * 2 - 40 = 140, and over 6 m that is 70/3
  // on the right. The left support takes the other 110/3 of the 60 kN.
  EXPECT_DOUBLE_EQ(j["reactions"][0]["force_kn"].get<double>(), 110.0 / 3);
  EXPECT_DOUBLE_EQ(j["reactions"][1]["force_kn"].get<double>(), 70.0 / 3);
  EXPECT_EQ(j["reactions"][1]["moment_knm"], 0.0);
  const auto& sections = j["sections"];
  ASSERT_EQ(sections.size(), 5u);  // 0, Q = 0 at 11/3, 4, 5, 6
  // Several reasons can meet in one section, and comparing the whole array fixes their order too.
  EXPECT_EQ(sections[0]["reasons"], (nlohmann::json{"end", "support", "load_start"}));
  EXPECT_TRUE(sections[0]["shear_left_kn"].is_null());
  EXPECT_TRUE(sections[4]["moment_right_knm"].is_null());
  EXPECT_EQ(sections[1]["reasons"], (nlohmann::json{"shear_zero"}));
  // The shear starts at 110/3 and falls by 10 each metre, so it is 0 at 11/3. The tolerance of
  // 1e-12 is far finer than a float could meet.
  EXPECT_NEAR(sections[1]["x_m"].get<double>(), 11.0 / 3, 1e-12);
  // Left of the force the shear is 110/3 - 40 = -10/3; the force takes off another 20, which gives
  // -70/3.
  EXPECT_NEAR(sections[3]["shear_left_kn"].get<double>(), -10.0 / 3, 1e-12);
  EXPECT_NEAR(sections[3]["shear_right_kn"].get<double>(), -70.0 / 3, 1e-12);
  // 110/3 * 11/3 - 5 * (11/3)^2 = 1210/9 - 605/9 = 605/9.
  EXPECT_NEAR(j["extremes"]["moment"]["value_knm"].get<double>(), 605.0 / 9, 1e-12);
  EXPECT_NEAR(j["extremes"]["moment_stationary"][0]["x_m"].get<double>(), 11.0 / 3, 1e-12);
  EXPECT_NEAR(j["extremes"]["shear"]["value_kn"].get<double>(), 110.0 / 3, 1e-12);
  ASSERT_TRUE(j["steps"].is_array());
  EXPECT_EQ(j["steps"][0], "WORKED SOLUTION");

  // The reusable builder gives the same object for the problem alone.
  EXPECT_EQ(nlohmann::json::parse(control::analysis_json(p, 600, with(false, false, true)).dump()),
            j);
}

TEST(AnalyzeReport, TextStatesTheProblemSignsReactionsSectionsAndExtremes) {
  BeamProblem p;
  p.beam_type = analysis::simply_supported;
  const std::string text = control::text_report(analysed(p, 600), {});
  // Rows are matched with their spacing, so a changed column width fails here. The columns are x,
  // Q left, Q right, M left and M right: at 5 m Q goes from -3.333 to -23.333, while M is 23.333 *
  // 1 + 40 = 63.333 on both sides.
  for (const char* part :
       {"Simply supported beam, span L = 6 m", "  force P = 20 kN at x = 5 m\n",
        "Bending moment M (kN·m) is positive when the lower fibres are stretched.",
        "  R_A = 36.667 kN, upward, at x = 0 m\n", "  R_B = 23.333 kN, upward, at x = 6 m\n",
        "       0        —   36.667       —        0  end, support, load q starts\n",
        "   3.667        0        0  67.222   67.222  Q = 0\n",
        "       5   -3.333  -23.333  63.333   63.333  force P\n",
        "  largest |M| = 67.222 kN·m: M = 67.222 kN·m at x = 3.667 m, the dangerous"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("grid"), std::string::npos) << "no grid unless asked:\n" << text;
  EXPECT_EQ(text.find("WORKED"), std::string::npos);

  const std::string clamp = control::text_report(analysed(BeamProblem{}, 600), {});
  // The clamp alone carries 20 + 40 = 60 kN, and its moment is 20 * 5 + 40 * 2 - 40 = 140.
  EXPECT_NE(clamp.find("  R_A = 60 kN, upward\n  M_A = 140 kN·m, counter-clockwise\n"),
            std::string::npos)
      << clamp;
  EXPECT_NE(clamp.find("-140  end, support, load q starts\n"), std::string::npos) << clamp;
  // Under the load M = -140 + 60x - 5x^2, which is 0 at x = 3.172, where Q = 60 - 31.72 = 28.28.
  EXPECT_NE(clamp.find("   3.172  28.284   28.284       0        0  M = 0\n"), std::string::npos) << clamp;

  // In Russian throughout: words, reasons and the decimal comma.
  control::ReportOptions russian;
  russian.language = analysis::Language::russian;
  const std::string ru = control::text_report(analysed(p, 600), russian);
  for (const char* part : {"Реакции опор:\n", "  R_A = 36,667 кН, вверх, при x = 0 м\n",
                           "   3,667        0         0   67,222    67,222  Q = 0\n",
                           "конец, опора, начало q", "опасное"})
    EXPECT_NE(ru.find(part), std::string::npos) << part << "\n" << ru;
  // One word each from the headings, the reasons, the units and the extremes, so a part left in
  // English shows up.
  for (const char* english_word : {"Sections", "support", "kN", "largest"})
    EXPECT_EQ(ru.find(english_word), std::string::npos) << english_word << "\n" << ru;
}

// --labels: the grid indices and each drawn label once, by x.
TEST(AnalyzeReport, TextListsTheLabelsAsDrawn) {
  const std::string text = control::text_report(analysed(BeamProblem{}, 600), with(true, false, false));
  EXPECT_NE(text.find("grid indices: force 500, moment 600, load start 0, load end 400"),
            std::string::npos);
  // Past the force the shear is 0 and gets no label, so that list ends at index 500. The moment is
  // -140 + 240 - 80 = 20 at 4 m, reaches 40 at 5 m and stays there to the end.
  EXPECT_NE(text.find("shear force Q, kN:\n  index         x_m  label\n"
                      "      0           0  60.0\n"
                      "    400           4  20.0\n"
                      "    500           5  20.0\n"
                      "bending moment M, kN·m (sagging positive):\n  index         x_m  label\n"
                      "      0           0  -140.0\n"
                      "    400           4  20.0\n"
                      "    500           5  40.0\n"
                      "    600           6  40.0\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Grid points"), std::string::npos);

  BeamProblem supported;
  supported.beam_type = analysis::simply_supported;
  const std::string jump = control::text_report(analysed(supported, 600), with(true, true, false));
  // The jump takes two neighbouring grid points: 500 holds the value left of the force and 501 the
  // value right of it.
  EXPECT_NE(jump.find("    500           5  -3.3\n    501        5.01  -23.3\n    600           6  -23.3\n"),
            std::string::npos)
      << jump;
  EXPECT_NE(jump.find("  index         x_m         Q_kn       M_knm\n"), std::string::npos);

  BeamProblem lone_force = supported;  // on the right support: a diagram of residue
  // The support under the force takes all of it, so the moment is 0 along the whole beam and only
  // rounding is left, which must not be listed as labels.
  lone_force.force_x_m = 6.0f, lone_force.load_kn_per_m = 0, lone_force.moment_knm = 0;
  const std::string flat = control::text_report(analysed(lone_force, 600), with(true, false, false));
  EXPECT_NE(flat.find("(sagging positive):\n  index         x_m  label\n  (none: the diagram is 0 "
                      "but for rounding, drawn flat on its base line)\n"),
            std::string::npos)
      << flat;
}

// The built program, as a user runs it.
struct Outcome {
  // The exit code, or -1 if the pipe could not be opened or the program did not exit normally.
  int status;
  std::string out;
};

// env: assignments put before the command ("LANG=ru_RU.UTF-8").
Outcome run_vergo_in(const std::string& env, const std::string& args) {
  // The shell reads this line and both parts are pasted in unquoted, so a special character in
  // them would be acted on. Joining standard error to the output lets refusals be matched too.
  const std::string command =
      env + " " + std::string(VERGO_BINARY_DIR) + "/bin/vergo analyze " + args + " 2>&1";
  Outcome o{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
  // The pipe is read to its end first; closing it earlier could break the program's output off and
  // change its status.
  const int status = pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

// What a run must print: a text found in its output, or for JSON a value
// "/json/pointer=value" (the value as JSON) in the object it prints.
bool prints(const Outcome& outcome, const std::string& text) {
  // The leading slash alone chooses the JSON reading, so a plain text to look for must not begin
  // with one.
  if (text.empty() || text[0] != '/') return outcome.out.find(text) != std::string::npos;
  // The first equals sign parts pointer and value, so the pointer itself cannot hold one.
  const std::size_t equals = text.find('=');
  // With false as the last argument a parse error gives a discarded value instead of an exception,
  // so output that is not JSON counts as a failed match.
  const nlohmann::json printed = nlohmann::json::parse(outcome.out, nullptr, false);
  const nlohmann::json::json_pointer pointer(text.substr(0, equals));
  // The order matters: contains must hold before the lookup, because a const object may not be
  // indexed with a missing key.
  return !printed.is_discarded() && printed.contains(pointer) &&
         printed[pointer] == nlohmann::json::parse(text.substr(equals + 1));
}

TEST(AnalyzeProgram, StatusesAndOutputs) {
  // Blanking LC_ALL and LC_MESSAGES keeps values from the test's own environment from overruling
  // LANG. The case with LC_ALL=C shows that precedence.
  constexpr const char* russian = "LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8";
  const struct {
    const char* environment;
    const char* arguments;
    // In these cases 0 means the report or help was printed, 1 that the problem was refused or its
    // numbers overflow, and 2 that an option could not be read. The overflowing case passes the
    // parser, as 3e38 fits a float, but its total load of 32767 * 3e38 is about 1e43.
    int status;
    const char* text;
  } cases[] = {
      {"", "--type 2 --grid 600 --labels", 0, "    501        5.01  -23.3\n"},
      {"", "--help", 0, "kN·m"},
      {"", "--help", 0, "counter-clockwise"},
      {"", "--help", 0, "sagging"},
      {"", "--help", 0, "--labels"},
      {"", "--help", 0, "--points"},
      {"", "--help", 0, "--steps"},
      {"", "--help", 0, "--lang ru|en"},
      {"", "--help", 0, "--json"},
      {"", "--help", 0, "with a point or a comma"},
      {"", "--help", 0, "5 standard output not written"},
      // The worked solution in the locale's language unless --lang says otherwise.
      {russian, "--grid 60 --steps", 0, "РЕШЕНИЕ"},
      {russian, "--grid 60 --steps --lang en", 0, "WORKED SOLUTION"},
      {"LC_ALL=C LANG=ru_RU.UTF-8", "--grid 60 --steps --json", 0, "/steps/0=\"WORKED SOLUTION\""},
      {"", "--grid 60 --type 2 --length 6,5 --force 20@5,5 --json", 0, "/problem/forces/0/x_m=5.5"},
      {"", "--grid 60 --force 20", 2,
       "vergo analyze: option --force: '20' has no place; write --force P@X (P kN at X m), "
       "e.g. --force 20@5\n"},
      {"", "--json --type 2 --grid 600 --points", 0, "/points/600/x_m=6.0"},
      // The settings file beside the program gives N when --grid is not given.
      {"", "--json", 0, "/grid_intervals=240"},
      {"", "--grid 60 --force 20@7", 1,
       "vergo analyze: problem refused: the force's point 7 m lies outside the beam (0 ... 6 m)\n"},
      // Numbers beyond the 32-bit range would print "inf" (JSON: null) as if all were well.
      {"", "--grid 60 --length 3e38 --load 32767@0..3e38 --json", 1,
       "overflow the 32-bit real range"},
      {"", "--grid 60 --type 0", 2, "option --type: '0' is not"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run_vergo_in(c.environment, c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.out;
    EXPECT_TRUE(prints(outcome, c.text)) << c.arguments << ": no " << c.text << " in\n" << outcome.out;
  }
}

}  // namespace
