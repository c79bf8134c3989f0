// `vergo variants` as the built program: the files of a set, the same bytes
// on every run, answers equal to the analyser's, pictures that are the
// figures of the variants, the document's pages and cards, the folder
// made or refused, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/problem_variants.h"
#include "control/variants_answers.h"
#include "control/variants_card_words.h"
#include "control/variants_figures.h"
#include "platform/pdf_document.h"
#include "platform/picture_png.h"
#include "platform/screen.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tests pair this set with the command line of variants_args, which passes the same count and
// seed but no --type. The program's default type must therefore be mixed, or the problems computed
// here differ from the written ones. The document test also has numbers worked out from a count of
// 6: 8 pages, cards of 4 and 2, and key pages starting at page 3. Change them together.
constexpr int count = 6;  // two pages of tasks, the second half full
constexpr uint64_t seed = 17;
const analysis::VariantSet set = {seed, analysis::VariantTypes::mixed};

// Runs `vergo ARGS` in dir; its output and error output go to out.txt and
// err.txt there. Returns the exit status.
int run_vergo(const fs::path& dir, const std::string& args) {
  // The redirections are opened after the cd, so out.txt and err.txt land in dir, and relative
  // paths in args resolve there too. Each run truncates both files, so read them before the next
  // call. The shell splits args, so a value with spaces needs its own quotes.
  return probe::shell_status("cd '" + dir.string() + "' && '" VERGO_BINARY_DIR "/bin/vergo' " +
                             args + " >out.txt 2>err.txt");
}

// Leaves --type and --lang to the program's defaults; a caller appends further options, such as "
// --force", to the result.
std::string variants_args(const std::string& folder, int n) {
  return "variants --count " + std::to_string(n) + " --seed " + std::to_string(seed) +
         " --out " + folder;
}

// getline removes only the line feed, so a CRLF row keeps its '\r' at the end. A final line feed
// adds no empty line: "a\n" gives one line, and an empty text gives none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lists one level only, hidden names included, so leftovers that start with a dot show up in the
// comparisons, while what lies inside .vergo-set does not.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

