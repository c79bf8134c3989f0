// One internal-force diagram under the beam: title letter, base line, curve
// with hatching, and value labels at the special points.
#pragma once

#include <cstdint>
#include <string_view>

namespace drawing {

// values[i - 1] is point i = 1..point_count, drawn in column origin_x + i.
// Ends the program (status 1) when no font file can be registered.
void plot_diagram(const float* values, int16_t origin_x, int16_t base_y, int16_t point_count,
                  const int16_t* special_points, int16_t special_count, std::string_view title,
                  float jump, int16_t title_colour, int16_t axis_colour, int16_t curve_colour,
                  int16_t hatch_colour, int16_t hatch_step, int16_t value_label_colour);

}  // namespace drawing
