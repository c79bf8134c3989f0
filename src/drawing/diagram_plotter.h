// One internal-force diagram under the beam: title letter, base line, curve
// with hatching, and the value labels decided by the analysis.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/diagram_labels.h"

namespace drawing {

// Colours of a diagram's parts, and every how many points a hatch line stands.
struct DiagramStyle {
  int16_t title_colour = 0;
  int16_t axis_colour = 0;
  int16_t curve_colour = 0;
  int16_t hatch_colour = 0;
  int16_t hatch_step = 0;
  int16_t label_colour = 0;
};

// values[i - 1] is point i = 1..point_count, drawn in column origin_x + i;
// each label's ordinate stands in column origin_x + its index. A flat
// diagram (rounding residue, see analysis::is_residue) is drawn as an
// all-zero one: its curve on the base line, no hatching, no labels. The
// fonts are the caller's to register first (without them the title and
// labels are drawn with none).
void plot_diagram(const float* values, int16_t point_count,
                  const std::vector<analysis::DiagramLabel>& labels, bool flat,
                  int16_t origin_x, int16_t base_y, std::string_view title,
                  const DiagramStyle& style);

}  // namespace drawing
