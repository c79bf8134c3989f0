// The pictures are the main loop's steps run on a program state that holds
// the variant: its value texts filled as start-up fills them, accepted as
// the first pass accepts them, the diagrams as the menu item draws them.
#include "control/variants_pictures.h"

#include "control/main_loop.h"
#include "control/main_menu.h"
#include "control/program_state.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "widgets/text_boxes.h"

namespace control {
namespace {

// "ПАРАМЕТРЫ ЗАДАЧИ" on row 15 from column 55, 16 cells; the title goes
// on the empty row under it, in the list's corner (the drawing area ends
// above row 15, so the cells' background is the list's own).
constexpr int16_t title_row = 16;
constexpr int16_t header_column = 55;
constexpr int16_t header_width = 16;

ProgramState variant_state(const analysis::BeamProblem& problem,
                           const DisplaySettings& settings) {
  ProgramState state;
  state.settings = settings;
  state.problem = problem;
  init_parameter_fields(state.fields, *settings.texts);
  format_problem_values(state.fields, problem);
  return state;
}

std::string picture_title(int number, analysis::Language language) {
  const char* word = language == analysis::Language::russian ? "Вариант " : "Variant ";
  return platform::cp866(word) + std::to_string(number);
}

void draw_title(int number, analysis::Language language, const DisplaySettings& settings) {
  const TitleCells cells = picture_title_cells(number, language);
  widgets::put_text_at(cells.row, cells.column, picture_title(number, language),
                       settings.header_colour);
}

}  // namespace

TitleCells picture_title_cells(int number, analysis::Language language) {
  const auto count = static_cast<int16_t>(picture_title(number, language).size());
  return {title_row, static_cast<int16_t>(header_column + (header_width - count) / 2), count};
}

void draw_task_picture(const analysis::BeamProblem& problem, int number,
                       analysis::Language language, const DisplaySettings& settings) {
  ProgramState state = variant_state(problem, settings);
  show_accepted_problem(state);
  draw_main_menu(state);
  draw_title(number, language, settings);
}

void draw_answer_picture(const analysis::BeamProblem& problem, int number,
                         analysis::Language language, const DisplaySettings& settings) {
  ProgramState state = variant_state(problem, settings);
  show_accepted_problem(state);
  view_diagrams(state);
  draw_main_menu(state);
  draw_title(number, language, settings);
}

}  // namespace control
