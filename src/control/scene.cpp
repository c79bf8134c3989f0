// From the value texts to the picture: accepting the problem (with the
// editor kept open while it is refused) and drawing the beam with its loads.
#include "control/main_loop.h"

#include <cstdint>

#include "control/pixel_sum.h"
#include "drawing/beam_scheme.h"
#include "drawing/load_symbols.h"
#include "platform/screen.h"

namespace control {

namespace {

constexpr int16_t drawing_area_colour = 3;

// The drawing area: everything but the parameter list's corner.
void fill_drawing_area() {
  platform::set_draw_colour(drawing_area_colour);
  platform::draw_rectangle(platform::shape_filled, 0, 43, 640, 195);
  platform::draw_rectangle(platform::shape_filled, 0, 196, 330, 350);
}

}  // namespace

void accept_problem(ProgramState& state) {
  for (;;) {
    int16_t unreadable = apply_value_texts(state.fields, state.problem);
    if (unreadable == 0 && validate_problem(state.problem, state.settings.grid_intervals)) return;
    show_input_error(state.settings.beam_y);
    // A text that is no number: the user resumes where it stands.
    if (unreadable != 0) state.current_field = unreadable;
    run_field_editor(state.fields, state.current_field, state.settings);
  }
}

void draw_scene(ProgramState& state) {
  const DisplaySettings& s = state.settings;
  analysis::BeamProblem& problem = state.problem;
  analysis::ForceDiagrams& diagrams = state.diagrams;
  fill_drawing_area();
  drawing::draw_beam_scheme(s.beam_x, s.beam_y, s.grid_intervals, problem.length_m,
                            problem.beam_type, s.beam_colour, s.dimension_colour,
                            s.dimension_text_colour);
  analysis::compute_load_grid_indices(problem, s.grid_intervals, diagrams);
  // Fixed order, each symbol over the earlier ones; a load of zero has none.
  if (problem.load_kn_per_m != 0) {
    drawing::draw_distributed_load(pixel_sum(s.beam_x, diagrams.load_start_index),
                                   pixel_sum(s.beam_x, diagrams.load_end_index), s.beam_y,
                                   problem.load_kn_per_m, s.distributed_load_colour,
                                   s.distributed_load_text_colour);
  }
  if (problem.force_kn != 0) {
    drawing::draw_force(pixel_sum(s.beam_x, diagrams.force_index), s.beam_y, problem.force_kn,
                        s.force_colour, s.force_text_colour);
  }
  if (problem.moment_knm != 0) {
    drawing::draw_moment(pixel_sum(s.beam_x, diagrams.moment_index), s.beam_y,
                         problem.moment_knm, s.moment_colour, s.moment_text_colour);
  }
}

}  // namespace control
