// `vergo analyze --figure` as the built program: each format read back by a
// reader of its own (an XML parser, poppler, libpng) against the layout the
// program drew from, the same bytes on every run, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/exact_beam.h"
#include "control/figure_files.h"
#include "drawing/figure_layout.h"
#include "drawing/figure_words.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;

// The tests rebuild the expected figure from a BeamProblem with only its type set, so these
// options must leave every load and length at its default.
constexpr const char* problem_args = "--type 2 --grid 240";  // the default simply supported beam

// Runs in dir, so the relative names in args, out.txt and err.txt all land there, and each run
// overwrites the two output files of the one before. Read them before running again. The result is
// the exit status that the tests compare with 0, 1 or 2.
int run_vergo(const fs::path& dir, const std::string& args) {
  return probe::shell_status("cd '" + dir.string() + "' && '" VERGO_BINARY_DIR "/bin/vergo' " +
                             args + " >out.txt 2>err.txt");
}

// A final newline adds no empty line: "a\nb\n" gives two entries and an empty text gives none, so
// a size of 1 means exactly one line of output.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Solves and lays out the same beam inside the test process, at the size the command uses. The
// drawn files are then compared with its labels, lines and boxes instead of with stored pictures.
drawing::FigureLayout expected_layout(analysis::Language language) {
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  return drawing::layout_figure(analysis::analyse_exact_beam(problem), control::figure_width,
                                control::figure_height,
                                {language, false, drawing::FigurePart::answer, ""});
}

// The figure in all three formats, drawn once for the whole suite.
class FigureFiles : public testing::Test {
 protected:
  // One run writes all three formats. The tests only read these files, and what they add to the
  // directory has other names, so they can run in any order.
  static void SetUpTestSuite() {
    dir_ = new probe::ScratchDirectory("figure-files");
    ASSERT_EQ(run_vergo(dir_->path, std::string("analyze ") + problem_args +
                                        " --lang en --figure f.svg --figure f.pdf --figure f.png"),
              0)
        << probe::read_text(dir_->path / "err.txt");
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static fs::path path(const std::string& name) { return dir_->path / name; }
  // Static because the suite's set-up and tear-down are static. path() dereferences it, so it may
  // be called only between those two.
  static probe::ScratchDirectory* dir_;
};

probe::ScratchDirectory* FigureFiles::dir_ = nullptr;

TEST_F(FigureFiles, SvgIsWellFormedXmlWithEveryLabelAsText) {
  // Python's XML parser refuses anything that is not well-formed.
  const std::string list = path("texts.txt").string();
  // ElementTree names an element with its namespace in braces, so a search for a bare 'text' would
  // find nothing. The file name goes in as an argument, which keeps it out of the quoted Python
  // code.
  ASSERT_EQ(probe::shell_status(
                "python3 -c \"import sys, xml.etree.ElementTree as E; "
                "print('\\n'.join(t.text for t in E.parse(sys.argv[1]).iter("
                "'{http://www.w3.org/2000/svg}text')))\" '" +
                path("f.svg").string() + "' >'" + list + "'"),
            0);
  const std::vector<std::string> texts = lines_of(probe::read_text(list));
  const drawing::FigureLayout layout = expected_layout(analysis::Language::english);
  // Stops here on a mismatch, because the loop indexes both lists with one counter. The labels
  // must also stand in the file in the layout's order.
  ASSERT_EQ(texts.size(), layout.labels.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], layout.labels[i].text);
}

TEST_F(FigureFiles, PdfIsOneA5PageWhoseTextHoldsEverySectionValue) {
  ASSERT_EQ(probe::shell_status("command -v pdfinfo pdftotext >/dev/null"), 0)
      << "pdfinfo and pdftotext (poppler-utils, scripts/install-deps --test)";
  const std::string pdf = path("f.pdf").string();
  ASSERT_EQ(probe::shell_status("pdfinfo '" + pdf + "' >'" + path("info.txt").string() + "'"), 0);
  const std::string info = probe::read_text(path("info.txt"));
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  // A5 on its side: 210 mm / 25.4 × 72 = 595.276 points and 148 mm / 25.4 × 72 = 419.528 points.
  EXPECT_NE(info.find("595.276 x 419.528 pts"), std::string::npos) << info;
  // A date taken from the clock would make the PDF's bytes differ from run to run.
  EXPECT_NE(info.find("CreationDate:    Sat Jan  1 00:00:00 2000"), std::string::npos) << info;
  ASSERT_EQ(probe::shell_status("pdftotext '" + pdf + "' '" + path("f.txt").string() + "'"), 0);
  // pdftotext guesses the spaces from the glyphs' spacing: compare without them.
  auto unspaced = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  const std::string text = unspaced(probe::read_text(path("f.txt")));
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  for (const analysis::Section& s : analysis::analyse_exact_beam(problem).sections)
    for (const std::optional<double>& v :
         {s.shear_left_kn, s.shear_right_kn, s.moment_left_knm, s.moment_right_knm}) {
      // A section may lack a value on one side. The 0 only gives the formatter something to work
      // on, and the condition below then skips it.
      const std::string value = drawing::figure_number(v.value_or(0), analysis::Language::english);
      // Zeros are skipped too, including values that round to "0": a lone 0 turns up inside other
      // numbers, so finding it would prove nothing.
      if (v && value != "0") {
        EXPECT_NE(text.find(value), std::string::npos) << value;
      }
    }
  // The numbers agree with one another: the moment 67.222 is the area under a shear that falls
  // evenly from 36.667 to zero over 3.667 m, 36.667 × 3.667 / 2.
  for (const char* words : {"R_A = 36.667 kN", "R_B = 23.333 kN", "x₀ = 3.667 m", "L = 6 m",
                            "Dangerous section: x = 3.667 m, M = 67.222 kN·m"})
    EXPECT_NE(text.find(unspaced(words)), std::string::npos) << words;
}

