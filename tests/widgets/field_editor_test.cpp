// The field line editor driven by key scripts: the text it leaves, the key
// that ended it, the bells, and the screen and colours afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "support/cell_text.h"
#include "support/screen_probe.h"
#include "widgets/field_editor.h"
#include "widgets/number_text.h"

namespace {

namespace key = platform::key;
using platform::KeyCode;
using probe::cell;
using probe::cells;
using probe::value_text;  // "~" stands for the fill mark

constexpr int16_t field_colour = 11, edit_colour = 14, mark_colour = 12;
constexpr int16_t row = 5, column = 30, mark_row = 24, mark_column = 70;
constexpr widgets::FieldStyle style{.text_colour = field_colour,
                                    .edit_colour = edit_colour,
                                    .mark_row = mark_row,
                                    .mark_column = mark_column,
                                    .mark_colour = mark_colour};

KeyCode edit(std::string& text, const std::vector<KeyCode>& keys) {
  probe::start_screen(keys);
  return widgets::edit_field(text, row, column, static_cast<int16_t>(text.size()), style);
}

TEST(EditField, KeySequences) {
  const KeyCode ins = key::insert, bs = key::backspace, enter = key::enter;
  const struct {
    const char* before;
    std::vector<KeyCode> keys;
    const char* after;
    KeyCode result;
    uint32_t bells;
  } cases[] = {
      {"6.0~", {'1', enter}, "16.0", enter, 0},  // the fill mark falls off the end
      {"6.0~", {'1', '2', enter}, "126.", enter, 0},
      {"20~~", {ins, '5', enter}, "50~~", enter, 0},
      {"20~~", {ins, '5', '7', enter}, "57~~", enter, 0},
      {"abcd", {key::end, 'x', 'y', enter}, "abcy", enter, 0},  // p stays at width
      {"6.0~", {key::right, bs, enter}, ".0~~", enter, 0},
      {"6.0~", {key::right, bs, bs, '7', enter}, "7.0~", enter, 1},
      {"6.0~", {key::del, enter}, ".0~~", enter, 0},
      {"6.0~", {ins, key::del, enter}, " .0~", enter, 0},  // a blank, not a fill mark
      {"abcd", {key::end, key::del, enter}, "abc~", enter, 0},
      {"abcd", {key::left, key::home, key::end, key::end, key::right, 'x', enter}, "abcx", enter, 4},
      {"abcd", {key::right, key::right, key::home, 'x', enter}, "xabc", enter, 0},
      {"abcd", {key::right, ins, 'x', enter}, "axcd", enter, 0},
      {"6.0~", {key::right, key::right, ins, ins, '5', enter}, "6.50", enter, 0},
      {"~~~~", {' ', '(', 'z', enter}, " (z~", enter, 0},  // the edges of the typed set
      {"6.0~", {'9', key::escape}, "96.0", key::escape, 0},  // Esc keeps the changes
      {"6.0~", {key::up}, "6.0~", key::up, 0},
      {"6.0~", {key::down}, "6.0~", key::down, 0},
      // Outside the typed set, and keys that do nothing: then 'x' shows p and the mode unchanged.
      {"6.0~", {'!', '\'', '&', '{', '~', 127, 128, 0xA0, 0xE0, 255, 176, key::tab, key::f1,
                key::page_up, 0, 'x', enter}, "x6.0", enter, 0},
      {"6.0~", {ins, '!', 0xA0, key::f10, 'x', enter}, "x.0~", enter, 0},
  };
  for (const auto& c : cases) {
    std::string text = value_text(c.before);
    EXPECT_EQ(edit(text, c.keys), c.result) << c.before << " -> " << c.after;
    EXPECT_EQ(text, value_text(c.after)) << c.before << " -> " << c.after;
    EXPECT_EQ(platform::screen().bells_rung, c.bells) << c.before << " -> " << c.after;
  }
}

TEST(EditField, LeavesTheTextShownTheMarkBlankAndTheEditColourCurrent) {
  std::string text = value_text("20~~");
  probe::start_screen({'5', key::enter});
  platform::set_text_colour(3);
  widgets::edit_field(text, row, column, 4, style);
  EXPECT_EQ(cells(row, column, 4), value_text("520~"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cell(row, column + i).colour, field_colour);
  EXPECT_EQ(cells(mark_row, mark_column, 3), "   ");
  EXPECT_EQ(cell(mark_row, mark_column).colour, mark_colour);
  EXPECT_EQ(platform::get_text_colour(), edit_colour);
  EXPECT_FALSE(platform::screen().cursor_visible);
  EXPECT_EQ(platform::screen().cursor_shape, 7);
}

TEST(EditField, EveryCallStartsInInsertModeAtTheFirstPlace) {
  std::string text = value_text("20~~");
  edit(text, {key::insert, key::end, key::enter});
  edit(text, {'5', key::enter});
  EXPECT_EQ(text, value_text("520~"));
}

}  // namespace
