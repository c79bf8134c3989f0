// `vergo analyze` for the general beam: its options, the problem file both
// ways, and the program's own problem given the new way printing exactly
// what --type prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "control/analyze_request.h"
#include "control/problem_json.h"

namespace {

using analysis::BeamModel;

// The status is -1 when no exit code could be had.
struct Outcome {
  int status;
  std::string out;
};

// The built program with these arguments, standard error joined to output.
Outcome analyze(const std::string& args, const std::string& input = "") {
  // The input stands between single quotes in a shell command, so it must not contain one; printf
  // '%s' passes percent signs and backslashes through unchanged. With empty input nothing is piped
  // in.
  const std::string command = (input.empty() ? "" : "printf '%s' '" + input + "' | ") +
                              std::string(VERGO_BINARY_DIR) + "/bin/vergo analyze " + args +
                              " 2>&1";
  Outcome o{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
  const int status = pclose(pipe);
  // The shell reports the last command of a pipeline, so with input given this is still the status
  // of vergo and not of printf.
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(ModelOptions, RepeatableLoadsReadAsReals) {
  control::AnalyzeRequest r;
  std::string error;
  // "1,5,7,5" has four parts, so its first and third commas are decimal marks: 1.5 and 7.5. The
  // first --load stands before --supports and is still read in the general form, here rising from
  // 0 to 6.5 kN/m.
  ASSERT_TRUE(control::parse_analyze_options(
      {"--load", "0..6,5@0..4", "--supports", "1,5,7,5", "--length=8", "--force", "12,5@3",
       "--force", "-2@8", "--moment", "+40@2.25", "--load", "1.5@4..8", "--steps"},
      r, error))
      << error;
  ASSERT_TRUE(r.general);
  const BeamModel& m = r.model;
  // The expected numbers have exact binary forms, so plain equality is enough.
  EXPECT_EQ(m.length_m, 8.0);
  EXPECT_EQ(m.supports, analysis::Supports::pin_and_roller);
  EXPECT_EQ(m.pin_m, 1.5);
  EXPECT_EQ(m.roller_m, 7.5);
  ASSERT_EQ(m.forces.size(), 2u);
  // Repeated options add to the list in the order given; a second --force does not replace the
  // first.
  EXPECT_EQ(m.forces[0].kn, 12.5);
  EXPECT_EQ(m.forces[1].x_m, 8.0);
  ASSERT_EQ(m.couples.size(), 1u);
  EXPECT_EQ(m.couples[0].knm, 40.0);
  ASSERT_EQ(m.loads.size(), 2u);
  EXPECT_EQ(m.loads[0].kn_per_m_start, 0.0);
  EXPECT_EQ(m.loads[0].kn_per_m_end, 6.5);
  // A single intensity fills both ends, so a uniform load is a varying one with equal ends.
  EXPECT_EQ(m.loads[1].kn_per_m_start, 1.5);
  EXPECT_EQ(m.loads[1].kn_per_m_end, 1.5);
  EXPECT_TRUE(r.steps);

  control::AnalyzeRequest c;
  ASSERT_TRUE(control::parse_analyze_options({"--clamp", "right"}, c, error)) << error;
  EXPECT_EQ(c.model.supports, analysis::Supports::clamp_right);
  // The general beam starts without loads, unlike the --type problem, which keeps its default
  // loads until they are changed. The default length of 6 m holds for both.
  EXPECT_TRUE(c.model.forces.empty() && c.model.loads.empty() && c.model.couples.empty());
  EXPECT_EQ(c.model.length_m, 6.0);
}

TEST(ModelOptions, MalformedOnesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Three parts, as in "1,5,6", could mean 1.5 and 6 or 1 and 5.6, so they are refused and not
  // guessed. The last cases refuse options that would each give the supports, or the whole
  // problem, a second time.
  const Case cases[] = {
      {{"--supports", "1,5,6"}, "option --supports: '1,5,6' is not A,B: the pin at A and the roller at B metres (e.g. 1,5.5)"},
      {{"--clamp", "middle"}, "option --clamp: 'middle' is not left or right"},
      {{"--clamp", "left", "--force", "12.5"}, "option --force: '12.5' is not P@X: P kN at X metres (e.g. 12.5@3)"},
      {{"--clamp", "left", "--load", "1..2@3"}, "option --load: '1..2@3' is not Q@A..B (Q kN/m from A to B metres) or QA..QB@A..B (from QA to QB kN/m)"},
      {{"--type", "2", "--supports", "0,6"}, "option --type names the program's two beams; with --supports, --clamp or --problem the supports are given by those"},
      {{"--problem", "a.json", "--force", "1@1"}, "option --problem gives the whole problem; give no --length, --supports, --clamp or load beside it"},
      {{"--clamp", "left", "--supports", "0,6"}, "give the supports once: --supports A,B or --clamp left|right"},
  };
  for (const Case& c : cases) {
    control::AnalyzeRequest r;
    std::string error;
    EXPECT_FALSE(control::parse_analyze_options(c.args, r, error)) << c.error;
    // The whole message is compared, so a change of wording has to be made here too.
    EXPECT_EQ(error, c.error);
  }
}

TEST(ProblemFile, TheOutputsProblemReadsBack) {
  BeamModel m;
  m.length_m = 7.5;
  m.supports = analysis::Supports::clamp_right;
  m.forces = {{12.5, 0}, {-3, 2.25}};
  m.couples = {{40, 1}};
  m.loads = {{0, 7.5, 0, 6}, {1, 2, 1.5, 1.5}};
  BeamModel back;
  std::string error;
  ASSERT_TRUE(control::read_model_json(control::model_json(m).dump(), back, error)) << error;
  // Both models are compared as JSON, which covers the supports and all three lists at once.
  EXPECT_EQ(control::model_json(back), control::model_json(m));
  // The lists may be left out.
  ASSERT_TRUE(control::read_model_json(R"({"length_m": 4, "supports": {"pin_m": 0, "roller_m": 3}})",
                                       back, error))
      << error;
  EXPECT_EQ(back.roller_m, 3.0);
  // back still held the two forces of the first read, so an empty list shows that reading replaces
  // the old content.
  EXPECT_TRUE(back.forces.empty());
}

TEST(ProblemFile, FaultsNameTheirPath) {
  // Without the outer braces, so that a case can add one more key before closing the object.
  const std::string beam = R"("length_m": 6, "supports": {"pin_m": 0, "roller_m": 6})";
  struct Case {
    std::string text;
    const char* error;
  };
  // The path counts list entries from 0 and the sentence counts from 1, so /loads/0 is
  // "distributed load 1". The first text is 15 bytes long, and byte 16 is where it breaks off.
  // Unknown keys are refused, so "force" written for "forces" does not silently drop the loads.
  const Case cases[] = {
      {"{\"length_m\": 6,", "not JSON at byte 16"},
      {"[]", "at /: is not an object"},
      {R"({"supports": {"clamp": "left"}})", "at /length_m: missing (a number)"},
      {R"({"length_m": "6", "supports": {"clamp": "left"}})", "at /length_m: is not a number"},
      {R"({"length_m": 6})", R"(at /supports: missing ({"pin_m", "roller_m"} or {"clamp"}))"},
      {R"({"length_m": 6, "supports": {"pin_m": 0, "roller_m": 6, "clamp": "left"}})",
       R"(at /supports: a clamp and a pin or roller: the beam would have a third support (give {"clamp"} alone, or {"pin_m", "roller_m"}))"},
      {R"({"length_m": 6, "supports": {"pin_m": 0}})", "at /supports/roller_m: missing (a number)"},
      {R"({"length_m": 6, "supports": {"clamp": "up"}})", R"(at /supports/clamp: is not "left" or "right")"},
      {"{" + beam + R"(, "forces": [{"kn": 1, "x_m": 2}, {"kn": 1}]})", "at /forces/1/x_m: missing (a number)"},
      {"{" + beam + R"(, "forces": [{"kn": 1, "x_m": 2, "y_m": 0}]})",
       "at /forces/0/y_m: no such key here (the keys are kn, x_m)"},
      {"{" + beam + R"(, "loads": {}})", "at /loads: is not a list"},
      {"{" + beam + R"(, "loads": [{"start_m": 1, "end_m": 7, "kn_per_m_start": 1, "kn_per_m_end": 1}]})",
       "at /loads/0/end_m: distributed load 1 ends at 7 m, past the beam's end at 6 m"},
      {"{" + beam + R"(, "force": []})",
       "at /force: no such key here (the keys are length_m, supports, forces, couples, loads)"},
  };
  for (const Case& c : cases) {
    BeamModel m;
    std::string error;
    EXPECT_FALSE(control::read_model_json(c.text, m, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// The program's own problem given the new way prints what --type prints,
// grid keys and worked solution included.
TEST(ModelProgram, OwnKindGivenTheNewWayPrintsTheSame) {
  struct Pair {
    const char* type_way;
    const char* model_way;
  };
  // The second pair also changes the order of the options. In the third, 2.3 has no exact binary
  // form, so both ways must come to the same rounding. In the last, loads of 0 must print like no
  // loads at all.
  const Pair pairs[] = {
      {"--type 2", "--supports 0,6 --force 20@5 --load 10@0..4 --moment 40@6"},
      {"--type 1", "--clamp left --moment 40@6 --force 20@5 --load 10@0..4"},
      {"--type 2 --length 4,5 --force 0 --moment 0 --load -7@0.5..2.3",
       "--length 4.5 --supports 0,4.5 --load -7@0.5..2.3"},
      {"--type 1 --length 3 --force 0 --load 0 --moment 0", "--length 3 --clamp left"},
  };
  for (const Pair& p : pairs)
    for (const char* extra : {" --grid 120 --json --points", " --grid 120 --labels --steps"}) {
      // The two endings cover the JSON with its grid points and the text with labels and worked
      // solution.
      const Outcome a = analyze(std::string(p.type_way) + extra);
      const Outcome b = analyze(std::string(p.model_way) + extra);
      EXPECT_EQ(a.status, 0) << a.out;
      EXPECT_EQ(a.out, b.out) << p.model_way << extra;
    }
}

TEST(ModelProgram, GeneralBeamsStatusesAndOutputs) {
  // Moments about the pin give 10 * 6 / 4 = 15 kN at the roller, which leaves 10 - 15 = -5 kN at
  // the pin. The text must turn that minus into "downward".
  const Outcome text = analyze("--supports 0,4 --length 6 --force 10@6 --lang en --steps");
  EXPECT_EQ(text.status, 0) << text.out;
  for (const char* part : {"R_A = 5 kN, downward, at the pin, x = 0 m",
                           "R_B = 15 kN, upward, at the roller, x = 4 m",
                           "Overhang on the right: 2 m.",
                           "R_A = 10 - 15 = -5 kN, that is 5 kN downward", "Segment 2: 4 < x < 6 m"})
    EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;

  const Outcome json = analyze("--clamp right --length 3 --force 10@0 --json");
  ASSERT_EQ(json.status, 0) << json.out;
  const nlohmann::json out = nlohmann::json::parse(json.out);
  // The grid indices, labels and beam type belong to the program's own two kinds of beam, and a
  // beam clamped on the right is neither.
  EXPECT_FALSE(out.contains("indices") || out.contains("shear_labels") || out.contains("beam_type"));
  EXPECT_EQ(out["problem"]["supports"]["clamp"], "right");
  // The force acts 3 m from the clamp, at the free left end: 10 * 3 = 30, negative in the output's
  // sign for couples.
  EXPECT_EQ(out["reactions"][0]["moment_knm"], -30.0);

  // The output's problem read back gives the same output.
  const std::string problem = out["problem"].dump();
  // A file name of "-" means standard input. The JSON text has no single quote, as the helper
  // needs.
  const Outcome again = analyze("--problem - --json", problem);
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out, json.out);

  const Outcome refused = analyze("--supports 0,6 --force 1@7");
  // A problem given by options that breaks a rule ends with 1, while the faulty problem file below
  // ends with 2 and names the path of its fault.
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out,
            "vergo analyze: problem refused: force 1: its point 7 m lies outside the beam (0 ... 6 m)\n");
  // With the pin at 1 m this is not the program's own simply supported beam, so there is no grid
  // to show, and asking for one counts as a wrong option.
  const Outcome grid = analyze("--supports 1,6 --points");
  EXPECT_EQ(grid.status, 2);
  EXPECT_NE(grid.out.find("--points shows the diagrams view's grid"), std::string::npos) << grid.out;
  const Outcome bad_file = analyze("--problem -", R"({"length_m": 6, "supports": {"pin_m": 2, "roller_m": 2}})");
  EXPECT_EQ(bad_file.status, 2);
  EXPECT_EQ(bad_file.out, "vergo analyze: standard input: at /supports/roller_m: the pin and the "
                          "roller both stand at 2 m: the beam would turn about that point\n");
  const Outcome missing = analyze("--problem /nonexistent/beam.json");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "vergo analyze: /nonexistent/beam.json: no such file\n");
}

// vergo check takes the same options: a beam of the program's own kind
// given the general way is checked as it; any other is checked as the
// general model, never as the default problem.
TEST(ModelProgram, CheckTakesTheGeneralOptions) {
  // Works as analyze() does, but runs the check command and takes no input.
  const auto check = [](const std::string& args) {
    Outcome o{-1, ""};
    FILE* pipe =
        popen((std::string(VERGO_BINARY_DIR) + "/bin/vergo check " + args + " 2>&1").c_str(), "r");
    if (!pipe) return o;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
  };
  const Outcome typed = check("--type 2 --lang en");
  // These loads are the defaults of --type 2 written out, so the outputs must be identical.
  const Outcome general = check("--supports 0,6 --force 20@5 --load 10@0..4 --moment 40@6 --lang en");
  EXPECT_EQ(typed.status, 0) << typed.out;
  EXPECT_EQ(general.out, typed.out);
  const Outcome overhang = check("--supports 1,5 --force 10@6 --lang en");
  EXPECT_EQ(overhang.status, 0) << overhang.out;
  // The first line repeats the problem as options and adds the length of 6 m that was not given;
  // --lang is left out of it.
  EXPECT_TRUE(overhang.out.starts_with("# vergo check --length 6 --supports 1,5 --force 10@6\n"))
      << overhang.out;
  EXPECT_NE(overhang.out.find("\nR_A =\nR_B =\nQ(0) =\n"), std::string::npos) << overhang.out;
  const Outcome off = check("--clamp left --force 10@7");
  // A refused problem ends with 2 here, where the analyze command ends with 1.
  EXPECT_EQ(off.status, 2);
  EXPECT_NE(off.out.find("problem refused: force 1: its point 7 m lies outside the beam"),
            std::string::npos)
      << off.out;
}

}  // namespace
