// The program's spine: start-up, the passes of the main loop, and exit.
#pragma once

#include <optional>

#include "analysis/beam_problem.h"
#include "control/program_state.h"

namespace control {

// Runs the program in the session main() started, its screens in the given
// language; returns the exit status 0. A given problem (a variant from the
// command line) fills the parameter list in place of the default one, and
// its beam type answers the first pass's beam-type question.
int run_program(analysis::Language language = analysis::Language::russian,
                const std::optional<analysis::BeamProblem>& given = std::nullopt);

// The steps of run_program, each callable on its own (tests drive them).

// How a pass of the main loop ended.
enum class PassEnd { beam_change, exit };

// Graphics mode, title screen, settings, the texts of state.problem (the
// default problem unless one was given), one key, cleared screen.
void start_up(ProgramState& state);
// Beam type, then show_accepted_problem, then the main menu.
PassEnd run_loop_pass(ProgramState& state);
// Cleared screen, parameter list, menu bar, accepted problem (the editor
// while it is refused), scene: the screen the main menu opens on.
void show_accepted_problem(ProgramState& state);

}  // namespace control
