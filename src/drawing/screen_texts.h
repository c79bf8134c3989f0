// The words of the program's screens in one language: one record per
// language, chosen once at start-up, so that no screen asks which language
// it speaks. Texts are UTF-8 and shown in code page 866; each one of another
// language fits the cells the Russian one takes (tests check every width).
#pragma once

#include <array>
#include <string_view>

#include "analysis/exact_text.h"

namespace drawing {

constexpr size_t title_line_count = 3;
constexpr size_t menu_item_count = 4;
constexpr size_t label_count = 8;
constexpr size_t help_line_count = 18;

struct ScreenTexts {
  analysis::Language language;  // of the worked solution and the sign rules
  // The title screen: the box's caption (before its end mark) and the
  // program's name in three centred lines.
  std::string_view title_prompt;
  std::array<std::string_view, title_line_count> title_lines;
  // The beam-type screen: the question, the typed mode's two captions, the
  // menu mode's two items, and the menu's hint on both sides of its arrows.
  std::string_view type_question;
  std::string_view typed_type_1, typed_type_2;
  std::string_view type_item_1, type_item_2;
  std::string_view type_hint_before_arrows, type_hint_after_arrows;
  // The main menu's items, from the left.
  std::array<std::string_view, menu_item_count> menu_items;
  // The parameter list: its header and the eight labels in the editor's
  // field order; the editor's hint; the error box of a refused problem.
  std::string_view parameters_header;
  std::array<std::string_view, label_count> labels;
  std::string_view editor_hint;
  std::string_view error_title, error_text;
  // The F1 and F2 pages: the help's title and lines (the sign rules follow
  // them), the hint row of every page.
  std::string_view help_title;
  std::array<std::string_view, help_line_count> help_lines;
  std::string_view help_drawing_line;  // after the sign rules: where M is drawn
  std::string_view page_hint;
  // The check screen (F3): its title, the line under it, the hint row, and
  // what a field that is no number shows in place of a verdict (the
  // verdicts and the mistakes' sentences are the checker's, in `language`).
  std::string_view check_title, check_intro, check_hint, check_not_a_number;
  // The worked solution's sum sign, which code page 866 lacks, written out
  // where it opens a sentence and inside one.
  std::string_view sum_opening, sum_inside;
  // The line on the standard output before the program stops for want of
  // its settings file.
  std::string_view goodbye;
};

// The screens of today's program, and the same screens in English.
const ScreenTexts& russian_screen_texts();
const ScreenTexts& english_screen_texts();
// The record of a language; called once at start-up.
const ScreenTexts& screen_texts(analysis::Language language);

}  // namespace drawing
