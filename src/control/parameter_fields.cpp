// The eight rows of the parameter list: labels, rows and kinds, and a
// problem's numbers (the default one at start-up) written into their value texts.
#include "control/parameter_fields.h"

#include <string_view>

#include "platform/cp866.h"
#include "widgets/number_text.h"
#include "widgets/text_boxes.h"

namespace control {

namespace {

constexpr size_t label_width = 40;
constexpr int16_t value_decimals = 1;

struct FieldLayout {
  int16_t row;
  ValueKind kind;
};

// List order is the editor's field order, and the labels' order in the
// screen texts.
constexpr FieldLayout field_layout[parameter_count] = {
    {17, ValueKind::real},     // length_m
    {18, ValueKind::integer},  // force_kn
    {19, ValueKind::real},     // force_x_m
    {20, ValueKind::integer},  // load_kn_per_m
    {21, ValueKind::real},     // load_start_m
    {22, ValueKind::real},     // load_end_m
    {23, ValueKind::integer},  // moment_knm
    {24, ValueKind::real},     // moment_x_m
};

std::string padded_label(std::string_view utf8) {
  std::string text = platform::cp866(utf8);
  text += widgets::end_mark;
  text.resize(label_width, ' ');
  return text;
}

}  // namespace

void init_parameter_fields(ParameterField (&fields)[parameter_count],
                           const drawing::ScreenTexts& texts) {
  for (int16_t i = 0; i < parameter_count; ++i) {
    ParameterField& field = fields[i];
    field.label = padded_label(texts.labels[i]);
    field.label_row = field_layout[i].row;
    field.label_column = 43;
    field.value_column = 76;
    field.value_text.assign(value_text_width, ' ');
    field.value_kind = field_layout[i].kind;
  }
}

void format_default_values(ParameterField (&fields)[parameter_count]) {
  format_problem_values(fields, analysis::BeamProblem{});  // the record's defaults
}

void format_problem_values(ParameterField (&fields)[parameter_count],
                           const analysis::BeamProblem& problem) {
  // Field by field: L, P, xP, q, a, b, M0, xM.
  const float values[parameter_count] = {
      problem.length_m,     static_cast<float>(problem.force_kn),
      problem.force_x_m,    static_cast<float>(problem.load_kn_per_m),
      problem.load_start_m, problem.load_end_m,
      static_cast<float>(problem.moment_knm), problem.moment_x_m};
  for (int16_t i = 0; i < parameter_count; ++i) {
    ParameterField& field = fields[i];
    if (field.value_kind == ValueKind::real) {
      widgets::format_real(field.value_text, value_text_width, values[i], value_decimals);
    } else {
      widgets::format_integer(field.value_text, value_text_width, static_cast<int16_t>(values[i]));
    }
  }
}

}  // namespace control
