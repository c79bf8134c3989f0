// The widget and diagram styles of the settings file's colours.
#include "control/screen_styles.h"

namespace control {
namespace {

// The beam-type screen's items stand in white whatever the settings say.
constexpr int16_t beam_type_item_colour = 15;
// "ins" stands in the row above the parameter values, at their column.
constexpr int16_t insert_mark_row = 14;
constexpr int16_t insert_mark_column = 76;
// The check screen's: at the right end of its score row.
constexpr int16_t check_mark_row = 24;
constexpr int16_t check_mark_column = 76;

}  // namespace

widgets::MenuColours main_menu_colours(const DisplaySettings& settings) {
  return {.text = settings.menu_text_colour,
          .frame = settings.menu_bar_colour,
          .highlight_text = settings.menu_highlight_text_colour,
          .highlight_frame = settings.menu_highlight_frame_colour};
}

widgets::MenuColours beam_type_menu_colours(const DisplaySettings& settings) {
  return {.text = beam_type_item_colour,
          .frame = beam_type_item_colour,
          .highlight_text = settings.type_menu_highlight_colour,
          .highlight_frame = settings.type_menu_highlight_colour};
}

widgets::FieldStyle parameter_field_style(const DisplaySettings& settings) {
  return {.text_colour = settings.field_text_colour,
          .edit_colour = settings.edit_text_colour,
          .mark_row = insert_mark_row,
          .mark_column = insert_mark_column,
          .mark_colour = settings.insert_mark_colour};
}

widgets::FieldStyle check_field_style(const DisplaySettings& settings) {
  widgets::FieldStyle style = parameter_field_style(settings);
  style.mark_row = check_mark_row;
  style.mark_column = check_mark_column;
  return style;
}

drawing::DiagramStyle diagram_style(const DisplaySettings& settings) {
  return {.title_colour = settings.diagram_title_colour,
          .axis_colour = settings.diagram_axis_colour,
          .curve_colour = settings.diagram_curve_colour,
          .hatch_colour = settings.diagram_hatch_colour,
          .hatch_step = settings.diagram_hatch_step,
          .label_colour = settings.diagram_label_colour};
}

}  // namespace control
