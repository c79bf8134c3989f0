// The three load symbols on the beam, each pointing by its sign, with a
// label of its absolute value.
#pragma once

#include <cstdint>

namespace drawing {

void draw_distributed_load(int16_t start_x, int16_t end_x, int16_t beam_y, int16_t load_kn_per_m,
                           int16_t colour, int16_t text_colour);
void draw_force(int16_t x, int16_t beam_y, int16_t force_kn, int16_t colour, int16_t text_colour);
void draw_moment(int16_t x, int16_t beam_y, int16_t moment_knm, int16_t colour,
                 int16_t text_colour);

}  // namespace drawing
