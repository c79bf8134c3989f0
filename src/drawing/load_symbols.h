// The three load symbols on the beam, each pointing by its sign, with a
// label of its absolute value.
#pragma once

#include <cstdint>

namespace drawing {

// Called by the scene drawing for each non-zero load, after the beam; x values
// are beam_x plus the load's grid index. They draw and return nothing, and
// leave the load's colour and text colour current.

// Arrows 5 pixels apart from start_x; above the beam for a positive load.
void draw_distributed_load(int16_t start_x, int16_t end_x, int16_t beam_y, int16_t load_kn_per_m,
                           int16_t colour, int16_t text_colour);
// A 3-pixel arrow onto the beam, from above for a positive force.
void draw_force(int16_t x, int16_t beam_y, int16_t force_kn, int16_t colour, int16_t text_colour);
// The right half circle, its head on top for a positive (counter-clockwise) moment.
void draw_moment(int16_t x, int16_t beam_y, int16_t moment_knm, int16_t colour,
                 int16_t text_colour);

}  // namespace drawing
