// The eight rows of the parameter list: each value's label, place on the
// text screen, kind and value text.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/beam_problem.h"
#include "drawing/screen_texts.h"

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

// The eight fields with their labels in the texts' language and their
// rows; value texts blank.
void init_parameter_fields(ParameterField (&fields)[parameter_count],
                           const drawing::ScreenTexts& texts);
// Each value text holds its default (6.0, 20, 5.0, 10, .0, 4.0, 40, 6.0).
void format_default_values(ParameterField (&fields)[parameter_count]);
// Each value text holds the problem's number (its beam type is no field):
// start-up's texts, and a variant's from the command line.
void format_problem_values(ParameterField (&fields)[parameter_count],
                           const analysis::BeamProblem& problem);

}  // namespace control
