// The beam: a three-pixel bar, the supports of its type, and the dimension
// line with its length label.
#pragma once

#include <cstdint>

namespace drawing {

// Any beam_type but 2 (simply supported) draws a cantilever.
// Leaves dimension_colour and dimension_text_colour current.
void draw_beam_scheme(int16_t beam_x, int16_t beam_y, int16_t grid_intervals, float length_m,
                      int16_t beam_type, int16_t beam_colour, int16_t dimension_colour,
                      int16_t dimension_text_colour);

}  // namespace drawing
