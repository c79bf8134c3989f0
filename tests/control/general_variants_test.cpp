// Sets of overhanging and of general beams as the built program writes
// them: the files every set has, answers that are the analyser's for each
// variant however it is asked for (by number, or by the options the table
// gives), a key that prints every section, and the commands that take a
// variant: the screen refuses these, check and mark answer them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/model_variants.h"
#include "control/variants_answers.h"
#include "control/variants_card_words.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int count = 3;
// Kept as text because it is pasted into command lines. The in-process call to model_variants
// below repeats it as the number 5, and the two must stay equal.
constexpr const char* seed = "5";

int run_vergo(const fs::path& dir, const std::string& args) {
  return probe::shell_status("cd '" + dir.string() + "' && '" VERGO_BINARY_DIR "/bin/vergo' " +
                             args + " >out.txt 2>err.txt");
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string unspaced(std::string text) {
  std::erase(text, ' ');  // pdftotext guesses spaces from the glyphs' spacing
  return text;
}

// Pairs the word given to --type with the analyser's own value for it. The word also serves as the
// output folder's name and is expected as "type" in answers.json.
struct Kind {
  const char* word;
  analysis::VariantTypes types;
};

const Kind kinds[] = {{"overhang", analysis::VariantTypes::overhangs},
                      {"general", analysis::VariantTypes::general}};

TEST(GeneralVariants, EveryKindGetsTheSetsFilesWithTheAnalysersAnswers) {
  ASSERT_EQ(probe::shell_status("command -v pdftotext >/dev/null"), 0)
      << "pdftotext (poppler-utils, scripts/install-deps --test)";
  const probe::ScratchDirectory dir("general-variants");
  for (const Kind& kind : kinds) {
    // Shared by the variants and analyze commands: a variant's number means the same beam only
    // together with the same seed and type.
    const std::string pick = std::string(" --seed ") + seed + " --type " + kind.word;
    ASSERT_EQ(run_vergo(dir.path, "variants --count " + std::to_string(count) + pick +
                                      " --out " + kind.word),
              0)
        << probe::read_text(dir.path / "err.txt");
    const fs::path folder = dir.path / kind.word;
    for (int k = 1; k <= count; ++k)
      for (const std::string name : {"task-", "answer-"})
        EXPECT_FALSE(probe::read_bytes(folder / (name + std::to_string(k) + ".png")).empty());

    const json answers = json::parse(probe::read_text(folder / "answers.json"));
    EXPECT_EQ(answers["type"], kind.word);
    const std::vector<std::string> rows = lines_of(probe::read_text(folder / "answers.csv"));
    // One heading row and one row per variant. The loop below indexes rows by variant number, so a
    // shorter table must stop the test here.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count + 1));
    EXPECT_EQ(rows[0].rfind("variant,problem,reaction_a_kn,", 0), 0u) << rows[0];
    for (int k = 1; k <= count; ++k) {
      // Variants count from 1 and the array from 0. The entry is a copy, and its number is removed
      // because the output of analyze, which must equal the rest, does not carry it.
      json entry = answers["variants"][k - 1];
      entry.erase("variant");
      // The table's problem column: "K,"--length ...",...".
      const std::string& row = rows[static_cast<std::size_t>(k)];
      // If the row has no quote at all, open is npos, open + 1 wraps to 0 and the second search
      // fails too, so checking close covers both.
      const std::size_t open = row.find('"'), close = row.find('"', open + 1);
      ASSERT_NE(close, std::string::npos) << row;
      // For 2,"--length 9", the quotes stand at 2 and 13, and 13 - 2 - 1 = 10 characters are the
      // options without them.
      const std::string options = row.substr(open + 1, close - open - 1);
      // The options from the table must describe the whole beam by themselves, as they are passed
      // without seed or type.
      for (const std::string& asked : {"--variant " + std::to_string(k) + pick, options}) {
        ASSERT_EQ(run_vergo(dir.path, "analyze --json " + asked), 0) << asked;
        EXPECT_EQ(json::parse(probe::read_text(dir.path / "out.txt")), entry) << asked;
      }
    }

    // The key: every section of every variant, as the table prints it.
    const std::string pdf = (folder / "variants.pdf").string();
    const std::string txt = (dir.path / "key.txt").string();
    ASSERT_EQ(probe::shell_status("pdftotext '" + pdf + "' '" + txt + "'"), 0);
    const std::string text = unspaced(probe::read_text(txt));
    // Solves the same variants in this process, so the key is checked against the analyser and not
    // against another file of the set.
    const std::vector<control::VariantAnswer> solved =
        control::answer_model_variants(analysis::model_variants({5, kind.types}, count));
    for (const control::VariantAnswer& a : solved)
      for (const std::vector<std::string>& cells :
           control::section_table_rows(a.result.exact, analysis::Language::russian))
        for (const std::string& cell : cells)
          EXPECT_NE(text.find(unspaced(cell)), std::string::npos) << kind.word << ": " << cell;
  }
}

TEST(GeneralVariants, ScreenRefusesThemAndCheckAndMarkAnswerThem) {
  const probe::ScratchDirectory dir("general-variant-commands");
  // The refusal is a usage error, status 2, and its single line names the analyze command that
  // does take such a variant.
  EXPECT_EQ(run_vergo(dir.path, "--headless --variant 2 --seed 5 --type general"), 2);
  const std::vector<std::string> refusal = lines_of(probe::read_text(dir.path / "err.txt"));
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_NE(refusal[0].find("vergo analyze --variant 2 --seed 5 --type general"), std::string::npos)
      << refusal[0];

  ASSERT_EQ(run_vergo(dir.path, "analyze --json --variant 2 --seed 5 --type general"), 0);
  const json reaction = json::parse(probe::read_text(dir.path / "out.txt"))["reactions"][0];
  // Takes the number exactly as the program printed it, so no rounding in the test can turn the
  // answer wrong.
  const std::string r_a = reaction["force_kn"].dump();
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next command reads it.
  std::ofstream(dir.path / "answers.txt") << "R_A = " << r_a << "\n";
  // The status is 1 although the one answer given is right, so the verdict is read from the JSON.
  ASSERT_EQ(run_vergo(dir.path, "check --json --variant 2 --seed 5 --type general --answers answers.txt"), 1);
  const json checked = json::parse(probe::read_text(dir.path / "out.txt"));
  EXPECT_EQ(checked["answers"][0]["name"], "R_A");
  EXPECT_EQ(checked["answers"][0]["verdict"], "right");

  // One student with variant 2 and the same answer: under the same seed and type, mark must count
  // it as 1 of 1.
  std::ofstream(dir.path / "class.csv") << "student,variant,R_A\nann,2," << r_a << "\n";
  ASSERT_EQ(run_vergo(dir.path, "mark --seed 5 --type general class.csv --lang en"), 0)
      << probe::read_text(dir.path / "err.txt");
  EXPECT_NE(probe::read_text(dir.path / "out.txt").find("R_A: 1 of 1"), std::string::npos)
      << probe::read_text(dir.path / "out.txt");
}

}  // namespace
