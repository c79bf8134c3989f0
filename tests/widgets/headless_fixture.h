// A fresh headless screen in the graphics mode with a key script, and short
// ways to read back what the widgets left on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace widget_tests {

inline void start_screen(const std::vector<platform::KeyCode>& keys = {}) {
  std::vector<platform::ScriptStep> steps;
  for (platform::KeyCode code : keys) steps.push_back({platform::ScriptStep::Kind::key, code, {}});
  platform::start_headless_session(steps);
  platform::set_video_mode(platform::graphics_mode);
}

// Keys for the characters of a text, in order.
inline std::vector<platform::KeyCode> typed(const std::string& text) {
  std::vector<platform::KeyCode> keys;
  for (char c : text) keys.push_back(static_cast<uint8_t>(c));
  return keys;
}

inline const platform::TextCell& cell(int row, int column) {
  return platform::screen().cells[row - 1][column - 1];
}

// The codes of `length` cells from (row, column).
inline std::string cells_text(int row, int column, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(cell(row, column + i).code);
  return text;
}

inline int pixel(int x, int y) { return platform::screen().pixels[y][x]; }

}  // namespace widget_tests
