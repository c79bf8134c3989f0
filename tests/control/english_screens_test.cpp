// Every screen in English beside the same screen in Russian, driven by the
// same keys: the pictures differ only inside the text cells whose letters
// differ, those cells keep their colours, and no Russian word is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "control/beam_type_question.h"
#include "control/menu_pages.h"
#include "control/parameter_screen.h"
#include "control_test_support.h"
#include "drawing/title_screens.h"
#include "platform/cp866.h"
#include "platform/screenshot.h"
#include "support/cell_text.h"
#include "widgets/text_pager.h"

namespace {

using namespace control_test;
namespace key = platform::key;
using analysis::Language;

// One screen of the program: painted by `show` in a fresh session that
// replays `keys`, with the program state as start-up leaves it.
enum class Screen { title, type_menu, type_typed, menu, editor, error_box, diagrams, help, solution };

const Keys type_1 = Keys()({key::enter});

void show(Screen screen, Language language) {
  control::ProgramState state;
  prepare_state(state, language);
  const drawing::ScreenTexts& texts = *state.settings.texts;
  float answer = 0;
  switch (screen) {
    case Screen::title:
      start_session({});
      drawing::show_title_screen(texts);
      break;
    case Screen::type_menu:
      start_session(Keys()({key::right, key::enter}));
      state.settings.type_screen_mode = 2;
      control::select_beam_type(answer, state.settings);
      break;
    case Screen::type_typed:
      start_session(Keys().typed("2")({key::enter}));
      state.settings.type_screen_mode = 1;
      control::select_beam_type(answer, state.settings);
      break;
    case Screen::menu:
      start_session(Keys(type_1)({key::escape}));
      control::run_loop_pass(state);
      break;
    case Screen::editor:  // the editor left on its third field
      start_session(Keys(type_1)({key::enter, key::down, key::down, key::escape, key::escape}));
      control::run_loop_pass(state);
      break;
    case Screen::error_box:
      start_session(Keys(type_1)({key::escape}));
      control::run_loop_pass(state);
      control::show_input_error(state.settings.beam_y, texts);
      break;
    case Screen::diagrams:
      start_session(Keys(type_1)({key::right, key::enter, key::escape}));
      control::run_loop_pass(state);
      break;
    case Screen::help:
      start_session(Keys()({key::escape}));
      widgets::page_text(control::help_pages(state.settings));
      break;
    case Screen::solution:
      start_session(Keys()({key::escape}));
      widgets::page_text(control::solution_pages(state.problem, state.settings));
      break;
  }
}

struct Shown {
  platform::ScreenState screen;
  std::string name;
};

Shown shown(Screen screen, Language language, const std::string& name) {
  show(screen, language);
  // For a person to look at; the assertions read the screen itself.
  std::filesystem::create_directories(probe::shot_path(""));
  std::string error;
  EXPECT_TRUE(platform::write_screenshot(probe::shot_path(name), error)) << error;
  return {platform::screen(), name};
}

bool cyrillic(uint8_t code) { return (code >= 0x80 && code <= 0xAF) || (code >= 0xE0 && code <= 0xF1); }

// True when a cell at most two away holds other letters in the two
// screens: a frame drawn around a text (a menu's highlight, a box's
// caption) follows the text's width, past its trailing blank.
bool near_changed_words(const Shown& ru, const Shown& en, int row, int column) {
  constexpr int reach = 2;
  for (int r = std::max(0, row - reach); r <= std::min(platform::text_rows - 1, row + reach); ++r) {
    for (int c = std::max(0, column - reach);
         c <= std::min(platform::text_columns - 1, column + reach); ++c)
      if (ru.screen.cells[r][c].code != en.screen.cells[r][c].code) return true;
  }
  return false;
}

bool same_pixels(const Shown& ru, const Shown& en, int row, int column) {
  for (int y = row * platform::cell_height; y < (row + 1) * platform::cell_height; ++y) {
    for (int x = column * platform::cell_width; x < (column + 1) * platform::cell_width; ++x)
      if (ru.screen.pixels[y][x] != en.screen.pixels[y][x]) return false;
  }
  return true;
}

// Pixels away from changed words are the same; a changed cell written in
// both languages keeps its colour; the English screen shows no Cyrillic
// letter (but in the maker's name, row 3 of the title).
void expect_same_but_the_words(const Shown& ru, const Shown& en) {
  int changed = 0;
  for (int row = 0; row < platform::text_rows; ++row) {
    for (int column = 0; column < platform::text_columns; ++column) {
      const platform::TextCell& r = ru.screen.cells[row][column];
      const platform::TextCell& e = en.screen.cells[row][column];
      const std::string where = en.name + ": row " + std::to_string(row + 1) + ", column " +
                                std::to_string(column + 1);
      if (!(en.name.starts_with("en-title") && row == 2)) {
        EXPECT_FALSE(cyrillic(e.code)) << where;
      }
      if (r.code != e.code) ++changed;
      if (r.code != e.code && r.code != ' ' && e.code != ' ') {
        EXPECT_EQ(r.colour, e.colour) << where;
      }
      if (!near_changed_words(ru, en, row, column) && !same_pixels(ru, en, row, column)) {
        ADD_FAILURE() << where << ": pixels differ away from the words";
        return;
      }
    }
  }
  EXPECT_GT(changed, 0) << en.name << " shows the Russian words";
  EXPECT_EQ(ru.screen.background_colour, en.screen.background_colour) << en.name;
}

TEST(EnglishScreens, DifferFromTheRussianOnesOnlyInTheirWords) {
  const std::pair<Screen, const char*> screens[] = {
      {Screen::title, "title"},       {Screen::type_menu, "type-menu"},
      {Screen::type_typed, "type-typed"}, {Screen::menu, "menu"},
      {Screen::editor, "editor"},     {Screen::error_box, "error-box"},
      {Screen::diagrams, "diagrams"}, {Screen::help, "help"},
      {Screen::solution, "solution"},
  };
  for (const auto& [screen, name] : screens) {
    const Shown ru = shown(screen, Language::russian, std::string("ru-") + name + ".png");
    const Shown en = shown(screen, Language::english, std::string("en-") + name + ".png");
    expect_same_but_the_words(ru, en);
  }
}

// The English words where a reader looks for them.
TEST(EnglishScreens, ShowTheirWordsInTheirCells) {
  show(Screen::menu, Language::english);
  EXPECT_EQ(probe::cells_text(2, 8, 13), " Change beam ");
  EXPECT_EQ(probe::cells_text(2, 69, 6), " Exit ");
  EXPECT_EQ(probe::cells_text(15, 55, 16), "  PROBLEM DATA  ");
  EXPECT_EQ(probe::cells_text(17, 43, 36), "Beam length (m) . . . . . . .  = 6.0");
  show(Screen::editor, Language::english);
  EXPECT_EQ(probe::cells_text(13, 55, 16), " Leave with ESC ");
  show(Screen::error_box, Language::english);
  EXPECT_EQ(probe::cells_text(6, 27, 27), " ERROR IN THE INPUT DATA:  ");
  show(Screen::help, Language::english);
  EXPECT_EQ(probe::cells_text(1, 1, 4), "HELP");
  show(Screen::solution, Language::english);
  EXPECT_EQ(probe::cells_text(1, 1, 15), "WORKED SOLUTION");
  EXPECT_EQ(probe::cells(25, 1, 16), platform::cp866(" PgDn, ↓ - next "));
}

}  // namespace
