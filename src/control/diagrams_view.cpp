// The diagrams view: analyse once, then hand each diagram's values and
// decided labels to the plotter with the settings' colours.
#include "control/diagrams_view.h"

#include "analysis/beam_analysis.h"
#include "control/pixel_sum.h"
#include "drawing/diagram_plotter.h"

namespace control {
namespace {

constexpr int16_t shear_offset_y = 100;  // base lines below the beam axis
constexpr int16_t moment_offset_y = 180;

drawing::DiagramStyle diagram_style(const DisplaySettings& s) {
  return {s.diagram_title_colour, s.diagram_axis_colour,  s.diagram_curve_colour,
          s.diagram_hatch_colour, s.diagram_hatch_step,   s.diagram_label_colour};
}

}  // namespace

void show_force_diagrams(const analysis::BeamProblem& problem, const DisplaySettings& settings) {
  analysis::BeamAnalysis a;
  analysis::analyse_beam(problem, settings.grid_intervals, a);
  const drawing::DiagramStyle style = diagram_style(settings);
  drawing::plot_diagram(a.diagrams.shear, a.point_count, a.shear_labels, a.shear_flat,
                        settings.beam_x, pixel_sum(settings.beam_y, shear_offset_y), "Q", style);
  drawing::plot_diagram(a.diagrams.moment, a.point_count, a.moment_labels, a.moment_flat,
                        settings.beam_x, pixel_sum(settings.beam_y, moment_offset_y), "M", style);
}

}  // namespace control
