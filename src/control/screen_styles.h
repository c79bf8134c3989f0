// The looks of the widgets and diagrams, each made from the settings file's
// colours in one place, so a screen never passes a run of colour numbers.
#pragma once

#include "control/display_settings.h"
#include "drawing/diagram_plotter.h"
#include "widgets/field_editor.h"
#include "widgets/menu_selector.h"

namespace control {

// The main menu's colours (records 10: bar, text, highlight text and frame).
widgets::MenuColours main_menu_colours(const DisplaySettings& settings);
// The beam-type menu: white items, framed in white when left, and the
// highlight in the settings' colour (record 3).
widgets::MenuColours beam_type_menu_colours(const DisplaySettings& settings);
// A parameter value being edited (record 8), its "ins" mark above the values.
widgets::FieldStyle parameter_field_style(const DisplaySettings& settings);
// A value typed on the check screen (F3): the parameters' colours, the
// "ins" mark at the end of the score row.
widgets::FieldStyle check_field_style(const DisplaySettings& settings);
// Both force diagrams (record 11).
drawing::DiagramStyle diagram_style(const DisplaySettings& settings);

}  // namespace control
