// Every screen text of both languages against the cells its place has:
// a text one cell too wide would push into its neighbour or be cut, and a
// character code page 866 lacks would not show at all.
#include "drawing/screen_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

using drawing::ScreenTexts;

struct Place {
  std::string name;
  std::string_view text;
  size_t cells;  // the room the screen gives it
  bool exact;    // the cells must be filled: what follows stands at a fixed place
};

// The places as the screens lay them out; the Russian texts take them whole
// unless the room is a whole row or page line.
std::vector<Place> places(const ScreenTexts& t) {
  constexpr size_t page_row = 80;
  std::vector<Place> list = {
      {"title prompt", t.title_prompt, 37, false},
      {"question", t.type_question, 20, false},
      {"typed type 1", t.typed_type_1, 5, false},  // inside its framed box
      {"typed type 2", t.typed_type_2, 5, false},
      {"type item 1", t.type_item_1, 5, false},
      {"type item 2", t.type_item_2, 5, false},
      {"hint before the arrows", t.type_hint_before_arrows, 34, true},
      {"hint after the arrows", t.type_hint_after_arrows, 22, false},
      {"menu item 1", t.menu_items[0], 13, false},
      {"menu item 2", t.menu_items[1], 18, false},
      {"menu item 3", t.menu_items[2], 15, false},
      {"menu item 4", t.menu_items[3], 7, false},
      {"parameters header", t.parameters_header, 16, false},
      {"editor hint", t.editor_hint, 16, false},
      {"error title", t.error_title, 27, false},
      {"error text", t.error_text, 46, false},
      {"help title", t.help_title, page_row - 4, false},  // "1/2" at the row's end
      {"page hint", t.page_hint, 65, false},
      {"help drawing line", t.help_drawing_line, page_row, false},
      {"check title", t.check_title, page_row - 4, false},
      {"check intro", t.check_intro, page_row, false},
      {"check hint", t.check_hint, page_row, false},
      {"check: no number", t.check_not_a_number, 10, false},  // the verdict's column
  };
  constexpr size_t title_line_cells = 36, label_cells = 30;  // "= " follows at column 74
  for (size_t i = 0; i < t.title_lines.size(); ++i)
    list.push_back({"title line " + std::to_string(i + 1), t.title_lines[i], title_line_cells, true});
  for (size_t i = 0; i < t.labels.size(); ++i)
    list.push_back({"label " + std::to_string(i + 1), t.labels[i], label_cells, false});
  for (size_t i = 0; i < t.help_lines.size(); ++i)
    list.push_back({"help line " + std::to_string(i + 1), t.help_lines[i], page_row, false});
  return list;
}

TEST(ScreenTexts, EveryTextFitsItsPlaceInBothLanguages) {
  for (const ScreenTexts* texts :
       {&drawing::russian_screen_texts(), &drawing::english_screen_texts()}) {
    SCOPED_TRACE(texts->language == analysis::Language::russian ? "Russian" : "English");
    for (const Place& place : places(*texts)) {
      const std::optional<std::string> shown = platform::cp866_from_utf8(place.text);
      ASSERT_TRUE(shown) << place.name << ": a character code page 866 lacks";
      if (place.exact) {
        EXPECT_EQ(shown->size(), place.cells) << place.name << ": \"" << place.text << "\"";
      } else {
        EXPECT_LE(shown->size(), place.cells) << place.name << ": \"" << place.text << "\"";
      }
    }
  }
}

// The labels are read as a list: their dotted leaders end in one column.
TEST(ScreenTexts, EnglishLabelsEndWhereTheRussianOnesDo) {
  const ScreenTexts& ru = drawing::russian_screen_texts();
  const ScreenTexts& en = drawing::english_screen_texts();
  for (size_t i = 0; i < ru.labels.size(); ++i)
    EXPECT_EQ(platform::cp866(en.labels[i]).size(), platform::cp866(ru.labels[i]).size())
        << "label " << i + 1;
}

}  // namespace
