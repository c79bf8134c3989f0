// `vergo check`: the answer value and file grammar, and the built program's
// round trip from its template to the verdicts, its statuses and refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analysis/answer_quantities.h"
#include "analysis/checked_beam.h"
#include "analysis/exact_beam.h"
#include "analysis/exact_text.h"
#include "analysis/mistake_models.h"
#include "control/check_answer_sheet.h"
#include "control/answer_value.h"
#include "support/program_runs.h"

namespace {

using control::AnswerRead;

// Sets only the support type and leaves the other fields at BeamProblem's defaults, so the list
// matches what the program asks for `check --type 2` with no further options. The entries' order
// matters: the tests below index answers by it, with R_A at 0, R_B at 1 and Q(0) at 2.
std::vector<analysis::AskedQuantity> default_asked(int16_t type) {
  analysis::BeamProblem p;
  p.beam_type = type;
  return analysis::asked_quantities(analysis::checked_beam(analysis::analyse_exact_beam(p)));
}

// One decimal mark is accepted, point or comma, with blanks around the number. A text holding both
// marks is malformed, and so is 1e999, which overflows a double. Blank text is `empty`, kept apart
// from `malformed` so that an unanswered line is not an error.
TEST(AnswerValue, PointOrCommaAndNothingElse) {
  struct Row {
    const char* text;
    AnswerRead read;
    double value;
  };
  const Row rows[] = {
      {"36.667", AnswerRead::value, 36.667}, {" 36,7 ", AnswerRead::value, 36.7},
      {"+5", AnswerRead::value, 5},          {"-1e2", AnswerRead::value, -100},
      {"", AnswerRead::empty, 0},            {" \t", AnswerRead::empty, 0},
      {"1,2.3", AnswerRead::malformed, 0},   {"36 kN", AnswerRead::malformed, 0},
      {"inf", AnswerRead::malformed, 0},     {"nan", AnswerRead::malformed, 0},
      {"1e999", AnswerRead::malformed, 0},   {"--5", AnswerRead::malformed, 0},
  };
  for (const Row& row : rows) {
    double value = 0;
    EXPECT_EQ(control::read_answer_value(row.text, value), row.read) << row.text;
    // The value column means something only for rows that read as a number; the 0 in the other
    // rows is a filler and is not compared.
    if (row.read == AnswerRead::value) {
      EXPECT_DOUBLE_EQ(value, row.value) << row.text;
    }
  }
}

// The text mixes CRLF and LF line ends, a blank line, a missing space around `=`, a trailing
// comment and an indented name, all of which the reader must take in one pass.
TEST(AnswerSheet, ReadsFilledLinesCommentsAndBlanks) {
  const auto asked = default_asked(analysis::simply_supported);
  std::vector<std::optional<double>> given;
  std::string error;
  // Stops the test on failure, because the lines below index `given` and need it to hold one entry
  // for each asked quantity.
  ASSERT_TRUE(control::read_answer_sheet(
      "# my answers\r\nR_A = 36,7\r\n\nR_B=23.3   # checked twice\nQ(5-) =\n  Mmax = 67.2\n", asked,
      given, error))
      << error;
  // Comparing an optional with a number is false when the optional is empty, so these checks also
  // prove that a value was read.
  EXPECT_EQ(given[0], 36.7);
  EXPECT_EQ(given[1], 23.3);
  // A name with nothing after `=` leaves its entry empty, just like a name absent from the file,
  // as Q(0) is below.
  EXPECT_FALSE(given[static_cast<size_t>(analysis::find_quantity(asked, "Q(5-)"))]);
  EXPECT_EQ(given.back(), 67.2);
  EXPECT_FALSE(given[2]);  // Q(0): not in the file
}

TEST(AnswerSheet, RefusesAMalformedLineByItsNumber) {
  const auto asked = default_asked(analysis::simply_supported);
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"R_A = 1\nR_A 36.7\n", "line 2: 'R_A 36.7' is not name = value"},
      {"# c\n\nM_A = 140\n", "line 3: 'M_A' is not asked for this problem"},
      {"R_A = 1\nR_A = 2\n", "line 2: R_A is given twice"},
      {"Q(5) = 3\n", "line 1: 'Q(5)' is not asked for this problem"},  // a jump: Q(5-) or Q(5+)
      {"R_B = 23.3 kN\n", "line 1: R_B: '23.3 kN' is not a number"},
  };
  for (const Row& row : rows) {
    std::vector<std::optional<double>> given;
    std::string error;
    EXPECT_FALSE(control::read_answer_sheet(row.text, asked, given, error)) << row.text;
    EXPECT_EQ(error, row.error);
  }
}

