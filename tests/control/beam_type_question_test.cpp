// The beam-type screen in its three modes: what each answer returns, what
// the screen shows, and the kept answer.
#include "control/beam_type_question.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "support/cell_text.h"
#include "support/key_scripts.h"
#include "support/screen_probe.h"

namespace {

// `answer` is the screen's answer holder, kept from call to call as the
// program keeps it for the whole run.
int16_t beam_type_after(const std::string& script, int16_t mode, float& answer) {
  platform::start_headless_session(probe::keys(script));
  platform::set_video_mode(platform::graphics_mode);
  control::DisplaySettings settings;
  settings.type_screen_mode = mode;
  settings.type_menu_highlight_colour = 10;
  return control::select_beam_type(answer, settings);
}

TEST(BeamTypeScreen, MenuModeAnswersAndScreen) {
  float answer = 0.0f;  // as at start-up
  EXPECT_EQ(beam_type_after("Enter", 2, answer), 1);
  EXPECT_EQ(beam_type_after("Right Enter", 2, answer), 2);
  probe::save_shot("beam_type_menu.png");
  EXPECT_EQ(beam_type_after("Esc", 2, answer), 0);

  probe::expect_cells(6, 20, " Укажите тип балки: ", 11);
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
  probe::expect_cells(16, 19, "тип 1", 11);
  probe::expect_cells(16, 59, "тип 2", 11);
  probe::expect_cells(6, 20, " Укажите тип балки: ", 11);
  // Single outlines through the border cells of rows 15..17, columns 18..24 and 58..64.
  for (int x : {8 * 18 - 5, 8 * 24 - 2, 8 * 58 - 5, 8 * 64 - 2}) {
    EXPECT_EQ(probe::pixel(x, 14 * 16 - 7), 11) << "frame side at x " << x;
  }
  probe::save_shot("beam_type_typed.png");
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
