// The program's spine: start-up, the main loop with its menu, and exit.
#pragma once

#include <cstdint>

#include "analysis/force_diagrams.h"
#include "control/parameter_screen.h"
#include "control/display_settings.h"
#include "widgets/menu_selector.h"

namespace control {

// The one program-wide record, owned by run_program.
struct ProgramState {
  analysis::BeamProblem problem;
  DisplaySettings settings;
  ParameterField fields[parameter_count];
  analysis::ForceDiagrams diagrams;
  int16_t current_field = 1;
  int16_t menu_preselect = 2;
};

// Runs the program in the session main() started; returns the exit status 0.
int run_program();

// The steps of run_program, each callable on its own (tests drive them).

// How a pass of the main loop ended.
enum class PassEnd { beam_change, exit };

// Graphics mode, title screen, settings, default texts, one key, cleared screen.
void start_up(ProgramState& state);
// Beam type, parameter list, menu bar, accepted problem, scene, main menu.
PassEnd run_loop_pass(ProgramState& state);
// Converts and checks the texts; while refused, the error box and the editor.
void accept_problem(ProgramState& state);
// Drawing area refilled, then the beam and the symbols of its non-zero loads.
void draw_scene(ProgramState& state);
// The four items in the menu bar.
widgets::MenuSpec main_menu_spec();
// Runs the main menu until a beam change or the exit is chosen.
PassEnd run_main_menu(ProgramState& state);
// Screen cleared and the start-up video mode restored.
void exit_program();

}  // namespace control
