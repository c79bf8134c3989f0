// The diagrams view: the internal forces of the accepted problem, plotted as
// the shear diagram and then the moment diagram under the beam.
#include "drawing/force_diagram_view.h"

#include <algorithm>

#include "drawing/diagram_plotter.h"

namespace drawing {
namespace {

constexpr int shear_offset_y = 100;   // base lines below the beam axis
constexpr int moment_offset_y = 180;

void plot(const float* values, const analysis::ForceDiagrams& diagrams, int16_t special_count,
          std::string_view title, float jump, int offset_y, int16_t point_count,
          const control::DisplaySettings& settings) {
  plot_diagram(values, settings.beam_x, static_cast<int16_t>(settings.beam_y + offset_y),
               point_count, diagrams.special_points, special_count, title, jump,
               settings.diagram_title_colour, settings.diagram_axis_colour,
               settings.diagram_curve_colour, settings.diagram_hatch_colour,
               settings.diagram_hatch_step, settings.diagram_label_colour);
}

}  // namespace

void show_force_diagrams(const analysis::BeamProblem& problem, analysis::ForceDiagrams& diagrams,
                         const control::DisplaySettings& settings) {
  analysis::compute_force_diagrams(problem, settings.grid_intervals, diagrams);
  // The arrays hold 641 points; never let a bad grid size read past them.
  const int16_t point_count = static_cast<int16_t>(
      std::clamp(settings.grid_intervals + 1, 0, analysis::grid_capacity));
  plot(diagrams.shear, diagrams, diagrams.special_count_shear, "Q",
       static_cast<float>(problem.force_kn), shear_offset_y, point_count, settings);
  if (problem.moment_knm != 0) analysis::complete_moment_list(problem, diagrams);
  plot(diagrams.moment, diagrams, diagrams.special_count_moment, "M",
       -static_cast<float>(problem.moment_knm), moment_offset_y, point_count, settings);
}

}  // namespace drawing
