// The main menu's two text pages: F1 the help, F2 the worked solution of
// the accepted problem. Each covers the whole screen and, once left, puts
// back exactly what was there.
#pragma once

#include "analysis/beam_problem.h"
#include "control/display_settings.h"
#include "widgets/text_pager.h"

namespace control {

// The pages' text in code page 866 and the settings' colours.
widgets::TextPages help_pages(const DisplaySettings& settings);
widgets::TextPages solution_pages(const analysis::BeamProblem& problem,
                                  const DisplaySettings& settings);

// Shows the pages until Esc or Enter, then restores the screen as it was.
void show_pages(const widgets::TextPages& pages);

}  // namespace control
