// The parameter list on the screen: drawing it, walking its fields with the
// line editor, and the error box of a refused problem.
#include "control/parameter_screen.h"

#include <cstdint>

#include "analysis/problem_check.h"
#include "control/pixel_sum.h"
#include "control/screen_styles.h"
#include "control/value_texts.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "widgets/field_editor.h"
#include "widgets/text_boxes.h"

namespace control {

namespace {

constexpr int16_t header_row = 15;
constexpr int16_t header_column = 55;
constexpr int16_t pair_column = 74;  // "= " and then the value at column 76
constexpr int16_t hint_row = 13;
constexpr int16_t hint_column = 55;

// The list's frame: two polylines a pixel apart from the screen's bottom up
// its left side, then along its top to the screen's right edge.
constexpr int16_t frame_left = 326, frame_top = 170, frame_step = 2;

// The error box spans these columns, from above the beam to below it.
constexpr int16_t error_box_left = 70, error_box_right = 570;
constexpr int16_t error_box_above_beam = 50, error_box_below_beam = 32;

constexpr int16_t error_box_colour = 4;
constexpr int16_t error_title_colour = 9;
constexpr int16_t error_text_colour = 8;

// The field being edited, for readers that cannot see the cursor: its
// label without the dotted leader.
void tell_field(const ParameterField& field) {
  std::string_view label(field.label);
  const int16_t shown = widgets::visible_length(label);
  if (shown >= 0) label = label.substr(0, static_cast<size_t>(shown));
  const size_t end = label.find_last_not_of(" .");
  platform::publish_focus(label.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void run_field_editor(ParameterField (&fields)[parameter_count], int16_t& current_field,
                      const DisplaySettings& settings) {
  // Left by moving on from field 8 (9): the user resumes on the last field.
  if (current_field > parameter_count) current_field = parameter_count;
  if (current_field < 1) current_field = 1;
  const widgets::FieldStyle style = parameter_field_style(settings);
  for (;;) {
    ParameterField& field = fields[current_field - 1];
    tell_field(field);
    const platform::KeyCode key = widgets::edit_field(field.value_text, field.label_row,
                                                      field.value_column, value_text_width, style);
    switch (key) {
      case platform::key::down:
      case platform::key::enter:
        ++current_field;
        if (current_field > parameter_count) return;
        break;
      case platform::key::up:
        current_field = current_field == 1 ? parameter_count : current_field - 1;
        break;
      case platform::key::escape:
        return;
      default:
        break;
    }
  }
}

}  // namespace

void draw_parameter_screen(const ParameterField (&fields)[parameter_count],
                           const DisplaySettings& settings) {
  platform::set_text_colour(settings.header_colour);
  platform::set_text_position(header_row, header_column);
  platform::put_text(platform::cp866(settings.texts->parameters_header));
  platform::set_text_colour(settings.label_colour);
  for (const ParameterField& field : fields) {
    int16_t shown = widgets::visible_length(field.label);
    if (shown < 0) shown = static_cast<int16_t>(field.label.size());
    platform::set_text_position(field.label_row, field.label_column);
    platform::put_text(std::string_view(field.label).substr(0, shown));
    platform::set_text_position(field.label_row, pair_column);
    platform::put_text("= " + field.value_text);
  }
}

void edit_parameters(ParameterField (&fields)[parameter_count], int16_t& current_field,
                     const DisplaySettings& settings) {
  // Two polylines a pixel apart: up the list's left side and along its top.
  platform::set_draw_colour(settings.frame_colour);
  for (int16_t k = 1; k <= 2; ++k) {
    const int16_t x = frame_left + frame_step * k, y = frame_top + frame_step * k;
    platform::move_to(x, platform::screen_height);
    platform::line_to(x, y);
    platform::line_to(platform::screen_width, y);
  }
  widgets::put_text_at(hint_row, hint_column, platform::cp866(settings.texts->editor_hint),
                       settings.hint_colour);
  run_field_editor(fields, current_field, settings);
}

void show_input_error(int16_t beam_y, const drawing::ScreenTexts& texts) {
  platform::set_draw_colour(error_box_colour);
  platform::draw_rectangle(platform::Shape::filled, error_box_left,
                           pixel_sum(beam_y, -error_box_above_beam), error_box_right,
                           pixel_sum(beam_y, error_box_below_beam));
  platform::set_text_colour(error_title_colour);
  platform::set_text_position(6, 27);
  platform::put_text(platform::cp866(texts.error_title));
  platform::set_text_colour(error_text_colour);
  platform::set_text_position(8, 18);
  platform::put_text(platform::cp866(texts.error_text));
}

void accept_problem(ParameterField (&fields)[parameter_count], int16_t& current_field,
                    analysis::BeamProblem& problem, const DisplaySettings& settings) {
  problem.beam_type = analysis::normalised_beam_type(problem.beam_type);
  for (;;) {
    const int16_t unreadable = apply_value_texts(fields, problem);
    if (unreadable == 0 &&
        analysis::check_problem(problem, settings.grid_intervals) == analysis::ProblemRule::none)
      return;
    show_input_error(settings.beam_y, *settings.texts);
    // A text that is no number: the user resumes where it stands.
    if (unreadable != 0) current_field = unreadable;
    run_field_editor(fields, current_field, settings);
  }
}

}  // namespace control
