// The program's screens in English, each text written to fit the cells its
// Russian one takes, so that every screen keeps its layout and colours.
#include "drawing/screen_texts.h"

namespace drawing {

namespace {

// Holds the full set of English texts as one compile-time constant, which the accessor at the end
// hands out by reference. The designated initialisers must keep the order in which ScreenTexts
// declares its members, and a member left out silently takes its default. Lists are matched by
// position, so a reworded entry has to stay in its place. Leading and trailing spaces are part of
// a text's width: the three title lines are padded to 36 characters each. Count characters, not
// bytes, when changing a text, since in UTF-8 "·" takes two bytes and "↑" three, while an escaped
// quote is one character.
constexpr ScreenTexts english{
    .language = analysis::Language::english,
    .title_prompt = "PRESS ANY KEY TO CONTINUE",
    .title_lines = {"     A DEMONSTRATION OF DRAWING     ",
                    "   SHEAR FORCE AND BENDING MOMENT   ",
                    "   DIAGRAMS OF A SINGLE-SPAN BEAM   "},
    .type_question = " Specify beam type: ",
    .typed_type_1 = "No. 1",
    .typed_type_2 = "No. 2",
    .type_item_1 = "No. 1",
    .type_item_2 = "No. 2",
    // The arrows stand where the Russian hint has them.
    .type_hint_before_arrows = "      Choose with the arrow keys  ",
    .type_hint_after_arrows = "  and \"ENTER\"         ",
    .menu_items = {" Change beam ", " Problem data ", " View diagrams ", " Exit "},
    .parameters_header = "  PROBLEM DATA  ",
    .labels = {"Beam length (m) . . . . . . .", "Point force (kN)  . . . . . .",
               "its point (m) . . . . . . . .", "Distributed load (kN/m)  . . .",
               "start (m) . . . . . . . . . .", "end (m) . . . . . . . . . . .",
               "Couple (kN*m) . . . . . . . .", "its point (m) . . . . . . . ."},
    .editor_hint = " Leave with ESC ",
    .error_title = " ERROR IN THE INPUT DATA:  ",
    .error_text = "  Check the beam length and the load points!  ",
    .help_title = "HELP",
    .help_lines = {
        "Main menu: pick an item with the arrows, Home and End; run it with Enter.",
        "  Change beam       beam type: 1 - cantilever (clamped at x = 0),",
        "                    2 - beam on two supports (at x = 0 and x = L)",
        "  Problem data      beam length and loads: P, q from a to b, M0",
        "  View diagrams     diagrams of the shear force Q and the bending moment M",
        "  Exit              quit the program",
        "  Esc               the same as \"Change beam\"",
        "  F1                this help",
        "  F2                the solution step by step: reactions, Q(x), M(x), extremes",
        "  F3                check your answers: which are right, the likely mistake",
        "  F11               full screen or window",
        "",
        "Parameter editor:",
        "  digits, sign, point or comma - typing;  Ins - insert or overwrite",
        "  Left and Right arrows, Home, End - cursor;  Backspace, Del - delete",
        "  Up and Down arrows, Enter - another value;  Esc - leave the editor",
        "",
        "Sign rules (units: kN, m, kN·m):",
    },
    .help_drawing_line = "  M is drawn on the stretched fibres: a positive M is plotted downward.",
    .page_hint = " PgDn, ↓ - next   PgUp, ↑ - back   Esc, Enter - back to the menu",
    .check_title = "CHECK",
    .check_intro = "Type the values you found (kN, m, kN·m; signs as in the help, F1).",
    .check_hint = " ↑↓ Enter - field  PgDn PgUp - page  F10 - check  Esc - menu",
    .check_not_a_number = "no number",
    .sum_opening = "Sum ",
    .sum_inside = "sum ",
    .goodbye = "    Cannot work now.   Good  bye!",
};

}  // namespace

// The constant has internal linkage, so other source files reach it only through this function.
// Every call returns a reference to the same object without copying. Being constexpr, it needs no
// run-time construction and lives until the program ends, so callers may keep the reference and
// may even call this during static initialisation.
const ScreenTexts& english_screen_texts() { return english; }

}  // namespace drawing
