// The diagrams view: analyse once, then hand each diagram's values and
// decided labels to the plotter with the settings' colours.
#include "control/diagrams_view.h"

#include "analysis/beam_analysis.h"
#include "control/pixel_sum.h"
#include "control/screen_styles.h"
#include "drawing/diagram_plotter.h"

namespace control {
namespace {

constexpr int16_t shear_offset_y = 100;  // base lines below the beam axis
constexpr int16_t moment_offset_y = 180;

}  // namespace

void show_force_diagrams(const analysis::BeamProblem& problem, const DisplaySettings& settings) {
  analysis::BeamAnalysis analysed;
  analysis::analyse_beam(problem, settings.grid_intervals, analysed);
  const drawing::DiagramStyle style = diagram_style(settings);
  drawing::plot_diagram(analysed.diagrams.shear, analysed.point_count, analysed.shear_labels,
                        analysed.shear_flat,
                        settings.beam_x, pixel_sum(settings.beam_y, shear_offset_y), "Q", style);
  drawing::plot_diagram(analysed.diagrams.moment, analysed.point_count, analysed.moment_labels,
                        analysed.moment_flat,
                        settings.beam_x, pixel_sum(settings.beam_y, moment_offset_y), "M", style);
}

}  // namespace control
