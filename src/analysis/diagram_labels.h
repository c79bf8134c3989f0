// Which special points of a diagram get a value label, and with what number:
// the one rule that both the plotter and `vergo analyze` use. The label's
// text is made from `shown` by widgets::diagram_label_text.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/force_diagrams.h"
#include "analysis/xreal.h"

namespace analysis {

struct DiagramLabel {
  int16_t list_position = 0;  // j, 1-based place in the special-point list
  int16_t index = 0;          // grid index k; the ordinate stands in column origin_x + k
  xreal value = 0.0f;         // v, the drawn value (stored sign): ordinate end and side;
                              // right of a jump it is worked out in extended precision
  float shown = 0.0f;         // label_sign * v, rounded to 32 bits: the number written
  bool right_aligned = true;  // false for the value just right of a jump: starts at its ordinate
};

// values[i - 1] is the value of point i = 1..point_count; the last special
// point stands right of a jump of `jump` when that is not 0. label_sign is
// -1 for the moment diagram (its labels read sagging positive), +1 for the
// shear diagram. Skipped entries are left out.
std::vector<DiagramLabel> decide_diagram_labels(const float* values, int16_t point_count,
                                                const SpecialPoints& points, float jump,
                                                int16_t label_sign);

}  // namespace analysis
