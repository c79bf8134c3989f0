// The main menu's pages as a student reads them on the text grid: the worked
// solution of the default problem with its reactions and extremum, and the
// help with every menu item, the editor's keys and the signs.
#include "control/menu_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_test_support.h"
#include "support/cell_text.h"
#include "widgets/text_pager.h"

namespace {

using namespace control_test;
namespace key = platform::key;

// Every page as the pager shows it, its rows in UTF-8 joined by line ends.
std::vector<std::string> shown_pages(const widgets::TextPages& pages) {
  // Each page gets a session of its own: the script for page n holds n page_down keys and then
  // escape, so that page is the one left on the text grid when the pager returns.
  std::vector<std::string> shown;
  for (int page = 0; page < widgets::page_count(pages); ++page) {
    Keys keys;
    for (int k = 0; k < page; ++k) keys({key::page_down});
    start_session(keys({key::escape}));
    // Escape must be the key that ended the pager, or the text read next could belong to another
    // page.
    EXPECT_EQ(widgets::page_text(pages), key::escape);
    std::string text;
    for (int row = 1; row <= platform::text_rows; ++row) text += probe::cells_text(row, 1, 80) + "\n";
    shown.push_back(text);
  }
  return shown;
}

// Rows are joined by line ends, so a wanted phrase is found only when it stands whole in one row;
// the page it is on does not matter.
bool on_some_page(const std::vector<std::string>& pages, const std::string& wanted) {
  for (const std::string& page : pages)
    if (page.find(wanted) != std::string::npos) return true;
  return false;
}

TEST(MenuPages, TheSolutionShowsTheReactionsAndTheExtremumOfTheDefaultProblem) {
  const control::DisplaySettings settings = shipped_settings();
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  const widgets::TextPages pages = control::solution_pages(problem, settings);
  const std::vector<std::string> shown = shown_pages(pages);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].rfind("РЕШЕНИЕ ПО ШАГАМ ", 0), 0u) << "the title on row 1";
  EXPECT_NE(shown[0].find("1/3\n"), std::string::npos);
  // The symbols code page 866 lacks have their stand-ins.
  for (const char* wanted :
       {"Балка на двух опорах, пролёт L = 6 м", "R_B = (20·5 + 40·2 - 40) / 6 = 140 / 6 = 23,333 кН",
        "R_A = 20 + 40 - 23,333 = 36,667 кН", "Сумма Y = 0 (вверх ─ плюс):",
        "Ответ: R_A = 36,667 кН, вверх; R_B = 23,333 кН, вверх.",
        "M(x0) = 36,667·3,667 - 5·3,667^2 ~ 67,222 кН·м ─ вершина параболы", "4. Проверка эпюр",
        "Esc, Enter - возврат в меню"})
    EXPECT_TRUE(on_some_page(shown, wanted)) << wanted;
  EXPECT_EQ(probe::cells_colour(1, 1, 16), settings.header_colour);
  EXPECT_EQ(probe::cells_colour(2, 1, 10), settings.label_colour);
  EXPECT_EQ(probe::cells_colour(25, 2, 10), settings.hint_colour);

  const std::vector<std::string> clamp = shown_pages(control::solution_pages({}, settings));
  EXPECT_TRUE(on_some_page(clamp, "Консольная балка, L = 6 м")) << clamp[0];
  EXPECT_TRUE(on_some_page(clamp, "M_A = 140 кН·м, против часовой стрелки")) << clamp[0];
}

TEST(MenuPages, TheHelpNamesTheItemsTheEditorKeysTheSignsF2AndF11) {
  const std::vector<std::string> shown =
      shown_pages(control::help_pages(shipped_settings()));
  ASSERT_EQ(shown.size(), 1u);
  for (const char* wanted :
       {"СПРАВКА", "Смена балки", "Параметры задачи", "Просмотр эпюр", "Выход", "Ins - вставка",
        "Esc - выход из редактора", "F2                решение задачи по шагам",
        "Изгибающий момент M (кН·м) положителен, если растянуты нижние волокна.",
        "F11               весь экран или окно", "Эпюра M - на растянутых волокнах"})
    EXPECT_TRUE(on_some_page(shown, wanted)) << wanted << "\n" << shown[0];
}

}  // namespace
