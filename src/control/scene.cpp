// The scene: the beam of the accepted problem with its supports, dimension
// line and the symbols of its loads, over a refilled drawing area.
#include "control/scene.h"

#include <cstdint>

#include "analysis/force_diagrams.h"
#include "control/pixel_sum.h"
#include "control/screen_layout.h"
#include "drawing/beam_scheme.h"
#include "drawing/load_symbols.h"
#include "platform/screen.h"

namespace control {

namespace {

constexpr int16_t drawing_area_colour = 3;

// The drawing area: everything but the parameter list's corner.
void fill_drawing_area() {
  platform::set_draw_colour(drawing_area_colour);
  fill_rect(drawing_band);
  fill_rect(drawing_beside_list);
}

}  // namespace

void draw_scene(const analysis::BeamProblem& problem, const DisplaySettings& s) {
  fill_drawing_area();
  drawing::draw_beam_scheme(s.beam_x, s.beam_y, s.grid_intervals, problem.length_m,
                            problem.beam_type, s.beam_colour, s.dimension_colour,
                            s.dimension_text_colour);
  const analysis::GridIndices k = analysis::load_grid_indices(problem, s.grid_intervals);
  // Fixed order, each symbol over the earlier ones; a load of zero has none.
  if (problem.load_kn_per_m != 0) {
    drawing::draw_distributed_load(pixel_sum(s.beam_x, k.load_start),
                                   pixel_sum(s.beam_x, k.load_end), s.beam_y,
                                   problem.load_kn_per_m, s.distributed_load_colour,
                                   s.distributed_load_text_colour);
  }
  if (problem.force_kn != 0) {
    drawing::draw_force(pixel_sum(s.beam_x, k.force), s.beam_y, problem.force_kn,
                        s.force_colour, s.force_text_colour);
  }
  if (problem.moment_knm != 0) {
    drawing::draw_moment(pixel_sum(s.beam_x, k.moment), s.beam_y,
                         problem.moment_knm, s.moment_colour, s.moment_text_colour);
  }
}

}  // namespace control
