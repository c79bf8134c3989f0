// run_program: start-up once, then passes of the main loop until the user
// chooses the exit, then the start-up video mode again.
#include "control/main_loop.h"

#include "control/beam_type_question.h"
#include "control/main_menu.h"
#include "control/parameter_screen.h"
#include "control/problem_keys.h"
#include "control/scene.h"
#include "control/screen_layout.h"
#include "control/settings_file.h"
#include "drawing/title_screens.h"
#include "platform/exit_status.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace control {

namespace {

constexpr int16_t startup_menu_item = 2;  // the parameter editor opens each pass

// The menu bar across the top, behind the four items on text row 2.
void draw_menu_bar(const DisplaySettings& settings) {
  platform::set_draw_colour(settings.menu_bar_colour);
  fill_rect(menu_bar);
}

void exit_program() {
  platform::set_background_colour(0);
  platform::clear_screen();
  platform::set_video_mode(platform::startup_mode);
}

}  // namespace

void start_up(ProgramState& state) {
  platform::set_video_mode(platform::graphics_mode);
  platform::clear_screen();
  drawing::show_title_screen(*state.settings.texts);
  load_settings(state.settings);
  register_diagram_fonts(state.fonts);
  init_parameter_fields(state.fields, *state.settings.texts);
  format_problem_values(state.fields, state.problem);
  platform::read_key();  // any key, extended ones included, only ends the wait
  platform::clear_screen();
}

PassEnd run_loop_pass(ProgramState& state) {
  const DisplaySettings& settings = state.settings;
  if (state.beam_type_given) {
    state.beam_type_given = false;
    state.beam_type_answer = state.problem.beam_type;  // what a screen without a question keeps
  } else {
    state.problem.beam_type = select_beam_type(state.beam_type_answer, settings);
  }
  show_accepted_problem(state);
  return run_main_menu(state);
}

void show_accepted_problem(ProgramState& state) {
  const DisplaySettings& settings = state.settings;
  platform::clear_screen();
  platform::set_background_colour(settings.background_colour);
  draw_parameter_screen(state.fields, settings);
  state.menu_preselect = startup_menu_item;
  draw_menu_bar(settings);
  accept_problem(state.fields, state.current_field, state.problem, settings);
  platform::publish_problem_keys(problem_keys(state));
  draw_scene(state.problem, settings);
}

int run_program(analysis::Language language,
                const std::optional<analysis::BeamProblem>& given) {
  ProgramState state;
  state.settings.texts = &drawing::screen_texts(language);
  if (given) {
    state.problem = *given;
    state.beam_type_given = true;
  }
  start_up(state);
  while (run_loop_pass(state) == PassEnd::beam_change) {
  }
  exit_program();
  return platform::status_code(platform::ExitStatus::done);
}

}  // namespace control
