// Whole runs of the built program, headless, driven by key scripts: every
// road through the main loop, with the screenshots each step leaves and the
// exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control_test_support.h"
#include "support/png_reader.h"
#include "support/program_runs.h"

namespace {

namespace fs = std::filesystem;
using probe::PngFile;

// The installed settings file with record `record` (1..12) replaced.
void write_settings(const fs::path& dir, int record, const std::string& line) {
  std::ifstream in(std::string(VERGO_BINARY_DIR) + "/share/vergo/vergo_8.set", std::ios::binary);
  std::ofstream out(dir / "vergo_8.set", std::ios::binary);
  std::string text;
  for (int k = 1; std::getline(in, text); ++k) out << (k == record ? line + "\r" : text) << "\n";
}

// Runs vergo headless in `dir` with the key script; returns its exit status.
int run_vergo(const fs::path& dir, const std::string& keys) {
  const std::string command = "cd '" + dir.string() + "' && '" VERGO_BINARY_DIR
                              "/bin/vergo' --headless --keys '" + keys + "' 2>stderr.txt";
  return probe::shell_status(command);
}

// A screenshot the run wrote; a missing one, or one that does not hold
// colour indices, fails the test and reads as a screen of the unused index 255.
PngFile shot(const fs::path& dir, const std::string& name) {
  PngFile png = probe::read_png((dir / name).string());
  EXPECT_TRUE(probe::holds_colour_indices(png)) << name;
  if (!probe::holds_colour_indices(png)) png.rows.assign(350, std::vector<uint8_t>(640, 255));
  return png;
}

int at(const PngFile& p, int x, int y) { return p.rows[y][x]; }

// Pixels of this colour in rows first..last, columns from..to.
int count_colour(const PngFile& p, int colour, int first, int last, int from, int to) {
  int n = 0;
  for (int y = first; y <= last; ++y) {
    for (int x = from; x <= to; ++x) n += at(p, x, y) == colour;
  }
  return n;
}

TEST(ProgramRun, TourThroughEditorRefusalDiagramsBeamChangesAndExit) {
  const control::DisplaySettings settings = control_test::shipped_settings();
  const probe::ScratchDirectory dir("control-tour");
  const std::string keys =
      "down enter shot:scene.png "         // start-up ended by an arrow; type 1
      "enter ins text:8 down text:1 "      // editor: L 8.0 overwritten, P 120 inserted
      "down text:9 esc shot:refused.png "  // xP 95.0 is past the end: refused
      "del esc shot:accepted.png "         // xP 5.0 again, accepted; menu on item 3
      "enter shot:diagrams.png "           // diagrams; menu on item 1
      "enter right enter "                 // beam change, type 2
      "right enter shot:once.png "         // diagrams of the supported beam
      "right right enter shot:twice.png "  // and again over the same picture
      "esc esc shot:escaped.png "          // Esc in the menu, Esc on the type menu
      "end enter";
  ASSERT_EQ(run_vergo(dir.path, keys), 0);

  const int box_top = settings.beam_y - 50, box_bottom = settings.beam_y + 32;
  const PngFile scene = shot(dir.path, "scene.png");
  const PngFile refused = shot(dir.path, "refused.png");
  const PngFile accepted = shot(dir.path, "accepted.png");
  EXPECT_EQ(at(scene, 70, box_top), 3);
  EXPECT_EQ(at(scene, 3, 3), settings.menu_bar_colour);
  EXPECT_EQ(at(refused, 70, box_top), 4);
  EXPECT_EQ(at(refused, 570, box_bottom), 4);
  EXPECT_EQ(at(accepted, 70, box_top), 3);
  EXPECT_EQ(at(accepted, 570, box_bottom), 3);

  // The diagrams stand below the beam, where the scene alone has nothing.
  const int curve = settings.diagram_curve_colour, below = settings.beam_y + 50;
  const int left = settings.beam_x, right = settings.beam_x + settings.grid_intervals + 1;
  EXPECT_EQ(count_colour(accepted, curve, below, 349, left, right), 0);
  const PngFile diagrams = shot(dir.path, "diagrams.png");
  EXPECT_GT(count_colour(diagrams, curve, below, settings.beam_y + 130, left, right), 0);
  EXPECT_GT(count_colour(diagrams, curve, settings.beam_y + 131, 349, left, right), 0);

  const PngFile once = shot(dir.path, "once.png");
  EXPECT_NE(once.rows, diagrams.rows);  // another beam type, other diagrams
  EXPECT_EQ(shot(dir.path, "twice.png").rows, once.rows);
  EXPECT_EQ(at(shot(dir.path, "escaped.png"), 70, box_top), 3);
}

TEST(ProgramRun, TypedBeamTypeFromASettingsFileInTheCurrentDirectory) {
  const probe::ScratchDirectory dir("control-typed");
  write_settings(dir.path, 3, "    1   14");
  ASSERT_EQ(run_vergo(dir.path, "enter text:3 enter shot:typed3.png esc "
                                "text:1 enter shot:typed1.png esc "
                                "text:2 enter shot:typed2.png end enter"),
            0);
  const PngFile typed1 = shot(dir.path, "typed1.png");
  EXPECT_EQ(shot(dir.path, "typed3.png").rows, typed1.rows);  // 3 is drawn as a cantilever
  EXPECT_NE(shot(dir.path, "typed2.png").rows, typed1.rows);
}

TEST(ProgramRun, ATextThatIsNoNumberIsRefusedAndCanBeMended) {
  const control::DisplaySettings settings = control_test::shipped_settings();
  const probe::ScratchDirectory dir("control-letter");
  ASSERT_EQ(run_vergo(dir.path, "enter enter enter enter text:z esc shot:letter.png "
                                "del esc shot:mended.png end enter"),
            0);
  EXPECT_EQ(at(shot(dir.path, "letter.png"), 70, settings.beam_y - 50), 4);
  EXPECT_EQ(at(shot(dir.path, "mended.png"), 70, settings.beam_y - 50), 3);
}

TEST(ProgramRun, DiagramsStayWhileEditingUntilTheAcceptedProblemIsDrawn) {
  const control::DisplaySettings settings = control_test::shipped_settings();
  const probe::ScratchDirectory dir("control-stay");
  ASSERT_EQ(run_vergo(dir.path, "enter enter right enter shot:diagrams.png "
                                "right enter shot:editing.png esc shot:redrawn.png end enter"),
            0);
  const int curve = settings.diagram_curve_colour, below = settings.beam_y + 50;
  const int left = settings.beam_x, right = settings.beam_x + settings.grid_intervals + 1;
  const int drawn = count_colour(shot(dir.path, "diagrams.png"), curve, below, 349, left, right);
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(count_colour(shot(dir.path, "editing.png"), curve, below, 349, left, right), drawn);
  EXPECT_EQ(count_colour(shot(dir.path, "redrawn.png"), curve, below, 349, left, right), 0);
}

// F2 over the diagrams view and F1 over the menu: the pages cover the whole
// screen, and leaving them gives back the very picture of before.
TEST(ProgramRun, PagesOverTheMenuLeaveThePictureAsItWas) {
  const control::DisplaySettings settings = control_test::shipped_settings();
  const probe::ScratchDirectory dir("control-pages");
  ASSERT_EQ(run_vergo(dir.path, "enter right enter right enter shot:before.png "
                                "f2 shot:solution.png pgdn shot:solution2.png esc "
                                "shot:after-solution.png f1 shot:help.png enter "
                                "shot:after-help.png end enter"),
            0);
  const PngFile before = shot(dir.path, "before.png");
  EXPECT_EQ(shot(dir.path, "after-solution.png").rows, before.rows);
  EXPECT_EQ(shot(dir.path, "after-help.png").rows, before.rows);
  EXPECT_EQ(probe::read_bytes(dir.path / "after-solution.png"),
            probe::read_bytes(dir.path / "before.png"))
      << "the palette too: the same file";
  const PngFile solution = shot(dir.path, "solution.png");
  EXPECT_NE(solution.rows, before.rows);
  EXPECT_NE(shot(dir.path, "solution2.png").rows, solution.rows);
  EXPECT_NE(shot(dir.path, "help.png").rows, solution.rows);
  // Over the whole screen: no trace of the menu bar or the diagrams is left.
  EXPECT_EQ(count_colour(solution, settings.menu_bar_colour, 0, 42, 0, 639), 0);
  EXPECT_EQ(count_colour(solution, settings.diagram_axis_colour, 0, 349, 0, 639), 0);
}

}  // namespace
