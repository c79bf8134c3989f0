// The title screen's texts and the beam-type screen in its three modes:
// what each answer returns, what the screen shows, and the kept answer.
#include "drawing/title_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/cp866.h"
#include "support/cell_text.h"
#include "support/key_scripts.h"
#include "support/screen_probe.h"

namespace {

void expect_cells(int row, int column, const std::string& utf8, int colour) {
  const std::string text = platform::cp866(utf8);
  EXPECT_EQ(probe::cells(row, column, static_cast<int>(text.size())), text)
      << "row " << row << ", column " << column;
  for (int c = column; c < column + static_cast<int>(text.size()); ++c) {
    EXPECT_EQ(probe::cell_colour(row, c), colour) << "row " << row << ", column " << c;
  }
}

void save_shot(const std::string& name) {
  std::filesystem::create_directories(probe::shot_path(""));
  std::string error;
  EXPECT_TRUE(platform::write_screenshot(probe::shot_path(name), error)) << error;
}

// `answer` is the screen's answer holder, kept from call to call as the
// program keeps it for the whole run.
int16_t beam_type_after(const std::string& script, int16_t mode, float& answer) {
  platform::start_headless_session(probe::keys(script));
  platform::set_video_mode(platform::graphics_mode);
  return drawing::select_beam_type(drawing::russian_screen_texts(), answer, mode, 10);
}

TEST(TitleScreen, TextsStandInTheirCellsOnCyan) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  drawing::show_title_screen(drawing::russian_screen_texts());
  EXPECT_EQ(platform::screen().background_colour, 0x002A2A00u);
  expect_cells(25, 22, "ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ЛЮБУЮ КЛАВИШУ", 8);
  expect_cells(3, 13, "ОРВИНТА" + std::string(49, ' '), 8);
  EXPECT_EQ(probe::cells(3, 69, 1), " ") << "the maker line ends in column 68";
  EXPECT_EQ(probe::pixel(11, 100), 8) << "outer double frame";
  EXPECT_EQ(probe::pixel(8 * 20 - 5, 14 * 12), 12) << "inner frame";
  expect_cells(11, 23, "    ДЕМОНСТРАЦИЯ ПОСТРОЕНИЯ ЭПЮР    ", 1);
  expect_cells(12, 23, "ИЗГИБАЮЩИХ МОМЕНТОВ И ПОПЕРЕЧНЫХ СИЛ", 1);
  expect_cells(13, 23, "       В ОДНОПРОЛЕТНОЙ БАЛКЕ        ", 1);
  save_shot("title_screen.png");
}

TEST(BeamTypeScreen, MenuModeAnswersAndScreen) {
  float answer = 0.0f;  // as at start-up
  EXPECT_EQ(beam_type_after("Enter", 2, answer), 1);
  EXPECT_EQ(beam_type_after("Right Enter", 2, answer), 2);
  save_shot("beam_type_menu.png");
  EXPECT_EQ(beam_type_after("Esc", 2, answer), 0);

  expect_cells(6, 20, " Укажите тип балки: ", 11);
  const std::string hint = platform::cp866("Для выбора пользуйтесь стрелками  ") + "\x1A  \x1B" +
                           platform::cp866("  и клавишей \"ENTER\"  ");
  ASSERT_EQ(hint.size(), 60u);
  EXPECT_EQ(probe::cells(23, 12, 60), hint);
  EXPECT_EQ(probe::cell_colour(23, 12), 7);
  EXPECT_EQ(probe::cells(16, 19, 5), platform::cp866("Тип 1"));
  EXPECT_EQ(probe::cells(16, 59, 5), platform::cp866("Тип 2"));
  // Both schemes with their empty length labels, in colour 8 on the dark red.
  EXPECT_EQ(probe::cells(14, 17, 10), "l =      m");
  EXPECT_EQ(probe::cells(14, 57, 10), "l =      m");
  EXPECT_EQ(probe::cell_colour(14, 57), 8);
  EXPECT_EQ(platform::screen().background_colour, 8u);
  EXPECT_EQ(probe::pixel(51, 150), 14) << "cantilever bar";
  EXPECT_EQ(probe::pixel(371 - 12, 150), 14) << "wall of the pinned support";
  EXPECT_EQ(probe::pixel(320, 300), 8) << "the rest is colour 8";
}

TEST(BeamTypeScreen, TypedModeReturnsTheTruncatedNumber) {
  float answer = 0.0f;
  const struct {
    const char* script;
    int16_t type;
  } cases[] = {{"text:2 Enter", 2}, {"text:2.7 Enter", 2}, {"text:5 Enter", 5},
               {"text:-1.9 Enter", -1}, {"text:x Enter text:1 Enter", 1}};
  for (const auto& c : cases) EXPECT_EQ(beam_type_after(c.script, 1, answer), c.type) << c.script;

  beam_type_after("text:2 Enter", 1, answer);
  expect_cells(16, 19, "тип 1", 11);
  expect_cells(16, 59, "тип 2", 11);
  expect_cells(6, 20, " Укажите тип балки: ", 11);
  // Single outlines through the border cells of rows 15..17, columns 18..24 and 58..64.
  for (int x : {8 * 18 - 5, 8 * 24 - 2, 8 * 58 - 5, 8 * 64 - 2}) {
    EXPECT_EQ(probe::pixel(x, 14 * 16 - 7), 11) << "frame side at x " << x;
  }
  save_shot("beam_type_typed.png");
}

TEST(BeamTypeScreen, OtherModesAskNothingAndKeepTheLastAnswer) {
  float answer = 0.0f;  // as at start-up
  // No keys at all: a read would end the headless session.
  EXPECT_EQ(beam_type_after("", 3, answer), 0);
  EXPECT_EQ(beam_type_after("", 0, answer), 0);
  EXPECT_EQ(beam_type_after("Right Enter", 2, answer), 2);
  EXPECT_EQ(beam_type_after("", 3, answer), 2);
  EXPECT_EQ(beam_type_after("text:7.9 Enter", 1, answer), 7);
  EXPECT_EQ(beam_type_after("", -4, answer), 7);
  EXPECT_EQ(probe::cells(6, 20, 20), std::string(20, ' ')) << "no question";
  EXPECT_EQ(probe::cells(14, 17, 10), "l =      m");
}

}  // namespace
