// The title screen shown once at start-up, and the beam-type screen that
// opens every pass of the main loop: both schemes side by side, then the
// question for a typed answer or for the two-item menu, in the texts'
// language. Paints only; the answer is read by the caller.
#include "drawing/title_screens.h"

#include <string>

#include "analysis/beam_problem.h"
#include "drawing/beam_scheme.h"
#include "platform/cp866.h"
#include "platform/screen.h"
#include "widgets/text_boxes.h"

namespace drawing {
namespace {

constexpr uint32_t title_background = 0x002A2A00;  // cyan: blue 42, green 42
constexpr uint32_t type_background = 0x00000008;   // dark red: red 8 of 63
constexpr int16_t type_fill_colour = 8;
constexpr int16_t type_frame_colour = 11;
constexpr int16_t hint_colour = 7;
constexpr char arrow_right = 26;  // arrows in the screen font
constexpr char arrow_left = 27;

void draw_both_schemes() {
  const int16_t y = 150, n = 220, beam_colour = 14, dimension_colour = 8;
  const float no_length = -1.0f;
  draw_beam_scheme(51, y, n, no_length, analysis::cantilever, beam_colour, dimension_colour,
                   dimension_colour);
  draw_beam_scheme(371, y, n, no_length, analysis::simply_supported, beam_colour,
                   dimension_colour, dimension_colour);
}

void put_question(const ScreenTexts& texts) {
  widgets::put_text_at(6, 20, platform::cp866(texts.type_question), type_frame_colour);
}

}  // namespace

void show_title_screen(const ScreenTexts& texts) {
  platform::clear_screen();
  platform::set_background_colour(title_background);
  widgets::draw_titled_box(1, 2, 25, 79, 8, 2, "#",
                           platform::cp866(texts.title_prompt) + widgets::end_mark);
  widgets::put_text_at(3, 13, platform::cp866("ОРВИНТА") + std::string(49, ' '), 8);
  widgets::draw_titled_box(9, 20, 15, 61, 12, 2, "#", "#");
  int16_t row = 11;
  for (std::string_view line : texts.title_lines)
    widgets::put_text_at(row++, 23, platform::cp866(line), 1);
}

void draw_type_screen() {
  platform::set_draw_colour(type_fill_colour);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, platform::screen_width,
                           platform::screen_height);
  platform::set_background_colour(type_background);
  widgets::draw_titled_box(1, 2, 25, 79, type_frame_colour, 2, "#", "#");
  draw_both_schemes();
}

void draw_typed_type_question(const ScreenTexts& texts) {
  widgets::draw_titled_box(15, 18, 17, 24, type_frame_colour, 1, "#", "#");
  widgets::draw_titled_box(15, 58, 17, 64, type_frame_colour, 1, "#", "#");
  widgets::put_text_at(16, 19, platform::cp866(texts.typed_type_1), type_frame_colour);
  widgets::put_text_at(16, 59, platform::cp866(texts.typed_type_2), type_frame_colour);
  put_question(texts);
  // put_text_at restored the schemes' colour 8, unreadable on this screen: the
  // typed answer is echoed in the question's colour.
  platform::set_text_colour(type_frame_colour);
}

void draw_type_menu_question(const ScreenTexts& texts) {
  put_question(texts);
  const std::string hint = platform::cp866(texts.type_hint_before_arrows) + arrow_right + "  " +
                           arrow_left + platform::cp866(texts.type_hint_after_arrows);
  widgets::put_text_at(23, 12, hint, hint_colour);
}

}  // namespace drawing
