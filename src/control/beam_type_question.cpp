// The beam-type question in the settings' language: the screen painted by
// drawing/, the answer read here, typed as a number or picked from a
// two-item menu.
#include "control/beam_type_question.h"

#include "control/screen_styles.h"
#include "drawing/title_screens.h"
#include "platform/cp866.h"
#include "platform/keyboard.h"
#include "platform/saturate.h"
#include "widgets/menu_selector.h"

namespace control {
namespace {

constexpr int16_t mode_typed = 1;
constexpr int16_t mode_menu = 2;
constexpr int16_t menu_row = 16;
constexpr int16_t cantilever_column = 19;
constexpr int16_t simply_supported_column = 59;

widgets::MenuSpec type_menu(const drawing::ScreenTexts& texts) {
  widgets::MenuSpec spec;
  spec.item_count = 2;
  spec.rows[0] = menu_row;
  spec.rows[1] = menu_row;
  spec.columns[0] = cantilever_column;
  spec.columns[1] = simply_supported_column;
  spec.item_texts[0] = widgets::menu_item_text(platform::cp866(texts.type_item_1));
  spec.item_texts[1] = widgets::menu_item_text(platform::cp866(texts.type_item_2));
  return spec;
}

float ask_typed_type(const drawing::ScreenTexts& texts) {
  drawing::draw_typed_type_question(texts);
  return platform::read_typed_number();
}

float ask_menu_type(const DisplaySettings& settings) {
  drawing::draw_type_menu_question(*settings.texts);
  return widgets::select_menu_item(1, type_menu(*settings.texts), beam_type_menu_colours(settings));
}

// Truncated toward zero; saturated, and 0 for a holder that is not a number.
int16_t holder_as_type(float holder) { return platform::truncate_to_int16(holder, 0); }

}  // namespace

int16_t select_beam_type(float& answer_holder, const DisplaySettings& settings) {
  drawing::draw_type_screen();
  if (settings.type_screen_mode == mode_typed) {
    answer_holder = ask_typed_type(*settings.texts);
  } else if (settings.type_screen_mode == mode_menu) {
    answer_holder = ask_menu_type(settings);
  }
  return holder_as_type(answer_holder);
}

}  // namespace control
