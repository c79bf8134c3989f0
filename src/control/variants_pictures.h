// A variant's task and answer pictures: the program's own main-menu screen
// for the problem, drawn on the (headless) screen by the procedures the
// main loop uses, with the variant's title added where nothing else is.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/beam_problem.h"
#include "analysis/exact_text.h"
#include "control/display_settings.h"

namespace control {

// The cells the title takes: text row, first column, how many.
struct TitleCells {
  int16_t row = 0, column = 0, count = 0;
};

// Under the parameter list's header, centred on it: the row between the
// header and the first label, which every screen leaves empty.
TitleCells picture_title_cells(int number, analysis::Language language);

// The screen once the problem is accepted, waiting in the main menu, and
// the title. The problem must be accepted (analysis::check_problem) on the
// settings' grid: a refused one would open the editor.
void draw_task_picture(const analysis::BeamProblem& problem, int number,
                       analysis::Language language, const DisplaySettings& settings);
// The same after "Просмотр эпюр": the diagrams over the scene, the menu
// back on its first item.
void draw_answer_picture(const analysis::BeamProblem& problem, int number,
                         analysis::Language language, const DisplaySettings& settings);

}  // namespace control
