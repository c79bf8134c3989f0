// The eight value texts read into the problem's numbers: loads as whole
// numbers, lengths and positions as reals.
#include "control/value_texts.h"

#include "widgets/number_text.h"

namespace control {

namespace {

// True when the text read; the target keeps its value otherwise.
bool read_real(ParameterField& field, float& target) {
  return widgets::parse_real(field.value_text, value_text_width, target);
}

bool read_integer(const ParameterField& field, int16_t& target) {
  return widgets::parse_integer(field.value_text, value_text_width, target);
}

}  // namespace

int16_t apply_value_texts(ParameterField (&fields)[parameter_count], analysis::BeamProblem& problem) {
  // Every text is read, so each comma becomes a point, even after a failure.
  const bool read[parameter_count] = {
      read_real(fields[0], problem.length_m),     read_integer(fields[1], problem.force_kn),
      read_real(fields[2], problem.force_x_m),    read_integer(fields[3], problem.load_kn_per_m),
      read_real(fields[4], problem.load_start_m), read_real(fields[5], problem.load_end_m),
      read_integer(fields[6], problem.moment_knm), read_real(fields[7], problem.moment_x_m),
  };
  for (int16_t i = 0; i < parameter_count; ++i) {
    if (!read[i]) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

}  // namespace control