// ---- The built program -------------------------------------------------

// The template with each value filled in from `values` by name.
std::string filled(const std::string& sheet, const std::vector<analysis::AskedQuantity>& asked,
                   const std::vector<std::string>& values) {
  std::string out;
  size_t at = 0;
  // Each round takes the text up to the next newline and moves `at` just past it. Text after the
  // last newline would be dropped, so the sheet must end with one.
  for (size_t end; (end = sheet.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = sheet.substr(at, end - at);
    // The name is whatever stands before " =": "R_A =" gives "R_A", index 0, and the line becomes
    // "R_A = 36.667". A line without " =" is looked up whole, gives a negative index and is copied
    // unchanged, which keeps the template's comments.
    const int index = analysis::find_quantity(asked, line.substr(0, line.find(" =")));
    if (index >= 0 && line.ends_with(" =")) line += " " + values[static_cast<size_t>(index)];
    out += line + "\n";
  }
  return out;
}

// Takes the printed template through three fillings of one problem. The exit status is part of the
// contract: 0 when everything is right, 1 when an answer is wrong or missing.
TEST(CheckProgram, TemplateFilledRightThenWrong) {
  probe::ScratchDirectory dir("check-round-trip");
  const std::string problem = "--type 2";
  const probe::ProgramRun sheet = probe::run_vergo_words("check " + problem + " --lang en");
  ASSERT_EQ(sheet.status, 0) << sheet.out;
  EXPECT_TRUE(sheet.out.starts_with("# vergo check --type 2 --length 6 --force 20@5"));
  EXPECT_NE(sheet.out.find("\n# Units kN, m, kN·m."), std::string::npos) << sheet.out;
  EXPECT_NE(sheet.out.find("\nR_A =\nR_B =\nQ(0) =\n"), std::string::npos) << sheet.out;
  const probe::ProgramRun russian = probe::run_vergo_words("check " + problem + " --lang ru");
  EXPECT_NE(russian.out.find("\n# Единицы кН, м, кН·м."), std::string::npos) << russian.out;
  // From the first quantity on, both languages must print the same text, so a sheet filled in from
  // one template can be read whatever the language of the run.
  EXPECT_EQ(russian.out.substr(russian.out.find("\nR_A =")), sheet.out.substr(sheet.out.find("\nR_A =")));
  const auto asked = default_asked(analysis::simply_supported);
  std::vector<std::string> right;
  // Uses the printed, rounded form of each right value, so the run below also shows that this
  // rounding is close enough to be marked right.
  for (const auto& q : asked) right.push_back(analysis::value_text(q.right));
  // Fills the blank template afresh on each call, so no earlier answers linger. The unnamed stream
  // is destroyed at the end of its statement, which flushes and closes the file before the program
  // opens it.
  const auto run_with = [&](const std::vector<std::string>& values, const std::string& options) {
    std::ofstream(dir.path / "answers.txt") << filled(sheet.out, asked, values);
    return probe::run_vergo_words("check " + problem + " " + options + " --answers '" +
                                  (dir.path / "answers.txt").string() + "'");
  };
  const probe::ProgramRun all_right = run_with(right, "--lang en");
  EXPECT_EQ(all_right.status, 0) << all_right.out;
  EXPECT_NE(all_right.out.find("\nright 17 of 17\n"), std::string::npos) << all_right.out;

  // Swapped reactions carried into Q(0), and one value left blank.
  std::vector<std::string> wrong = right;
  // After the swap R_A holds 23.333. Q(0) is then given that same value, so it agrees with the
  // wrong reaction and must be marked as following from it, not as a fresh mistake. With M(0)
  // blank, four of the 17 answers fail, which leaves 13 right.
  std::swap(wrong[0], wrong[1]);
  wrong[2] = wrong[0];
  wrong[3] = "";
  const probe::ProgramRun marked = run_with(wrong, "--lang ru");
  EXPECT_EQ(marked.status, 1);
  // The Russian report writes 23,333 with a comma although the file held a point. The blanks are
  // part of the expected text, so a change in column widths fails here.
  for (const char* line : {"  R_A       = 23,333    неверно      Реакции R_A и R_B перепутаны местами. (reactions_swapped)\n",
                           "  Q(0)      = 23,333    неверно      Следует из ваших неверных реакций. (follows_from_your_reactions)\n",
                           "  M(0)      =           нет ответа\n", "\nверно 13 из 17\n"})
    EXPECT_NE(marked.out.find(line), std::string::npos) << line << marked.out;

  // The JSON names each verdict and mistake but never the right value.
  const probe::ProgramRun json = run_with(wrong, "--json --lang en");
  EXPECT_EQ(json.status, 1);
  const nlohmann::json out = nlohmann::json::parse(json.out);
  EXPECT_EQ(out["problem"]["supports"], (nlohmann::json{{"pin_m", 0.0}, {"roller_m", 6.0}}));
  EXPECT_EQ(out["score"], (nlohmann::json{{"right", 13}, {"asked", 17}}));
  ASSERT_EQ(out["answers"].size(), 17u);
  EXPECT_EQ(out["answers"][0], (nlohmann::json{{"name", "R_A"}, {"given", 23.333},
                                               {"verdict", "wrong"}, {"mistake", "reactions_swapped"},
                                               {"message", "R_A and R_B are swapped."}}));
  EXPECT_EQ(out["answers"][3]["verdict"], "missing");
  EXPECT_TRUE(out["answers"][3]["given"].is_null() && out["answers"][3]["mistake"].is_null());
  // Five keys in each entry: name, given, verdict, mistake and message. A missing answer keeps
  // them all, with null for what it lacks, and a sixth key would fail the test.
  for (const auto& answer : out["answers"]) EXPECT_EQ(answer.size(), 5u) << answer;  // no right value
}

// A beam only the general model holds: an overhang with a force at its
// free end under a triangular load. Its template lists the pin's and the
// roller's reactions; the reactions worked with the triangle's resultant at
// its middle are named as that mistake, and a problem file of the same beam
// asks the same.
TEST(CheckProgram, GeneralBeamRoundTrip) {
  probe::ScratchDirectory dir("check-general");
  // The header check below expects these options back word for word, so they must stay in the
  // order and number form the program prints.
  const std::string problem = "--length 8 --supports 0,6 --force 20@8 --load 0..12@0..6";
  const probe::ProgramRun sheet = probe::run_vergo_words("check " + problem + " --lang en");
  ASSERT_EQ(sheet.status, 0) << sheet.out;
  EXPECT_TRUE(sheet.out.starts_with("# vergo check " + problem + "\n")) << sheet.out;
  // The same beam as in `problem`, built directly so that the expected values come from the
  // library and not from the program's output. The load entry holds start, end, then the
  // intensities there: 0 at 0 m rising to 12 at 6 m.
  analysis::BeamModel model;
  model.length_m = 8;
  model.pin_m = 0;
  model.roller_m = 6;
  model.forces = {{20, 8}};
  model.loads = {{0, 6, 0, 12}};
  const analysis::CheckedBeam beam = analysis::checked_beam(analysis::analyse_beam_model(model));
  const auto asked = analysis::asked_quantities(beam);
  EXPECT_NE(sheet.out.find("\nR_A =\nR_B =\nQ(0) =\n"), std::string::npos) << sheet.out;
  // The roller stands inside the beam at 6 m, where its reaction makes Q jump, so the values on
  // either side are asked separately.
  EXPECT_NE(sheet.out.find("\nQ(6-) =\nQ(6+) =\n"), std::string::npos) << sheet.out;
  std::vector<std::string> values;
  for (const auto& q : asked) values.push_back(analysis::value_text(q.right));
  // Here `options` carries the problem too, which lets the last run name a problem file instead.
  const auto run_with = [&](const std::vector<std::string>& given, const std::string& options) {
    std::ofstream(dir.path / "answers.txt") << filled(sheet.out, asked, given);
    return probe::run_vergo_words("check " + options + " --answers '" +
                                  (dir.path / "answers.txt").string() + "'");
  };
  const probe::ProgramRun all_right = run_with(values, problem + " --lang en");
  EXPECT_EQ(all_right.status, 0) << all_right.out;
  const std::string score = "\nright " + std::to_string(asked.size()) + " of " + std::to_string(asked.size()) + "\n";
  EXPECT_NE(all_right.out.find(score), std::string::npos) << all_right.out;

  // The triangle's resultant is 36 kN at 4 m, so moments about the pin give R_B = (36·4 + 20·8)/6
  // = 50.667. Placed at the middle, 3 m, it gives 44.667. Only the two reactions are replaced; the
  // other answers stay right, hence the score of all but two below.
  for (int i = 0; i < 2; ++i)  // the middle: the reading tried last
    values[static_cast<size_t>(i)] = analysis::value_text(
        analysis::mistaken_values(analysis::Mistake::resultant_misplaced, beam, asked, i, {}).back());
  const probe::ProgramRun marked = run_with(values, problem + " --json --lang en");
  EXPECT_EQ(marked.status, 1) << marked.out;
  const nlohmann::json out = nlohmann::json::parse(marked.out);
  EXPECT_EQ(out["problem"]["supports"], (nlohmann::json{{"pin_m", 0.0}, {"roller_m", 6.0}}));
  EXPECT_EQ(out["answers"][0]["mistake"], "resultant_misplaced");
  EXPECT_EQ(out["answers"][1]["mistake"], "resultant_misplaced");
  EXPECT_EQ(out["answers"][1]["message"], "The resultant of q is not at its centroid.");
  EXPECT_EQ(out["score"]["right"], static_cast<int>(asked.size()) - 2);

  // The output's problem key, read back as a problem file.
  std::ofstream(dir.path / "beam.json") << out["problem"].dump();
  const probe::ProgramRun from_file =
      run_with(values, "--problem '" + (dir.path / "beam.json").string() + "' --json --lang en");
  EXPECT_EQ(from_file.status, 1);
  // Equal output, problem key included, shows that the written problem loses nothing when it is
  // read back.
  EXPECT_EQ(from_file.out, marked.out);
}

TEST(CheckProgram, VariantFromStandardInput) {
  const probe::ProgramRun sheet = probe::run_vergo_words("check --variant 3 --seed 17");
  ASSERT_EQ(sheet.status, 0) << sheet.out;
  // The lone dash reads the answers from standard input, here empty. An empty sheet is valid, so
  // the status is 1 and not the 2 of a refusal.
  const probe::ProgramRun none = probe::run_vergo_words(
      "check --variant 3 --seed 17 --answers - --lang en < /dev/null");
  EXPECT_EQ(none.status, 1);  // nothing answered is not all right
  EXPECT_NE(none.out.find("not answered"), std::string::npos) << none.out;
  EXPECT_NE(none.out.find("\nright 0 of "), std::string::npos) << none.out;
}

TEST(CheckProgram, RefusalsHaveStatus2AndOneLine) {
  probe::ScratchDirectory dir("check-refusals");
  std::ofstream(dir.path / "bad.txt") << "R_A = 1\nR_X = 2\n";
  const std::string bad = (dir.path / "bad.txt").string();
  struct Row {
    std::string words, line;
  };
  const Row rows[] = {
      {"check --answers '" + bad + "'", "vergo check: " + bad + ": line 2: 'R_X' is not asked for this problem\n"},
      {"check --answers '" + (dir.path / "none.txt").string() + "'",
       "vergo check: " + (dir.path / "none.txt").string() + ": no such file\n"},
      {"check --answers '" + dir.path.string() + "'", "vergo check: " + dir.path.string() + ": is a folder, not a file\n"},
      {"check --steps", "vergo check: option --steps is not for vergo check\n"},
      {"check --answers", "vergo check: option --answers needs a file name, or - for the standard input\n"},
      {"check --force 20@7", "vergo check: problem refused: the force's point 7 m lies outside the beam (0 ... 6 m)\n"},
      {"check --variant 3", "vergo check: option --variant needs --seed"},
  };
  for (const Row& row : rows) {
    const probe::ProgramRun run = probe::run_vergo_words(row.words);
    EXPECT_EQ(run.status, 2) << row.words;
    // Matches only the beginning, because the last row stops short of its message's end. Rows that
    // end in a newline fix the whole first line.
    EXPECT_TRUE(run.out.starts_with(row.line)) << row.words << "\n" << run.out;
  }
  const probe::ProgramRun help = probe::run_vergo_words("check --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--answers FILE"), std::string::npos);
}

}  // namespace