// A point of the picture: dark where ink is, white where nothing is drawn.
int brightness(const probe::PngFile& png, double x_pt, double y_pt) {
  // A point at the very edge can scale to png.width, one past the last pixel, hence the clamp.
  // Coordinates must not be negative, since they are cast to an unsigned type.
  const auto x = std::min<std::size_t>(
      static_cast<std::size_t>(x_pt * control::figure_png_pixels_per_point), png.width - 1);
  const auto y = std::min<std::size_t>(
      static_cast<std::size_t>(y_pt * control::figure_png_pixels_per_point), png.height - 1);
  // One byte per pixel is assumed, which the PNG test asserts before it calls this. The result
  // runs from 0 for black to 765 for white, so the threshold 3 * 170 means a grey sample below
  // 170.
  return 3 * png.rows[y][x];
}

bool ink_in(const probe::PngFile& png, const drawing::FigureBox& box) {
  // With 1240 pixels across about 595 points a pixel is some 0.48 points wide, so steps of 0.3
  // skip none.
  for (double y = box.y; y < box.y + box.height; y += 0.3)
    for (double x = box.x; x < box.x + box.width; x += 0.3)
      if (brightness(png, x, y) < 3 * 170) return true;  // a hairline is grey once smoothed
  return false;
}

TEST_F(FigureFiles, PngShowsTheLinesAndLabelsWhereTheLayoutPutsThem) {
  const probe::PngFile png = probe::read_png(path("f.png").string());
  // Black and greys: an 8-bit greyscale PNG.
  ASSERT_TRUE(png.read && png.colour_type == PNG_COLOR_TYPE_GRAY && png.bit_depth == 8);
  // A5 at 150 pixels per inch: 210 / 25.4 × 150 = 1240 and 148 / 25.4 × 150 = 874, both rounded
  // down.
  EXPECT_EQ(png.width, 1240u);
  EXPECT_EQ(png.height, 874u);
  const drawing::FigureLayout layout = expected_layout(analysis::Language::english);
  for (const drawing::FigureLabel& label : layout.labels)
    EXPECT_TRUE(ink_in(png, label.box)) << "no ink in the box of '" << label.text << "'";
  // The beam's edges, the curves and the axes: ink along every line
  // (within 3 points of its middle, so that a dashed line counts too).
  for (const drawing::FigureLine& line : layout.lines) {
    // A line from (100, 50) to (300, 50) is looked for in the square from (198.5, 48.5) to (201.5,
    // 51.5).
    const double mx = (line.from.x + line.to.x) / 2, my = (line.from.y + line.to.y) / 2;
    EXPECT_TRUE(ink_in(png, {mx - 1.5, my - 1.5, 3, 3}))
        << "no ink at " << mx << ", " << my;
  }
  // White where nothing is drawn: the margins and the space left of the beam.
  EXPECT_FALSE(ink_in(png, {0, 0, control::figure_width, 8}));
  EXPECT_FALSE(ink_in(png, {0, 0, 8, control::figure_height}));
  // The strip ends 10 points short of x0, so ink of the beam's own left end does not count.
  EXPECT_FALSE(ink_in(png, {layout.x0 - 20, layout.free_body.y, 10, 30}));
}

TEST_F(FigureFiles, SameProblemGivesTheSameBytesInEveryFormat) {
  const fs::path again = path("again");
  // The folder must exist first, because run_vergo changes into it.
  fs::create_directory(again);
  ASSERT_EQ(run_vergo(again, std::string("analyze ") + problem_args +
                                 " --lang en --figure f.svg --figure f.pdf --figure f.png"),
            0);
  for (const char* name : {"f.svg", "f.pdf", "f.png"})
    EXPECT_EQ(probe::read_bytes(again / name), probe::read_bytes(path(name))) << name;
}

