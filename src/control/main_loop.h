// The program's spine: start-up, the passes of the main loop, and exit.
#pragma once

#include "control/program_state.h"

namespace control {

// Runs the program in the session main() started; returns the exit status 0.
int run_program();

// The steps of run_program, each callable on its own (tests drive them).

// How a pass of the main loop ended.
enum class PassEnd { beam_change, exit };

// Graphics mode, title screen, settings, default texts, one key, cleared screen.
void start_up(ProgramState& state);
// Beam type, parameter list, menu bar, accepted problem, scene, main menu.
PassEnd run_loop_pass(ProgramState& state);
// Screen cleared and the start-up video mode restored.
void exit_program();

}  // namespace control
