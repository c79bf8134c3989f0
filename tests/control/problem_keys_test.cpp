// The keys of an accepted problem replayed from a fresh start: the program
// ends up with the same value texts (so the same problem, to the bit) and
// beam type in the main menu, under either beam-type screen.
#include "control/problem_keys.h"

#include <gtest/gtest.h>

#include "control_test_support.h"
#include "control/parameter_fields.h"
#include "platform/session.h"

namespace {

using namespace control_test;

// What a fresh program holds after the keys and Esc in the menu.
control::ProgramState replayed(const std::string& keys, int16_t type_screen_mode) {
  platform::start_headless_session(probe::keys(keys + " Esc"));
  control::ProgramState state;
  state.settings = shipped_settings();
  state.settings.type_screen_mode = type_screen_mode;
  control::init_parameter_fields(state.fields, *state.settings.texts);
  control::format_default_values(state.fields);
  platform::set_video_mode(platform::graphics_mode);
  control::run_loop_pass(state);
  return state;
}

TEST(ProblemKeys, ReplayedFromAFreshStartGiveTheSameProblem) {
  analysis::BeamProblem supported;
  supported.beam_type = analysis::simply_supported;
  analysis::BeamProblem negative{analysis::cantilever, 7.5f, -5, 1.3f, -36, 1.9f, 4.6f, -14, 1.0f};
  analysis::BeamProblem bare{analysis::simply_supported, 2.25f, 0, 0.0f, 0, 0.0f, 0.0f, 0, 0.0f};
  for (const analysis::BeamProblem& problem : {analysis::BeamProblem{}, supported, negative, bare}) {
    for (const int16_t mode : {1, 2}) {
      control::ProgramState state;
      state.settings = shipped_settings();
      state.settings.type_screen_mode = mode;
      state.problem = problem;
      control::init_parameter_fields(state.fields, *state.settings.texts);
      control::format_problem_values(state.fields, problem);
      const std::string keys = control::problem_keys(state);
      SCOPED_TRACE(keys);
      // Start-up's key is the script's first; the pass begins at the question.
      EXPECT_TRUE(keys.starts_with("Enter "));
      const control::ProgramState again = replayed(keys.substr(6), mode);
      EXPECT_EQ(again.problem.beam_type, problem.beam_type);
      for (int i = 0; i < control::parameter_count; ++i)
        EXPECT_EQ(again.fields[i].value_text, state.fields[i].value_text) << "field " << i + 1;
      EXPECT_EQ(again.menu_preselect, 3);  // the menu waits on the diagrams, as after the editor
    }
  }
}

}  // namespace