TEST(FigureCommand, RussianWordsAndColoursFollowTheirOptions) {
  const probe::ScratchDirectory dir("figure-ru");
  // With no --type the beam is the cantilever: one reaction carries all 60 kN and the largest
  // moment is at the clamp.
  ASSERT_EQ(run_vergo(dir.path, "analyze --grid 240 --lang ru --colour --figure f.svg"), 0);
  const std::string svg = probe::read_text(dir.path / "f.svg");
  EXPECT_NE(svg.find(">R_A = 60 кН</text>"), std::string::npos);
  // The other beam's 36.667 kN over 3.667 m implies a load of 10 kN/m. Then -140 + 60x - 5x² = 0
  // gives x = (60 - √800) / 10 = 3.172, written with a decimal comma in Russian.
  EXPECT_NE(svg.find(">Опасное сечение: x = 0 м, M = -140 кН·м; M = 0 при x = 3,172 м</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#c00000\""), std::string::npos);  // the force in the screen's red
  ASSERT_EQ(run_vergo(dir.path, "analyze --grid 240 --lang ru --figure g.svg"), 0);
  EXPECT_EQ(probe::read_text(dir.path / "g.svg").find("#c00000"), std::string::npos);
}

// A beam the screens cannot show: overhangs both sides, a triangular load.
TEST(FigureCommand, DrawsAGeneralBeamWithItsLinearLoadAndCubicMoment) {
  const probe::ScratchDirectory dir("figure-general");
  ASSERT_EQ(run_vergo(dir.path, "analyze --supports 1.5,7.5 --length 9 --force 15@9 "
                                "--load 0..30@1.5..7.5 --figure f.svg"),
            0)
      << probe::read_text(dir.path / "err.txt");
  const std::string svg = probe::read_text(dir.path / "f.svg");
  // The triangle weighs 30 × 6 / 2 = 90 kN and acts 4 m right of A. Moments about A give R_B = (90
  // × 4 + 15 × 7.5) / 6 = 78.75, leaving R_A = 105 - 78.75 = 26.25. The shear just left of B is
  // 26.25 - 90 = -63.75, and the overhang gives -15 × 1.5 = -22.5.
  for (const char* label : {">q₁ = 0…30 kN/m<", ">R_A = 26.25 kN<", ">R_B = 78.75 kN<",
                            ">-63.75<", ">x₀ = 4.74 m<", ">56.706<", ">-22.5<",
                            "M = 56.706 kN·m; M = 0 at x = 7.112 m<"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_NE(probe::read_text(dir.path / "out.txt").find("roller B at x = 7.5 m"), std::string::npos);
}

TEST(FigureCommand, BadFileNamesAreRefusedAndAFailedWriteLeavesNothing) {
  const probe::ScratchDirectory dir("figure-refused");
  // Each pair holds the arguments and a part of the message expected for them.
  const char* malformed[][2] = {
      {"analyze --figure f.jpg", "--figure: 'f.jpg' is not a file name ending in .svg"},
      {"analyze --figure .svg", "--figure: '.svg' is not"},
      {"analyze --figure", "--figure needs a value"},
      {"analyze --colour=1", "--colour takes no value"},
  };
  for (const auto& [args, cause] : malformed) {
    EXPECT_EQ(run_vergo(dir.path, args), 2) << args;
    const std::vector<std::string> lines = lines_of(probe::read_text(dir.path / "err.txt"));
    ASSERT_EQ(lines.size(), 1u) << args;
    EXPECT_NE(lines[0].find(cause), std::string::npos) << lines[0];
  }
  fs::create_directory(dir.path / "out");
  // The first figure could be written and the second cannot, so this shows that one failure
  // withholds both files and the report.
  EXPECT_EQ(run_vergo(dir.path, "analyze --grid 240 --figure out/a.svg --figure missing/b.png"), 1);
  const std::vector<std::string> lines = lines_of(probe::read_text(dir.path / "err.txt"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "vergo analyze: missing/b.png: No such file or directory");
  EXPECT_TRUE(fs::is_empty(dir.path / "out"));  // nothing half-done beside it either
  EXPECT_TRUE(probe::read_text(dir.path / "out.txt").empty());
  // The figures go with the report, not instead of it.
  EXPECT_EQ(run_vergo(dir.path, "analyze --grid 240 --figure out/a.svg --figure out/a.svg"), 0);
  // Naming the same file twice is accepted, and the report is still printed.
  EXPECT_NE(probe::read_text(dir.path / "out.txt").find("Reactions of the clamp"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir.path / "out" / "a.svg"));
}

}  // namespace
