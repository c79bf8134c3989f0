// The main menu in the bar at the top of the scene.
#pragma once

#include "control/main_loop.h"
#include "control/program_state.h"
#include "widgets/menu_selector.h"

namespace control {

// The four items in the menu bar.
widgets::MenuSpec main_menu_spec();
// Runs the main menu until a beam change or the exit is chosen.
PassEnd run_main_menu(ProgramState& state);

}  // namespace control
