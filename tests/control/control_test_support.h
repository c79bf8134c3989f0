// Shared helpers of the control tests: the shipped settings, key lists built
// from key names and typed texts, and a program state as start-up leaves it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "control/main_loop.h"
#include "control/settings_file.h"
#include "platform/keyboard.h"
#include "support/key_scripts.h"
#include "support/program_runs.h"
#include "support/screen_probe.h"

namespace control_test {

// The settings the built program falls back on (share/vergo/vergo_8.set).
inline control::DisplaySettings shipped_settings() {
  const std::string bytes = probe::read_text(std::string(VERGO_BINARY_DIR) + "/share/vergo/vergo_8.set");
  control::DisplaySettings settings;
  std::string error;
  EXPECT_TRUE(control::read_settings(bytes, settings, error)) << error;
  return settings;
}

// Keys to replay; `typed` adds the characters of a text one by one.
struct Keys {
  std::vector<platform::KeyCode> codes;
  Keys& operator()(std::initializer_list<platform::KeyCode> more) {
    codes.insert(codes.end(), more);
    return *this;
  }
  Keys& typed(const std::string& text) {
    const std::vector<platform::KeyCode> more = probe::typed(text);
    codes.insert(codes.end(), more.begin(), more.end());
    return *this;
  }
};

inline void start_session(const Keys& keys) { probe::start_screen(keys.codes); }

// A program state as start-up leaves it, with the shipped settings and the
// screens in the given language.
inline void prepare_state(control::ProgramState& state,
                          analysis::Language language = analysis::Language::russian) {
  state.settings = shipped_settings();
  state.settings.texts = &drawing::screen_texts(language);
  control::init_parameter_fields(state.fields, *state.settings.texts);
  control::format_default_values(state.fields);
}

}  // namespace control_test
