// The display settings: the 32 values of the settings file, as the reader
// fills them and the screens use them, and the words the screens show.
#pragma once

#include <cstdint>

#include "drawing/screen_texts.h"

namespace control {

// The 32 values of the settings file, record by record.
struct DisplaySettings {
  // record 2
  uint32_t background_colour = 0;
  // record 3
  int16_t type_screen_mode = 0;
  int16_t type_menu_highlight_colour = 0;
  // record 4
  int16_t beam_colour = 0;
  int16_t dimension_colour = 0;
  int16_t dimension_text_colour = 0;
  // record 5
  int16_t force_colour = 0;
  int16_t force_text_colour = 0;
  // record 6
  int16_t distributed_load_colour = 0;
  int16_t distributed_load_text_colour = 0;
  // record 7
  int16_t moment_colour = 0;
  int16_t moment_text_colour = 0;
  // record 8
  int16_t header_colour = 0;
  int16_t label_colour = 0;
  int16_t field_text_colour = 0;
  int16_t edit_text_colour = 0;
  int16_t insert_mark_colour = 0;
  // record 9
  int16_t frame_colour = 0;
  int16_t hint_colour = 0;
  // record 10
  int16_t menu_bar_colour = 0;
  int16_t menu_text_colour = 0;
  int16_t menu_highlight_text_colour = 0;
  int16_t menu_highlight_frame_colour = 0;
  // record 11
  int16_t diagram_title_colour = 0;
  int16_t diagram_axis_colour = 0;
  int16_t diagram_curve_colour = 0;
  int16_t diagram_hatch_colour = 0;
  int16_t diagram_hatch_step = 0;
  int16_t diagram_label_colour = 0;
  // record 12
  int16_t beam_x = 0;
  int16_t beam_y = 0;
  int16_t grid_intervals = 0;  // N: grid intervals, and the beam's length in pixels

  // No value of the file: the language is chosen once at start-up, and the
  // reader leaves it as it finds it.
  const drawing::ScreenTexts* texts = &drawing::russian_screen_texts();
};

}  // namespace control
