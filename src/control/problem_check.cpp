// Accepting a problem: the eight value texts read into the problem's
// numbers, then the checks that decide whether it may be drawn and analysed.
#include "control/parameter_screen.h"

#include <cfloat>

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

// A non-zero load's point must lie on the beam, ends included. Written so
// that a point that is not a number is refused too.
bool on_beam(float x_m, float length_m) { return x_m >= 0.0f && x_m <= length_m; }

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

bool validate_problem(const analysis::BeamProblem& problem, int16_t grid_intervals) {
  if (grid_intervals < 1) return false;
  // The analysis divides by the length: it must be a positive number.
  if (!(problem.length_m > 0.0f) || problem.length_m > FLT_MAX) return false;
  if (problem.force_kn != 0 && !on_beam(problem.force_x_m, problem.length_m)) return false;
  if (problem.moment_knm != 0 && !on_beam(problem.moment_x_m, problem.length_m)) return false;
  if (problem.load_kn_per_m != 0) {
    if (!(problem.load_start_m >= 0.0f)) return false;
    if (!(problem.load_end_m <= problem.length_m)) return false;
    if (!(problem.load_start_m <= problem.load_end_m)) return false;
  }
  return true;
}

}  // namespace control
