// Keys on the headless session: the script replayed in order, the typed
// number read with its echo and its refusals, the bell count, and the end
// of the script.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "support/key_scripts.h"

namespace {

using platform::screen;
namespace key = platform::key;

using probe::typed;

// Feeds scripted keys to a headless session and checks both what the reads return and what they
// leave on the screen. Each test starts its own session in graphics mode, because the cells,
// cursor and bell count are shared state seen through screen(). Keys have to be queued, or passed
// as steps at the start, before a read asks for them: a read on a used-up script ends the process.
class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::start_headless_session();
    platform::set_video_mode(platform::graphics_mode);
  }
};

TEST_F(Keyboard, KeysArriveInScriptOrder) {
  platform::queue_keys({key::up, 0xA0, key::enter});
  EXPECT_EQ(platform::read_key(), key::up);
  EXPECT_EQ(platform::read_key(), 0xA0);
  EXPECT_EQ(platform::read_key(), key::enter);
}

TEST_F(Keyboard, TypedNumberIsEchoedAtThePositionAndEdited) {
  platform::set_text_position(6, 40);
  platform::set_text_colour(11);
  auto keys = typed("12");
  // The backspace takes back the 2, so the line becomes 1 and then 3.5, which reads as 13.5.
  keys.push_back(key::backspace);
  for (auto k : typed("3.5")) keys.push_back(k);
  keys.push_back(key::enter);
  platform::queue_keys(keys);
  EXPECT_FLOAT_EQ(platform::read_typed_number(), 13.5f);
  // Text positions count from 1 and cells from 0, so row 6, column 40 is cells[5][39].
  EXPECT_EQ(screen().cells[5][39].code, '1');
  EXPECT_EQ(screen().cells[5][40].code, '3');
  EXPECT_EQ(screen().cells[5][43].code, ' ');
  EXPECT_EQ(screen().cells[5][39].colour, 11);
  EXPECT_EQ(screen().bells_rung, 0u);
  EXPECT_FALSE(screen().cursor_visible);  // as it was before the read
}

TEST_F(Keyboard, RefusedLinesRingTheBellAndAreCleared) {
  struct Case {
    const char* line;
    bool accepted;
    float value;
  };
  // The ends of the 16-bit range are accepted and one step beyond is refused. Words such as inf
  // and nan are refused too, although C's strtof would take them.
  const Case cases[] = {
      {"", false, 0},       {"   ", false, 0},      {"abc", false, 0},  {"1.2.3", false, 0},
      {"32768", false, 0},  {"-32769", false, 0},   {"inf", false, 0},  {"nan", false, 0},
      {"2-", false, 0},     {"2.7", true, 2.7f},    {"-32768", true, -32768},
      {"32767", true, 32767}, {" +5 ", true, 5},    {"1e2", true, 100}, {"-.5", true, -0.5f},
  };
  for (const Case& c : cases) {
    platform::start_headless_session();
    platform::set_text_position(2, 2);
    auto keys = typed(c.line);
    keys.push_back(key::enter);
    // After a refusal the same read goes on to the next line, so it returns this 7 with one bell
    // rung. After an accepted line the 7 stays unread.
    for (auto k : typed("7")) keys.push_back(k);
    keys.push_back(key::enter);
    platform::queue_keys(keys);
    const float value = platform::read_typed_number();
    EXPECT_EQ(screen().bells_rung, c.accepted ? 0u : 1u) << c.line;
    EXPECT_FLOAT_EQ(value, c.accepted ? c.value : 7.0f) << c.line;
    if (!c.accepted) {
      // The 7 now stands at index 1, where the line began. Index 2 held the second character of
      // the refused line, such as the b of abc.
      EXPECT_EQ(screen().cells[1][2].code, ' ') << c.line;  // old text wiped
    }
  }
}

TEST_F(Keyboard, BellIsCountedAndDrawsNothing) {
  platform::ring_bell();
  platform::ring_bell();
  EXPECT_EQ(screen().bells_rung, 2u);
  for (const auto& row : screen().pixels) {
    for (uint8_t p : row) ASSERT_EQ(p, 0);
  }
}

using KeyboardDeathTest = Keyboard;

TEST_F(KeyboardDeathTest, UsedUpScriptEndsTheProgramWithItsScreenshot) {
  const std::string shot = std::string(VERGO_BINARY_DIR) + "/keyboard_end.png";
  // A file left by an earlier run would satisfy the last check even if no screenshot were written.
  std::filesystem::remove(shot);
  // The block runs in a child process, so the exit ends only that child, and the file it wrote can
  // still be checked here.
  EXPECT_EXIT(
      {
        platform::SessionOptions options;
        options.headless = true;
        options.screenshot = shot;
        platform::start_session(options);
        platform::read_key();
      },
      ::testing::ExitedWithCode(3), "vergo: key script ended");
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(Keyboard, ShotStepWritesTheScreenWhenTheNextKeyIsAsked) {
  const std::string shot = std::string(VERGO_BINARY_DIR) + "/keyboard_step.png";
  std::filesystem::remove(shot);
  // The shot step yields no key, so a single read must carry it out and go on to Escape.
  platform::start_headless_session({{platform::ScriptStep::Kind::shot, 0, shot},
                                    {platform::ScriptStep::Kind::key, key::escape, {}}});
  EXPECT_EQ(platform::read_key(), key::escape);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
