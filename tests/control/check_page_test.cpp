// The check screen (F3) as a student uses it: the quantities of the problem
// with their fields, values typed with a comma or a point, the marks and the
// score after F10, the second page, the typed values kept, and the screen
// put back exactly after Esc, in process and as the built program.
#include "control/check_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control_test_support.h"
#include "support/cell_text.h"
#include "support/png_reader.h"
#include "support/program_runs.h"
#include "drawing/screen_texts.h"
#include "widgets/text_boxes.h"

namespace {

using namespace control_test;
namespace key = platform::key;

constexpr int script_used_up = 3;  // the headless session's end once the keys are out

// Writes the text grid to the error output when the process ends: a run
// whose key script runs out mid-screen shows what the screen held then.
void dump_grid() {
  for (int row = 1; row <= platform::text_rows; ++row)
    std::fprintf(stderr, "%s|\n", probe::cells_text(row, 1, 80).c_str());
}

// The check screen of this problem after the keys, the grid as it stands
// when they run out, matched against `pattern` ("." stands for a bracket).
void expect_screen(const analysis::BeamProblem& problem, const Keys& keys, const std::string& pattern,
                   const drawing::ScreenTexts& texts = drawing::russian_screen_texts()) {
  EXPECT_EXIT(
      {
        control::ProgramState state;
        prepare_state(state);
        state.settings.texts = &texts;
        state.problem = problem;
        std::atexit(dump_grid);
        start_session(keys);
        control::run_check_page(state);
      },
      ::testing::ExitedWithCode(script_used_up), pattern);
}

analysis::BeamProblem supported() {
  analysis::BeamProblem p;
  p.beam_type = analysis::simply_supported;
  return p;
}

// Forces, load and couple apart: more quantities than a page holds.
analysis::BeamProblem long_problem() {
  return {analysis::simply_supported, 10, 20, 7, 10, 1, 5, 30, 8.5f};
}

// R_A 36,7 (right, with a comma), R_B 23.3 (right), Q(0) 23.3 (R_B's
// value), M(0) empty, Q(3.667) 0 (right), M(3.667) 66 (too coarse).
Keys typed_answers() {
  Keys keys;
  keys.typed("36,7")({key::down}).typed("23.3")({key::down}).typed("23.3");
  keys({key::down, key::down}).typed("0")({key::down}).typed("66");
  return keys;
}

TEST(CheckPage, ListsTheQuantitiesWithEmptyFields) {
  expect_screen(supported(), Keys(),
                "ПРОВЕРКА +1/1\\|\nВведите найденные значения.*\n"
                ".*\n R_A       = ░░░░░░░░░░ *\\|\n R_B       = ░░░░░░░░░░.*"
                " Q.3.667.  = ░░░░░░░░░░.* Q.5-. .* Q.5\\+. .* x0 .* M.x0. .* Mmax  .*"
                "F10 - проверить  Esc - меню");
}

TEST(CheckPage, TypedValuesStandInTheirFields) {
  expect_screen(supported(), typed_answers(),
                "R_A       = 36,7░░░░░░ *\\|\n R_B       = 23.3░░░░░░ *\\|\n"
                " Q.0.      = 23.3░░░░░░ *\\|\n M.0.      = ░░░░░░░░░░ *\\|\n"
                " Q.3.667.  = 0░░░░░░░░░ *\\|\n M.3.667.  = 66░░░░░░░░ *\\|\n");
}

TEST(CheckPage, F10MarksEachLineAndGivesTheScore) {
  expect_screen(supported(), Keys(typed_answers())({key::f10}),
                "R_A       = 36,7░░░░░░  верно .*\n"
                " Q.0.      = 23.3░░░░░░  неверно    Момент M0 взят в обратную сторону. *\\|\n"
                " M.0.      = ░░░░░░░░░░  нет ответа .*\n"
                " M.3.667.  = 66░░░░░░░░  неверно    Слишком грубое округление. *\\|\n"
                ".*\n верно 3 из 17 .*ins *\\|\n");
}

TEST(CheckPage, InEnglishWithTheEnglishScreens) {
  expect_screen(supported(), Keys(typed_answers())({key::f10}),
                "CHECK +1/1\\|\nType the values you found.*"
                " Q.0.      = 23.3░░░░░░  wrong      The couple M0 was turned the wrong way. *\\|\n"
                " M.0.      = ░░░░░░░░░░  not answered.*\n right 3 of 17 .*F10 - check  Esc - menu",
                drawing::english_screen_texts());
}

TEST(CheckPage, EnterOnTheLastFieldChecksAndAnEditedFieldLosesItsMark) {
  Keys keys;
  for (int k = 0; k < 16; ++k) keys({key::enter});  // from R_A to Mmax
  keys.typed("67.2")({key::enter});                 // checked
  keys({key::up}).typed("36.7")({key::up});          // Qmax typed after the check
  expect_screen(supported(), keys,
                " Qmax      = 36.7░░░░░░ *\\|\n Mmax      = 67.2░░░░░░  верно .*верно 1 из 17");
}

TEST(CheckPage, PgDnTurnsToTheSecondPage) {
  expect_screen(long_problem(), Keys()({key::page_down}).typed("5"),
                "ПРОВЕРКА +2/2\\|\n.*\n.*\n Mmax      = ░░░░░░░░░░ .*\\|\n");
  expect_screen(long_problem(), Keys()({key::page_down, key::page_up}),
                "ПРОВЕРКА +1/2\\|\n.*\n.*\n R_A ");
}

std::vector<uint8_t> screen_bytes() {
  const auto& s = platform::screen();
  const auto* cells = reinterpret_cast<const uint8_t*>(&s.cells[0][0]);
  std::vector<uint8_t> bytes(&s.pixels[0][0], &s.pixels[0][0] + sizeof s.pixels);
  bytes.insert(bytes.end(), cells, cells + sizeof s.cells);
  return bytes;
}

TEST(CheckPage, EscPutsTheScreenBackAndKeepsTheTextsOfTheSameProblem) {
  control::ProgramState state;
  prepare_state(state);
  state.problem = supported();
  start_session(Keys(typed_answers())({key::f10, key::page_down, key::escape}));
  platform::clear_screen();
  widgets::put_text_at(3, 5, "menu", 7);
  const std::vector<uint8_t> before = screen_bytes();
  control::run_check_page(state);
  EXPECT_EQ(screen_bytes(), before);
  ASSERT_EQ(state.check_sheet.texts.size(), 17u);
  EXPECT_EQ(probe::readable(state.check_sheet.texts[0]), "36,7~~~~~~");
  EXPECT_EQ(probe::readable(state.check_sheet.texts[5]), "66~~~~~~~~");

  // Back on the same problem, the values are there; another problem starts blank.
  expect_screen(supported(), Keys(), "R_A       = ░░░░░░░░░░");  // a fresh state: blank
  start_session(Keys()({key::escape}));
  control::run_check_page(state);
  EXPECT_EQ(probe::readable(state.check_sheet.texts[0]), "36,7~~~~~~");
  state.problem.force_kn = 30;
  start_session(Keys()({key::escape}));
  control::run_check_page(state);
  EXPECT_EQ(probe::readable(state.check_sheet.texts[0]), "~~~~~~~~~~");
}

// The built program: F3 on the main menu, values typed, checked, and the
// menu's screen after Esc identical to the one before F3.
TEST(CheckPage, TheProgramsF3LeavesTheMenuAsItWas) {
  const probe::ScratchDirectory dir("check-page-run");
  const std::string keys =
      "space right enter right shot:before.png f3 text:36,7 down text:23.3 shot:typed.png "
      "f10 shot:checked.png esc shot:restored.png enter shot:diagrams.png esc esc";
  const int status = probe::shell_status("cd '" + dir.path.string() + "' && '" VERGO_BINARY_DIR
                                         "/bin/vergo' --headless --keys '" + keys + "' 2>/dev/null");
  EXPECT_EQ(status, script_used_up);
  const auto png = [&](const char* name) { return probe::read_png((dir.path / name).string()).rows; };
  const auto before = png("before.png");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(png("restored.png"), before);
  EXPECT_NE(png("typed.png"), before);
  EXPECT_NE(png("checked.png"), png("typed.png"));
  EXPECT_NE(png("diagrams.png"), before);  // Enter still opens the diagrams after F3
}

}  // namespace
