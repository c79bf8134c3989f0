// The language's record of screen texts.
#include "drawing/screen_texts.h"

namespace drawing {

const ScreenTexts& screen_texts(analysis::Language language) {
  return language == analysis::Language::english ? english_screen_texts() : russian_screen_texts();
}

}  // namespace drawing