// One set written twice, into a/ and b/ of a scratch directory.
class VariantsRun : public testing::Test {
 protected:
  // Runs once, before the first test of the suite. The tests only read a/ and b/ and put their own
  // files beside them, which keeps their order free; a new test must not write into either folder.
  static void SetUpTestSuite() {
    dir_ = new probe::ScratchDirectory("variants");
    for (const char* folder : {"a", "b"}) {
      fs::create_directory(dir_->path / folder);
      ASSERT_EQ(run_vergo(dir_->path, variants_args(folder, count)), 0)
          << probe::read_text(dir_->path / "err.txt");
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static fs::path path(const std::string& name) { return dir_->path / name; }
  // gtest builds a new fixture object for each test, so the directory they share has to hang from
  // a static pointer that the two suite functions create and delete.
  static probe::ScratchDirectory* dir_;
};

probe::ScratchDirectory* VariantsRun::dir_ = nullptr;

TEST_F(VariantsRun, WritesEveryFileOnceWithTheSameBytesOnEveryRun) {
  // For a count of 6 this makes 4 + 2 * 6 = 16 names. Comparing the whole set catches an extra
  // file as well as a missing one.
  std::set<std::string> expected = {"answers.json", "answers.csv", "variants.pdf", ".vergo-set"};
  for (int k = 1; k <= count; ++k) {
    expected.insert("task-" + std::to_string(k) + ".png");
    expected.insert("answer-" + std::to_string(k) + ".png");
  }
  EXPECT_EQ(names_in(path("a")), expected);  // no temporary file left either
  // The remaining names are links into .vergo-set, with targets relative to the folder that holds
  // them, so .vergo-set itself is taken out before the link check.
  expected.erase(".vergo-set");
  for (const std::string& name : expected) {
    EXPECT_EQ(fs::read_symlink(path("a") / name), ".vergo-set/" + name);
    const std::vector<uint8_t> bytes = probe::read_bytes(path("a") / name);
    // Two empty files would compare equal on the next line, so emptiness is ruled out first.
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes, probe::read_bytes(path("b") / name)) << name;
  }
}

TEST_F(VariantsRun, VariantIsTheSameWhateverTheCount) {
  // A set of 2 must be the beginning of the set of 6. Only per-variant files and the entry of
  // variant 2, at index 1, are compared, because answers.json as a whole also records the count.
  fs::create_directory(path("two"));
  ASSERT_EQ(run_vergo(dir_->path, variants_args("two", 2)), 0);
  for (const char* name : {"task-1.png", "task-2.png", "answer-2.png"})
    EXPECT_EQ(probe::read_bytes(path("two") / name), probe::read_bytes(path("a") / name)) << name;
  const json two = json::parse(probe::read_text(path("two") / "answers.json"));
  const json six = json::parse(probe::read_text(path("a") / "answers.json"));
  EXPECT_EQ(two["variants"][1], six["variants"][1]);
}

// The problem as `vergo analyze` options.
std::string problem_options(const analysis::BeamProblem& p) {
  // std::to_string writes a float with six decimals and no exponent, so a force at 1.5 m becomes
  // "@1.500000" and a load from 1 m to 3 m becomes "@1.000000..3.000000".
  auto real = [](float x) { return std::to_string(x); };
  return "--type " + std::to_string(p.beam_type) + " --length " + real(p.length_m) +
         " --force " + std::to_string(p.force_kn) + "@" + real(p.force_x_m) + " --load " +
         std::to_string(p.load_kn_per_m) + "@" + real(p.load_start_m) + ".." +
         real(p.load_end_m) + " --moment " + std::to_string(p.moment_knm) + "@" +
         real(p.moment_x_m);
}

TEST_F(VariantsRun, AnswersAreWhatTheAnalyserPrintsForEachProblem) {
  const json answers = json::parse(probe::read_text(path("a") / "answers.json"));
  EXPECT_EQ(answers["seed"], seed);
  EXPECT_EQ(answers["count"], count);
  EXPECT_EQ(answers["type"], "mixed");
  ASSERT_EQ(answers["variants"].size(), static_cast<size_t>(count));
  const std::vector<analysis::BeamProblem> problems = analysis::problem_variants(set, count);
  for (int k = 1; k <= count; ++k) {
    // A copy, because the "variant" number is erased from it: the analyser's output has to equal
    // the entry without that key.
    json entry = answers["variants"][k - 1];
    EXPECT_EQ(entry["variant"], k);
    entry.erase("variant");
    // Each problem is asked for twice, once spelled out in numbers and once by variant number and
    // seed. Both must give the stored entry, which ties the numbering of analyze to that of
    // variants. The values are compared as parsed JSON, so spacing and key order do not matter.
    for (const std::string& asked :
         {problem_options(problems[k - 1]),
          "--variant " + std::to_string(k) + " --seed " + std::to_string(seed)}) {
      ASSERT_EQ(run_vergo(dir_->path, "analyze --json " + asked), 0) << asked;
      EXPECT_EQ(json::parse(probe::read_text(path("out.txt"))), entry) << asked;
    }
  }
}

TEST_F(VariantsRun, TableRowsHoldEachProblemAndReactionsInBalance) {
  const std::vector<std::string> rows = lines_of(probe::read_text(path("a") / "answers.csv"));
  // Row 0 is the header, so variant k stands in rows[k] while its problem is problems[k - 1].
  ASSERT_EQ(rows.size(), static_cast<size_t>(count + 1));
  EXPECT_EQ(rows[0],
            "variant,beam_type,length_m,force_kn,force_x_m,load_kn_per_m,load_start_m,load_end_m,"
            "moment_knm,moment_x_m,reaction_a_kn,reaction_a_knm_ccw,reaction_b_kn,"
            "max_abs_shear_kn,max_abs_shear_x_m,max_moment_knm,max_moment_x_m,max_moment_side\r");
  const std::vector<analysis::BeamProblem> problems = analysis::problem_variants(set, count);
  const json answers = json::parse(probe::read_text(path("a") / "answers.json"));
  for (int k = 1; k <= count; ++k) {
    std::vector<std::string> f;
    std::istringstream row(rows[k]);
    // Splitting at commas keeps an empty field in the middle of a row, so a reaction left blank
    // does not shift the columns after it. The check for 18 fields must come before the fixed
    // indices below.
    for (std::string field; std::getline(row, field, ',');) f.push_back(field);
    ASSERT_EQ(f.size(), 18u) << rows[k];
    ASSERT_EQ(f[17].back(), '\r') << "rows end in CRLF";
    const analysis::BeamProblem& p = problems[k - 1];
    EXPECT_EQ(std::stoi(f[0]), k);
    EXPECT_EQ(std::stoi(f[1]), p.beam_type);
    // Exact equality is meant: the decimal text has to read back as the very same float.
    EXPECT_EQ(std::stof(f[2]), p.length_m);
    EXPECT_EQ(std::stof(f[9]), p.moment_x_m);
    // The vertical forces balance: upward reactions carry P and q (b - a).
    const double loads = p.force_kn + p.load_kn_per_m * (p.load_end_m - p.load_start_m);
    const bool cantilever = p.beam_type == analysis::cantilever;
    EXPECT_EQ(f[11].empty(), !cantilever) << rows[k];  // only a clamp has a moment
    EXPECT_EQ(f[12].empty(), cantilever) << rows[k];
    // A cantilever's field 12 is empty, and std::stod throws on an empty text, so it is read only
    // for the other beam types.
    const double reactions = std::stod(f[10]) + (cantilever ? 0.0 : std::stod(f[12]));
    // With P = 10 and q = 4 from 1 m to 3 m, the reactions must add up to 10 + 4 * 2 = 18. Each
    // one rounded to three decimals is off by at most 0.0005, so two stay within 0.001, under the
    // tolerance.
    EXPECT_NEAR(reactions, loads, 0.002) << rows[k];
    // Beside a support at the beam's end the shear has the size of that reaction, so the largest
    // shear cannot be smaller. The 0.001 covers the rounding of both numbers.
    EXPECT_GE(std::stod(f[13]) + 0.001, std::fabs(std::stod(f[10]))) << rows[k];
    // The same numbers as the JSON's, to the table's three decimals.
    const json& entry = answers["variants"][k - 1];
    EXPECT_NEAR(std::stod(f[10]), entry["reactions"][0]["force_kn"].get<double>(), 0.0005);
    EXPECT_NEAR(std::stod(f[14]), entry["extremes"]["shear"]["x_m"].get<double>(), 0.0005);
    // The largest M with its sign and the side it is taken on.
    EXPECT_NEAR(std::stod(f[15]), entry["extremes"]["moment"]["value_knm"].get<double>(), 0.0005);
    // The last field still carries the row's '\r'; "left\r" becomes "left".
    const std::string side = f[17].substr(0, f[17].size() - 1);
    EXPECT_TRUE(side == "left" || side == "right" || side == "both") << rows[k];
  }
}

TEST_F(VariantsRun, PicturesAreTheFiguresOfEachVariantInTheSetsLanguage) {
  // The figures are built and turned into PNG bytes inside the test, then compared with the files
  // the program wrote. Russian is named here because variants_args passes no --lang, so the files
  // are in the default language.
  const std::vector<control::VariantAnswer> answers =
      control::answer_variants(analysis::problem_variants(set, count), 240);
  for (const control::VariantAnswer& a : answers) {
    const std::string n = std::to_string(a.number);
    const drawing::FigureLayout task = control::task_figure(a, analysis::Language::russian);
    const drawing::FigureLayout answer = control::answer_figure(a, analysis::Language::russian);
    for (const auto& [name, layout] : {std::pair{"task-" + n + ".png", &task},
                                       std::pair{"answer-" + n + ".png", &answer}}) {
      std::string bytes, error;
      ASSERT_TRUE(platform::picture_png(layout->picture, control::variant_png_pixels_per_point,
                                        bytes, error))
          << error;
      const std::vector<uint8_t> file = probe::read_bytes(path("a") / name);
      // A plain comparison inside EXPECT_TRUE keeps the picture bytes out of the failure message;
      // the file name is enough.
      EXPECT_TRUE(file == std::vector<uint8_t>(bytes.begin(), bytes.end())) << name;
    }
    // The task keeps the answer to itself; the answer shows the reactions.
    auto has = [](const drawing::FigureLayout& l, const std::string& start) {
      // Matching the start of a label finds "R_A" whatever value follows it.
      for (const drawing::FigureLabel& label : l.labels)
        if (label.text.starts_with(start)) return true;
      return false;
    };
    EXPECT_TRUE(has(task, "Вариант " + n));
    EXPECT_FALSE(has(task, "R_A"));
    EXPECT_TRUE(has(answer, "R_A"));
  }
  platform::release_drawing_fonts();
}

// The program's own screen of a variant stays one command away.
TEST_F(VariantsRun, ProgramOpensEachVariantOnItsOwnScreen) {
  // Three shots are taken on one walk through the program: the main menu, the diagrams view and
  // the beam-type screen. Their files land in the scratch directory because run_vergo changes into
  // it. The list contains spaces, hence the single quotes around it in the command.
  const std::string keys = "Enter shot:t.png Right Enter shot:a.png Enter shot:type.png Enter End Enter";
  ASSERT_EQ(run_vergo(dir_->path, "--variant 1 --seed " + std::to_string(seed) +
                                      " --headless --keys '" + keys + "'"),
            0)
      << probe::read_text(path("err.txt"));
  const probe::PngFile task = probe::read_png(path("t.png").string());
  const probe::PngFile answer = probe::read_png(path("a.png").string());
  ASSERT_TRUE(probe::holds_colour_indices(task) && probe::holds_colour_indices(answer));
  EXPECT_EQ(task.width, static_cast<uint32_t>(platform::screen_width));
  EXPECT_NE(task.rows, answer.rows) << "the diagrams view differs from the main menu";
  // Only the first pass takes the variant's type unasked: the beam change asks.
  const probe::PngFile type = probe::read_png(path("type.png").string());
  ASSERT_TRUE(probe::holds_colour_indices(type));
  // One pixel, at row 100 and column 320. Its value is a colour index only because
  // holds_colour_indices was asserted first.
  EXPECT_EQ(type.rows[100][320], 8) << "the beam-type screen's fill";
}

// Rows of the rendered page (8-bit RGB) where a run of pixels that are not
// white spans most of the page's width: the top and bottom edges of the
// cards' frames. A picture inside a card spans less than half of it.
int frame_edges(const probe::PngFile& page) {
  // Counts bands of edge rows, not single rows, so a frame line several pixels thick is one edge.
  // At least one row without a long run must separate two edges for them to count as two.
  int edges = 0;
  bool in_edge = false;
  for (const std::vector<uint8_t>& row : page.rows) {
    uint32_t run = 0, longest = 0;
    for (uint32_t x = 0; x < page.width; ++x) {
      // A pixel counts as not white when its channels average below 200: grey 180 sums to 540 and
      // extends the run, grey 230 sums to 690 and resets it to zero.
      const int sum = row[3 * x] + row[3 * x + 1] + row[3 * x + 2];
      run = sum < 3 * 200 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    // On a page 595 pixels wide the limit is 595 * 6 / 10 = 357 in whole numbers, and the run must
    // be longer than that.
    const bool edge = longest > page.width * 6 / 10;
    // Adds one only on the step from a row outside an edge to a row inside it: edge, edge, plain,
    // edge gives 2.
    edges += edge && !in_edge;
    in_edge = edge;
  }
  return edges;
}

TEST_F(VariantsRun, DocumentHasTaskPagesOfFourCardsThenAKeyPageEach) {
  // Missing tools fail this test rather than skip it.
  ASSERT_EQ(probe::shell_status("command -v pdfinfo pdftoppm pdftotext >/dev/null"), 0)
      << "pdfinfo, pdftoppm and pdftotext (poppler-utils, scripts/install-deps --test)";
  const std::string pdf = (path("a") / "variants.pdf").string();
  ASSERT_EQ(probe::shell_status("pdfinfo '" + pdf + "' >'" + path("info.txt").string() + "'"), 0);
  const std::string info = probe::read_text(path("info.txt"));
  // Six variants at four cards a page take 2 task pages, and one key page each makes 8. The run of
  // spaces is pdfinfo's own column layout and has to match exactly.
  EXPECT_NE(info.find("Pages:           8\n"), std::string::npos) << info;
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  // Page 1 is full, page 2 holds variants 5 and 6.
  const int cards[] = {4, 2};
  for (int page = 1; page <= 2; ++page) {
    // No extension here: with -singlefile, pdftoppm adds ".png" to the name itself. At 72 dots per
    // inch one pixel is one point, so the A4 page comes out about 595 pixels wide.
    const std::string name = path("page").string() + std::to_string(page);
    ASSERT_EQ(probe::shell_status("pdftoppm -r 72 -png -singlefile -f " +
                                  std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                  pdf + "' '" + name + "'"),
              0);
    const probe::PngFile png = probe::read_png(name + ".png");
    // frame_edges reads three bytes for each pixel, so any other pixel format must be ruled out
    // before it runs.
    ASSERT_TRUE(png.read && png.colour_type == PNG_COLOR_TYPE_RGB && png.bit_depth == 8);
    // Each card gives a top and a bottom edge, so page 1 must show 8 and page 2 must show 4. That
    // holds only with cards one below another, since two side by side could not each span over 60%
    // of the width.
    EXPECT_EQ(frame_edges(png), 2 * cards[page - 1]) << "page " << page;
  }
  // Each task card: its words, the signs and the name line; no answer.
  auto page_text = [&](int page) {
    const std::string txt = path("page.txt").string();
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda
    // returns a string.
    EXPECT_EQ(probe::shell_status("pdftotext -f " + std::to_string(page) + " -l " +
                                  std::to_string(page) + " '" + pdf + "' '" + txt + "'"),
              0);
    std::string text = probe::read_text(txt);
    std::erase(text, ' ');  // pdftotext guesses spaces from the glyphs' spacing
    return text;
  };
  // The wanted words lose their spaces just as the page text does, so "Вариант 1" is searched for
  // as "Вариант1". Line breaks stay in the page text, so the words have to stand on one line
  // there.
  auto unspaced = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  const std::string tasks = page_text(1);
  for (const char* words : {"Вариант 1", "Вариант 4", "Построить эпюры Q и M", "Знаки:", "Группа"})
    EXPECT_NE(tasks.find(unspaced(words)), std::string::npos) << words;
  EXPECT_EQ(tasks.find("R_A"), std::string::npos);
  // Each key page: the variant's figure and every row of its table of sections.
  const std::vector<control::VariantAnswer> answers =
      control::answer_variants(analysis::problem_variants(set, count), 240);
  for (int k = 1; k <= count; ++k) {
    // The two task pages come first, so variant 1 is on page 3 and variant 6 on page 8.
    const std::string key = page_text(2 + k);
    EXPECT_NE(key.find(unspaced("Вариант " + std::to_string(k))), std::string::npos) << k;
    EXPECT_NE(key.find("R_A="), std::string::npos) << k;
    // The rows are searched cell by cell, so the check does not depend on the order in which
    // pdftotext puts out a table's columns.
    for (const std::vector<std::string>& row :
         control::section_table_rows(answers[k - 1].result.exact, analysis::Language::russian))
      for (const std::string& cell : row)
        EXPECT_NE(key.find(unspaced(cell)), std::string::npos) << "variant " << k << ": " << cell;
  }
}

TEST(VariantsCommand, BadArgumentsGetOneLineAndStatusTwoAndWriteNothing) {
  const probe::ScratchDirectory dir("variants-refused");
  fs::create_directory(dir.path / "out");
  { std::ofstream(dir.path / "file") << "not a folder"; }
  // Each pair is a command line and a piece of the one error line it must cause. Where "out" is
  // given it names an existing empty folder, so the refusal has to come from the option at fault.
  // The limits are tried just outside the range, at 0 and 501, and --seed in both its spaced and
  // its "=" form.
  const char* cases[][2] = {
      {"variants --count 0 --seed 1 --out out", "--count: '0'"},
      {"variants --count 501 --seed 1 --out out", "--count: '501'"},
      {"variants --count ten --seed 1 --out out", "--count: 'ten'"},
      {"variants --count 3 --out out", "--seed is needed"},
      {"variants --count 3 --seed 1", "--out is needed"},
      {"variants --count 3 --seed 1 --type 3 --out out", "--type: '3'"},
      {"variants --count 3 --seed 1 --lang de --out out", "--lang: 'de'"},
      {"variants --count 3 --seed 1 --out missing/deeper", "missing/deeper"},
      {"variants --count 3 --seed 1 --out file", "not a folder"},
      {"variants --count 3 --seed 1 --out /proc", "no file can be written"},
      {"variants --count 3 --seed 1 --out out --colour 2", "unknown option '--colour'"},
      {"analyze --variant 501 --seed 1", "--variant: '501'"},
      {"analyze --variant 2", "needs --seed"},
      {"analyze --variant 2 --seed 1 --type both", "--type: 'both'"},
      {"analyze --variant 2 --seed 1 --force 5@1", "--force cannot go with --variant"},
      {"analyze --variant 2 --seed 1 --supports 0,6", "--supports cannot go with --variant"},
      {"check --variant 2 --seed 1 --type general --problem p.json", "--problem cannot go with --variant"},
      {"analyze --seed 1", "vergo analyze: option --seed goes with --variant"},
      {"analyze --type 2 --seed=1", "vergo analyze: option --seed goes with --variant"},
      {"--variant 0 --seed 1 --headless", "--variant: '0'"},
      {"--variant 2 --headless", "needs --seed"},
      {"--seed 2 --headless", "--seed goes with --variant"},
  };
  for (const auto& [args, cause] : cases) {
    EXPECT_EQ(run_vergo(dir.path, args), 2) << args;
    const std::vector<std::string> lines = lines_of(probe::read_text(dir.path / "err.txt"));
    // ASSERT, since lines[0] is read next and would not exist if the program had printed nothing.
    ASSERT_EQ(lines.size(), 1u) << args;
    EXPECT_NE(lines[0].find(cause), std::string::npos) << args << ": " << lines[0];
  }
  // Checked once after all the cases: a file written by any of them would still be there.
  EXPECT_TRUE(fs::is_empty(dir.path / "out"));
}

// A settings file that cannot be used is named after the command's own
// prefix, once, as every other line of the command is.
TEST(VariantsCommand, SettingsErrorsCarryTheCommandsPrefixOnce) {
  const probe::ScratchDirectory dir("variants-prefix");
  fs::create_directories(dir.path / "out");
  fs::create_directories(dir.path / "vergo_8.set");
  // Status 1, where wrong arguments give 2: this command line is valid and the failure lies in the
  // directory it runs in.
  EXPECT_EQ(run_vergo(dir.path, variants_args("out", 2)), 1);
  EXPECT_EQ(probe::read_text(dir.path / "err.txt"),
            "vergo variants: vergo_8.set: is a folder, not a file\n");
  EXPECT_TRUE(fs::is_empty(dir.path / "out"));
}

TEST(VariantsCommand, FileThatCannotBeMadeLeavesNoUnfinishedFile) {
  const probe::ScratchDirectory dir("variants-blocked");
  fs::create_directories(dir.path / "out" / "task-1.png");  // a folder where a picture goes
  // Even with --force, a folder standing at a picture's name is not removed; the run fails
  // instead.
  EXPECT_EQ(run_vergo(dir.path, variants_args("out", 2) + " --force"), 1);
  const std::vector<std::string> lines = lines_of(probe::read_text(dir.path / "err.txt"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("task-1.png: a folder is in the way"), std::string::npos) << lines[0];
  // Hidden names are listed too, so this also proves that no .vergo-set and no temporary file
  // stays behind after the failure.
  EXPECT_EQ(names_in(dir.path / "out"), std::set<std::string>{"task-1.png"});  // nothing else
}

TEST(VariantsFolder, IsMadeWhenMissingAndHoldsOneSetAtATime) {
  const probe::ScratchDirectory dir("variants-folder");
  // A teacher types a new folder's name.
  ASSERT_EQ(run_vergo(dir.path, variants_args("group-3", 4)), 0) << probe::read_text(dir.path / "err.txt");
  // group-3 did not exist before the run. Only the last folder of a path is made: "missing/deeper"
  // is among the refused arguments above.
  EXPECT_TRUE(fs::exists(dir.path / "group-3" / "task-4.png"));
  // The answers of the first set, kept to show after each refused run that the file still has the
  // same bytes.
  const std::vector<uint8_t> key = probe::read_bytes(dir.path / "group-3" / "answers.json");
  // The same set again is only written again.
  EXPECT_EQ(run_vergo(dir.path, variants_args("group-3", 4)), 0);
  // Another set is refused with one line, and nothing is touched.
  for (const std::string& other :
       {variants_args("group-3", 2), variants_args("group-3", 4) + " --type 1",
        std::string("variants --count 4 --seed 18 --out group-3")}) {
    // The three commands differ from the stored set in one respect each: the count, the type, the
    // seed. Any one of them is enough for a refusal.
    EXPECT_EQ(run_vergo(dir.path, other), 2) << other;
    const std::vector<std::string> lines = lines_of(probe::read_text(dir.path / "err.txt"));
    ASSERT_EQ(lines.size(), 1u) << other;
    EXPECT_NE(lines[0].find("group-3: holds the files of another set"), std::string::npos) << lines[0];
    EXPECT_EQ(probe::read_bytes(dir.path / "group-3" / "answers.json"), key) << other;
  }
  // --force replaces the whole set: no picture of the old one is left.
  { std::ofstream(dir.path / "group-3" / "notes.txt") << "the teacher's own file"; }
  ASSERT_EQ(run_vergo(dir.path, variants_args("group-3", 2) + " --force"), 0);
  // Going from 4 variants to 2, the pictures numbered 3 and 4 must be gone, while notes.txt, which
  // no run wrote, must survive.
  std::set<std::string> expected = {".vergo-set", "answers.json", "answers.csv", "variants.pdf", "notes.txt",
                                    "task-1.png", "task-2.png", "answer-1.png", "answer-2.png"};
  EXPECT_EQ(names_in(dir.path / "group-3"), expected);
  EXPECT_EQ(json::parse(probe::read_text(dir.path / "group-3" / "answers.json"))["count"], 2);
}

}  // namespace
