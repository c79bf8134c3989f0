// The main menu in the bar at the top of the scene.
#pragma once

#include "control/main_loop.h"
#include "control/program_state.h"
#include "widgets/menu_selector.h"

namespace control {

// Runs the main menu until a beam change or the exit is chosen.
PassEnd run_main_menu(ProgramState& state);
// The menu as run_main_menu shows it waiting for a key, state.menu_preselect
// highlighted (pictures of the screen, such as a variant's task card).
void draw_main_menu(const ProgramState& state);
// Item 3, the diagrams view: the diagrams over the scene as it stands; the
// menu then highlights the beam change.
void view_diagrams(ProgramState& state);

}  // namespace control
