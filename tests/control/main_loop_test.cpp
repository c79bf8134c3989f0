// The main loop's passes on the headless screen: the highlighted menu item
// after each step, the beam type as drawn, the scene and its load symbols,
// and the editor kept open while the problem is refused.
#include <gtest/gtest.h>

#include <cstring>

#include "analysis/force_diagrams.h"
#include "analysis/problem_check.h"
#include "control/main_loop.h"
#include "control/main_menu.h"
#include "control/parameter_screen.h"
#include "control/scene.h"
#include "control_test_support.h"
#include "drawing/beam_scheme.h"
#include "drawing/load_symbols.h"
#include "platform/keyboard.h"
#include "support/cell_text.h"

namespace {

using namespace control_test;
using namespace probe;
namespace key = platform::key;

constexpr int menu_columns[4] = {8, 26, 49, 69};
constexpr int menu_lengths[4] = {13, 18, 15, 7};

// The main-menu item whose text shows in the highlight colour; 0 for none.
int highlighted_item(const control::DisplaySettings& settings) {
  EXPECT_NE(settings.menu_text_colour, settings.menu_highlight_text_colour);
  int found = 0;
  for (int i = 0; i < 4; ++i) {
    if (cells_colour(2, menu_columns[i], menu_lengths[i]) ==
        settings.menu_highlight_text_colour) {
      if (found != 0) return -1;
      found = i + 1;
    }
  }
  return found;
}

// Shipped settings use the beam-type menu: Enter picks type 1, Right Enter 2.
const Keys pick_cantilever = Keys()({key::enter});

TEST(MainLoop, MenuOpensOnParametersThenDiagramsThenBeamChange) {
  struct Step {
    const char* name;
    Keys keys;  // from the beam-type question to Esc in the last menu
    int highlighted;
  };
  const Step steps[] = {
      {"after a pass start", Keys(pick_cantilever)({key::escape}), 2},
      {"after the editor", Keys(pick_cantilever)({key::enter, key::escape, key::escape}), 3},
      {"after the diagrams", Keys(pick_cantilever)({key::right, key::enter, key::escape}), 1},
      {"after editor and diagrams",
       Keys(pick_cantilever)({key::enter, key::escape, key::enter, key::escape}), 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    start_session(step.keys);
    control::ProgramState state;
    prepare_state(state);
    EXPECT_EQ(control::run_loop_pass(state), control::PassEnd::beam_change);
    EXPECT_EQ(highlighted_item(state.settings), step.highlighted);
    for (int i = 0; i < 4; ++i) {
      if (i + 1 == step.highlighted) continue;
      EXPECT_EQ(cells_colour(2, menu_columns[i], menu_lengths[i]), state.settings.menu_text_colour)
          << "item " << i + 1;
    }
    EXPECT_EQ(cells_text(2, 8, 13), " Cмена балки ");
    EXPECT_EQ(platform::screen().cells[1][8].code, 'C');  // a Latin C
    EXPECT_EQ(cells_text(2, 26, 18), " Параметры задачи ");
    EXPECT_EQ(cells_text(2, 49, 15), " Просмотр эпюр ");
    EXPECT_EQ(cells_text(2, 69, 7), " Выход ");
  }
}

TEST(MainLoop, OnlyTheExitItemEndsAPass) {
  start_session(Keys(pick_cantilever)({key::end, key::enter}));
  control::ProgramState state;
  prepare_state(state);
  EXPECT_EQ(control::run_loop_pass(state), control::PassEnd::exit);
  // The pass shows the settings' background, the bar down to row 42.
  EXPECT_EQ(platform::screen().background_colour, state.settings.background_colour);
  EXPECT_EQ(pixel(639, 42), state.settings.menu_bar_colour);
  EXPECT_EQ(pixel(639, 43), 3);

  start_session(Keys(pick_cantilever)({key::home, key::enter}));
  EXPECT_EQ(control::run_loop_pass(state), control::PassEnd::beam_change);
}

// The screen a pass leaves after these keys, Esc in the menu included.
std::vector<uint8_t> pass_screen(const Keys& keys, control::ProgramState& state) {
  start_session(keys);
  control::run_loop_pass(state);
  const auto& pixels = platform::screen().pixels;
  return std::vector<uint8_t>(&pixels[0][0], &pixels[0][0] + sizeof pixels);
}

// The text grid as the last pass left it, byte by byte.
std::vector<uint8_t> grid_now() {
  const auto& cells = platform::screen().cells;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&cells[0][0]);
  return std::vector<uint8_t>(bytes, bytes + sizeof cells);
}

// F1 and F2 on the main menu show their pages over everything; once they
// are left, the screen, the grid and the highlight are what they were.
TEST(MainLoop, HelpAndSolutionPagesPutTheMenuBackAsItWas) {
  control::ProgramState state;
  prepare_state(state);
  const Keys supported = Keys()({key::right, key::enter});
  const auto plain = pass_screen(Keys(supported)({key::right, key::escape}), state);
  const auto plain_grid = grid_now();
  const auto paged = pass_screen(Keys(supported)({key::right, key::f2, key::page_down,
                                                  key::escape, key::f1, key::enter, key::f2,
                                                  key::end, key::enter, key::escape}),
                                 state);
  EXPECT_EQ(paged, plain);
  EXPECT_EQ(grid_now(), plain_grid);
  EXPECT_EQ(highlighted_item(state.settings), 3);

  // The page keys change no choice: after the solution, Enter on item 3
  // still opens the diagrams, which leave item 1 for the next menu.
  start_session(Keys(supported)({key::right, key::f2, key::escape, key::enter, key::escape}));
  control::run_loop_pass(state);
  EXPECT_EQ(highlighted_item(state.settings), 1);
}

// The beam-type menu and the field editor ignore F1 and F2: the pages belong to the main menu.
TEST(MainLoop, F1AndF2AreIgnoredOutsideTheMainMenu) {
  control::ProgramState state;
  prepare_state(state);
  const auto plain =
      pass_screen(Keys(pick_cantilever)({key::enter, key::down, key::escape, key::escape}), state);
  const auto plain_grid = grid_now();
  const auto pressed = pass_screen(
      Keys()({key::f1, key::f2, key::enter})(
          {key::enter, key::f1, key::down, key::f2, key::escape, key::escape}),
      state);
  EXPECT_EQ(pressed, plain);
  EXPECT_EQ(grid_now(), plain_grid);
  EXPECT_EQ(state.current_field, 2);
  EXPECT_EQ(highlighted_item(state.settings), 3);
}

TEST(MainLoop, AnyTypeButTwoIsDrawnAndAnalysedAsACantilever) {
  control::ProgramState state;
  prepare_state(state);
  const auto cantilever = pass_screen(Keys(pick_cantilever)({key::escape}), state);
  EXPECT_EQ(state.problem.beam_type, analysis::cantilever);
  const auto supported = pass_screen(Keys()({key::right, key::enter, key::escape}), state);
  EXPECT_EQ(state.problem.beam_type, analysis::simply_supported);
  EXPECT_NE(cantilever, supported);

  const auto escaped = pass_screen(Keys()({key::escape, key::escape}), state);
  EXPECT_EQ(state.problem.beam_type, analysis::cantilever);
  EXPECT_EQ(escaped, cantilever);

  state.settings.type_screen_mode = 1;  // the type typed as a number
  EXPECT_EQ(pass_screen(Keys().typed("3")({key::enter, key::escape}), state), cantilever);
  EXPECT_EQ(state.problem.beam_type, analysis::cantilever);
  EXPECT_EQ(pass_screen(Keys().typed("2")({key::enter, key::escape}), state), supported);
}

TEST(MainLoop, ABeamChangeKeepsTheEditedTextsAndChecksThemAgain) {
  control::ProgramState state;
  prepare_state(state);
  // Item 2, length 6.0 becomes 16.0, Esc; the menu then opens on item 3.
  start_session(Keys(pick_cantilever)({key::enter}).typed("1")({key::escape, key::escape}));
  control::run_loop_pass(state);
  EXPECT_EQ(state.problem.length_m, 16.0f);

  start_session(Keys()({key::right, key::enter, key::escape}));
  control::run_loop_pass(state);
  EXPECT_EQ(cells_text(17, 76, 4), "16.0");
  EXPECT_EQ(cells_colour(17, 74, 6), state.settings.label_colour);
  EXPECT_EQ(state.problem.length_m, 16.0f);
  EXPECT_EQ(state.problem.beam_type, analysis::simply_supported);
}

// The scene as the drawing parts make it with these loads, in the fixed order.
std::vector<uint8_t> expected_scene(const control::ProgramState& state) {
  start_session({});
  const control::DisplaySettings& s = state.settings;
  analysis::BeamProblem problem = state.problem;
  platform::set_draw_colour(3);
  platform::draw_rectangle(platform::Shape::filled, 0, 43, 640, 195);
  platform::draw_rectangle(platform::Shape::filled, 0, 196, 330, 350);
  drawing::draw_beam_scheme(s.beam_x, s.beam_y, s.grid_intervals, problem.length_m,
                            problem.beam_type, s.beam_colour, s.dimension_colour,
                            s.dimension_text_colour);
  const analysis::GridIndices k = analysis::load_grid_indices(problem, s.grid_intervals);
  if (problem.load_kn_per_m != 0) {
    drawing::draw_distributed_load(s.beam_x + k.load_start,
                                   s.beam_x + k.load_end, s.beam_y,
                                   problem.load_kn_per_m, s.distributed_load_colour,
                                   s.distributed_load_text_colour);
  }
  if (problem.force_kn != 0) {
    drawing::draw_force(s.beam_x + k.force, s.beam_y, problem.force_kn,
                        s.force_colour, s.force_text_colour);
  }
  if (problem.moment_knm != 0) {
    drawing::draw_moment(s.beam_x + k.moment, s.beam_y, problem.moment_knm,
                         s.moment_colour, s.moment_text_colour);
  }
  const auto& pixels = platform::screen().pixels;
  return std::vector<uint8_t>(&pixels[0][0], &pixels[0][0] + sizeof pixels);
}

TEST(DrawScene, DrawsLoadThenForceThenMomentAndNoSymbolForAZeroLoad) {
  struct LoadCase {
    const char* name;
    int16_t force_kn, load_kn_per_m, moment_knm;
  };
  // All three loads meet at 2.0 m, so a symbol drawn out of order shows.
  const LoadCase cases[] = {
      {"all three", 20, 10, 40},  {"no force", 0, 10, 40}, {"no load", 20, 0, -40},
      {"no moment", -20, 10, 0},  {"none", 0, 0, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    control::ProgramState state;
    prepare_state(state);
    state.problem = {analysis::cantilever, 6.0f, c.force_kn, 2.0f, c.load_kn_per_m,
                     1.0f, 2.0f, c.moment_knm, 2.0f};
    const auto expected = expected_scene(state);
    start_session({});
    control::draw_scene(state.problem, state.settings);
    const auto& pixels = platform::screen().pixels;
    EXPECT_TRUE(std::memcmp(expected.data(), &pixels[0][0], expected.size()) == 0);
  }
}

TEST(DrawScene, LeavesTheParameterListCornerAlone) {
  control::ProgramState state;
  prepare_state(state);
  start_session({});
  platform::set_draw_colour(5);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, 639, 349);
  control::draw_scene(state.problem, state.settings);
  EXPECT_EQ(pixel(331, 196), 5);
  EXPECT_EQ(pixel(639, 349), 5);
  EXPECT_EQ(pixel(330, 349), 3);
  EXPECT_EQ(pixel(639, 195), 3);
  EXPECT_EQ(pixel(0, 43), 3);
  EXPECT_EQ(pixel(0, 42), 5);
}

// A refused problem: the box goes up and the editor resumes at once.
struct RefusedCase {
  const char* name;
  int field;  // 1..8
  const char* text;
  int16_t current_field;  // where the editor was left
  Keys keys;              // the repair, then leaving the editor
  const char* repaired;
};

TEST(AcceptProblem, KeepsTheUserInTheEditorWithTheBoxUntilAccepted) {
  const RefusedCase cases[] = {
      {"force past L, left on field 3", 3, "9.0~", 3, Keys()({key::del}).typed("1")({key::escape}),
       "1.0~"},
      {"moment past L, left past field 8", 8, "7.0~", 9,
       Keys()({key::del}).typed("6")({key::enter}), "6.0~"},
      {"no number in field 5, left on 1", 5, "x.0~", 1, Keys()({key::del, key::escape}), ".0~~"},
      {"zero length", 1, ".0~~", 1, Keys().typed("9")({key::escape}), "9.0~"},
      {"refused twice", 6, "9.0~", 6,
       Keys()({key::del}).typed("8")({key::escape, key::del}).typed("3")({key::down, key::down,
                                                                            key::enter}),
       "3.0~"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    start_session(c.keys);
    control::ProgramState state;
    prepare_state(state);
    state.fields[c.field - 1].value_text = value_text(c.text);
    state.current_field = c.current_field;
    control::accept_problem(state.fields, state.current_field, state.problem, state.settings);
    EXPECT_EQ(readable(state.fields[c.field - 1].value_text), c.repaired);
    EXPECT_EQ(analysis::check_problem(state.problem, state.settings.grid_intervals),
              analysis::ProblemRule::none);
    const int16_t box_top = state.settings.beam_y - 50;
    EXPECT_EQ(pixel(70, box_top), 4);
    EXPECT_EQ(pixel(570, box_top), 4);
    EXPECT_EQ(cells_text(6, 27, 27), " ОШИБКА В ИСХОДНЫХ ДАННЫХ: ");

    control::draw_scene(state.problem, state.settings);  // the accepted problem paints the box over
    EXPECT_EQ(pixel(70, box_top), 3);
    EXPECT_EQ(pixel(570, box_top), 3);
  }
}

TEST(AcceptProblem, AnAcceptedProblemPutsUpNoBoxAndHasTypeOneOrTwo) {
  start_session({});
  control::ProgramState state;
  prepare_state(state);
  state.problem.beam_type = 5;  // a typed answer: anything but 2 is a cantilever
  control::accept_problem(state.fields, state.current_field, state.problem, state.settings);
  EXPECT_EQ(pixel(70, state.settings.beam_y - 50), 0);
  EXPECT_EQ(state.problem.force_x_m, 5.0f);
  EXPECT_EQ(state.problem.beam_type, analysis::cantilever);
}

TEST(StartUp, AnArrowKeyEndsTheWaitAndNothingOfItReachesTheBeamType) {
  // Down ends the wait; Right would pick type 2 if anything of Down were left.
  start_session(Keys()({key::down, key::enter, key::escape}));
  control::ProgramState state;
  control::start_up(state);
  EXPECT_EQ(readable(state.fields[0].value_text), "6.0~");
  EXPECT_EQ(platform::screen().pixels[175][320], 0);  // the title is gone
  control::run_loop_pass(state);
  EXPECT_EQ(state.problem.beam_type, analysis::cantilever);
  EXPECT_EQ(highlighted_item(state.settings), 2);
}

TEST(RunProgram, EndsWithStatusZeroOnAClearedScreenInTheStartUpMode) {
  start_session(Keys()({key::down, key::enter, key::end, key::enter}));
  EXPECT_EQ(control::run_program(), 0);
  const platform::ScreenState& screen = platform::screen();
  EXPECT_EQ(screen.video_mode, platform::startup_mode);
  EXPECT_EQ(screen.background_colour, 0u);
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) ASSERT_EQ(screen.pixels[y][x], 0);
  }
}

}  // namespace
