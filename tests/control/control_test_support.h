// Shared helpers of the control tests: the installed settings, key scripts
// written as text, and reading back what the headless screen holds.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "control/main_loop.h"
#include "control/settings_file.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "widgets/number_text.h"

namespace control_test {

// The settings the built program falls back on (share/vergo/vergo_8.set).
inline control::DisplaySettings shipped_settings() {
  std::ifstream file(std::string(VERGO_BINARY_DIR) + "/share/vergo/vergo_8.set",
                     std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  control::DisplaySettings settings;
  std::string error;
  EXPECT_TRUE(control::read_settings(bytes.str(), settings, error)) << error;
  return settings;
}

// Value texts are written with "~" for the fill mark: "6.0~".
inline std::string value_text(std::string readable) {
  for (char& c : readable) {
    if (c == '~') c = widgets::fill_mark;
  }
  return readable;
}

inline std::string readable(std::string text) {
  for (char& c : text) {
    if (c == widgets::fill_mark) c = '~';
  }
  return text;
}

// Keys to replay; `typed` adds the characters of a text one by one.
struct Keys {
  std::vector<platform::KeyCode> codes;
  Keys& operator()(std::initializer_list<platform::KeyCode> more) {
    codes.insert(codes.end(), more);
    return *this;
  }
  Keys& typed(const std::string& text) {
    for (char c : text) codes.push_back(static_cast<unsigned char>(c));
    return *this;
  }
};

inline void start_session(const Keys& keys) {
  std::vector<platform::ScriptStep> steps;
  for (platform::KeyCode code : keys.codes) {
    platform::ScriptStep step;
    step.code = code;
    steps.push_back(step);
  }
  platform::start_headless_session(steps);
  platform::set_video_mode(platform::graphics_mode);
}

// A program state as start-up leaves it, with the shipped settings.
inline void prepare_state(control::ProgramState& state) {
  state.settings = shipped_settings();
  control::init_parameter_fields(state.fields);
  control::format_default_values(state.fields);
}

// The UTF-8 text of `count` cells from (row, column), both from 1.
inline std::string cells_text(int row, int column, int count) {
  std::string cp866;
  for (int c = column; c < column + count; ++c) {
    cp866 += static_cast<char>(platform::screen().cells[row - 1][c - 1].code);
  }
  return platform::utf8_from_cp866(cp866);
}

// The one colour of `count` cells, or -1 when they differ.
inline int cells_colour(int row, int column, int count) {
  int colour = platform::screen().cells[row - 1][column - 1].colour;
  for (int c = column + 1; c < column + count; ++c) {
    if (platform::screen().cells[row - 1][c - 1].colour != colour) return -1;
  }
  return colour;
}

inline int pixel(int x, int y) { return platform::screen().pixels[y][x]; }

}  // namespace control_test
