// The main menu in the bar at the top: a beam change, the parameter editor,
// the diagrams view, or the exit, with the item to highlight kept in the state.
#include "control/main_menu.h"

#include "control/check_page.h"
#include "control/diagrams_view.h"
#include "control/menu_pages.h"
#include "control/parameter_screen.h"
#include "control/problem_keys.h"
#include "control/scene.h"
#include "control/screen_styles.h"
#include "platform/cp866.h"
#include "platform/session.h"
#include "widgets/text_boxes.h"

namespace control {

namespace {

constexpr int16_t menu_row = 2;

// Results of select_menu_item for this menu; 0 is Esc.
constexpr int16_t menu_escape = 0;
constexpr int16_t beam_change_item = 1;
constexpr int16_t parameters_item = 2;
constexpr int16_t diagrams_item = 3;
constexpr int16_t exit_item = 4;

// Keys the menu answers besides its items: the help, the worked solution
// and the check of the student's answers.
constexpr platform::KeyCode page_keys[] = {platform::key::f1, platform::key::f2, platform::key::f3};
constexpr platform::KeyCode help_key = page_keys[0];
constexpr platform::KeyCode solution_key = page_keys[1];
constexpr platform::KeyCode check_key = page_keys[2];

// Where each item of the screen texts' menu_items begins.
constexpr int16_t menu_columns[drawing::menu_item_count] = {8, 26, 49, 69};

// Item 2: the editor from field 1; whatever it leaves is checked, redrawn.
void edit_and_redraw(ProgramState& state) {
  state.current_field = 1;
  edit_parameters(state.fields, state.current_field, state.settings);
  state.menu_preselect = diagrams_item;
  accept_problem(state.fields, state.current_field, state.problem, state.settings);
  platform::publish_problem_keys(problem_keys(state));
  draw_scene(state.problem, state.settings);
}

// The four items in the menu bar, in the texts' language.
widgets::MenuSpec main_menu_spec(const drawing::ScreenTexts& texts) {
  widgets::MenuSpec spec;
  spec.item_count = drawing::menu_item_count;
  for (int16_t i = 0; i < spec.item_count; ++i) {
    spec.rows[i] = menu_row;
    spec.columns[i] = menu_columns[i];
    spec.item_texts[i] = widgets::menu_item_text(platform::cp866(texts.menu_items[i]));
  }
  return spec;
}

}  // namespace

// Plotted over the scene as it stands; nothing is cleared.
void view_diagrams(ProgramState& state) {
  require_diagram_fonts(state.fonts, state.settings.texts->goodbye);
  show_force_diagrams(state.problem, state.settings);
  state.menu_preselect = beam_change_item;
}

void draw_main_menu(const ProgramState& state) {
  widgets::draw_menu(state.menu_preselect, main_menu_spec(*state.settings.texts),
                     main_menu_colours(state.settings));
}

namespace {

// F1 or F2: the page over the menu, then the menu again as it was.
void show_page(platform::KeyCode key, const ProgramState& state) {
  show_pages(key == help_key ? help_pages(state.settings)
                             : solution_pages(state.problem, state.settings));
}

}  // namespace

PassEnd run_main_menu(ProgramState& state) {
  const widgets::MenuSpec spec = main_menu_spec(*state.settings.texts);
  const widgets::MenuColours colours = main_menu_colours(state.settings);
  int16_t highlighted = state.menu_preselect;
  for (;;) {
    const widgets::MenuEnd end =
        widgets::select_menu_item_or_key(highlighted, spec, colours, page_keys);
    if (end.key == check_key) {
      run_check_page(state);
      highlighted = end.item;
      continue;
    }
    if (end.key == help_key || end.key == solution_key) {
      show_page(end.key, state);
      highlighted = end.item;
      continue;
    }
    const int16_t item = end.key == platform::key::escape ? menu_escape : end.item;
    switch (item) {
      case menu_escape:
      case beam_change_item:
        return PassEnd::beam_change;
      case parameters_item:
        edit_and_redraw(state);
        break;
      case diagrams_item:
        view_diagrams(state);
        break;
      case exit_item:
        return PassEnd::exit;
      default:  // the menu has no other item
        break;
    }
    highlighted = state.menu_preselect;
  }
}

}  // namespace control
