// The title screen and the beam-type question that opens every main-loop pass,
// painted in the language of the texts given.
#pragma once

#include "drawing/screen_texts.h"

namespace drawing {

// Paints the title screen in the texts' language and returns at once.
void show_title_screen(const ScreenTexts& texts);
// The beam-type screen without its question: the dark red ground, the frame
// and both beam types with empty length labels.
void draw_type_screen();
// The question for a typed answer: the two types' captions in boxes, the
// question above; leaves the colour the answer's echo is typed in current.
void draw_typed_type_question(const ScreenTexts& texts);
// The question above the two-item menu and the hint on its keys below it;
// the items themselves are the menu's (rows 16, columns 19 and 59).
void draw_type_menu_question(const ScreenTexts& texts);

}  // namespace drawing
