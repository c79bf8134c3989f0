// The eight problem parameters as a list of value texts on the screen: drawn,
// edited field by field, converted into the problem and checked.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/beam_problem.h"
#include "control/display_settings.h"

namespace control {

constexpr int16_t parameter_count = 8;
constexpr int16_t value_text_width = 4;  // characters of each value text

enum class ValueKind { real, integer };

struct ParameterField {
  std::string label;       // 40 characters, code page 866: visible part, "#", blanks
  int16_t label_row = 0;
  int16_t label_column = 43;
  int16_t value_column = 76;
  std::string value_text;  // 4 characters, fill marks included
  ValueKind value_kind = ValueKind::real;
};

// The eight fields with their labels and rows; value texts blank.
void init_parameter_fields(ParameterField (&fields)[parameter_count]);
// Each value text holds its default (6.0, 20, 5.0, 10, .0, 4.0, 40, 6.0).
void format_default_values(ParameterField (&fields)[parameter_count]);
// Header, the eight labels and their "= " value pairs, in the settings' colours.
void draw_parameter_screen(const ParameterField (&fields)[parameter_count],
                           const DisplaySettings& settings);
// Frame, hint, then the editor loop from current_field (in/out; 9 after
// moving on from field 8).
void edit_parameters(ParameterField (&fields)[parameter_count], int16_t& current_field,
                     const DisplaySettings& settings);
// The editor loop alone, without frame and hint: after a refused problem.
// Visits fields from current_field until Esc or moving on from field 8.
void run_field_editor(ParameterField (&fields)[parameter_count], int16_t& current_field,
                      const DisplaySettings& settings);
// Converts the eight texts into problem. Returns 0 when all read, otherwise
// the number of the first field whose text is no number of its kind.
int16_t apply_value_texts(ParameterField (&fields)[parameter_count], analysis::BeamProblem& problem);
// True when the problem may be drawn and analysed. Also refuses a length of
// 0 or below (the analysis divides by it) and numbers that are not finite.
bool validate_problem(const analysis::BeamProblem& problem, int16_t grid_intervals);
// The red error box over the drawing area and its two fixed lines.
void show_input_error(int16_t beam_y);

}  // namespace control
