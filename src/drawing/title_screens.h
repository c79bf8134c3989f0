// The title screen and the beam-type question that opens every main-loop pass.
#pragma once

namespace drawing {

// Paints the title screen and returns at once.
void show_title_screen();
// The beam-type screen without its question: the dark red ground, the frame
// and both beam types with empty length labels.
void draw_type_screen();
// The question for a typed answer: "тип 1" and "тип 2" in boxes, the
// question above; leaves the colour the answer's echo is typed in current.
void draw_typed_type_question();
// The question above the two-item menu and the hint on its keys below it;
// the items themselves are the menu's (rows 16, columns 19 and 59).
void draw_type_menu_question();

}  // namespace drawing
