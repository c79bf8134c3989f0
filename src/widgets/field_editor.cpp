// The field line editor: one fixed-width value text edited in place, with
// insert and overwrite modes. The caller's text is changed as the user types.
#include "widgets/field_editor.h"

#include <algorithm>

#include "platform/screen.h"
#include "widgets/number_text.h"
#include "widgets/shift_text.h"
#include "widgets/text_boxes.h"

namespace widgets {

namespace {

constexpr int16_t block_cursor_shape = 7;
constexpr char insert_mark[] = "ins";
constexpr char no_mark[] = "   ";

struct FieldEdit {
  std::string& text;
  int16_t width;
  int16_t cursor = 1;  // 1 .. width
  bool insert = true;
};

// Blank, and "(" .. "z": digits, Latin letters and the signs among them.
bool is_typed(platform::KeyCode key) { return key == 32 || (key >= 40 && key <= 122); }

void type_character(FieldEdit& edit, platform::KeyCode key) {
  if (edit.insert) shift_text(edit.text, edit.width, static_cast<int16_t>(edit.cursor + 1), -1);
  edit.text[static_cast<size_t>(edit.cursor - 1)] = static_cast<char>(key);
  if (edit.cursor < edit.width) ++edit.cursor;
}

// Home or End pressed where the cursor already is: the cursor blinks off,
// visits column 1 of the row and the bell rings.
void refuse_jump(int16_t row) {
  platform::show_text_cursor(false);
  platform::set_text_position(row, 1);
  platform::ring_bell();
}

enum class Next { redraw, place_cursor, read_key, finish };

// One key that is not typed into the text: what it changes, and which step follows.
Next act_on_key(FieldEdit& edit, platform::KeyCode key, int16_t row, const FieldStyle& style) {
  const auto last = static_cast<int16_t>(edit.width - 1);
  switch (key) {
    case platform::key::backspace:
      if (edit.cursor == 1) break;
      --edit.cursor;
      shift_text(edit.text, edit.cursor, last, 1);
      return Next::redraw;
    case platform::key::del:
      if (edit.insert) shift_text(edit.text, edit.cursor, last, 1);
      else edit.text[static_cast<size_t>(edit.cursor - 1)] = ' ';
      return Next::redraw;
    case platform::key::insert:
      edit.insert = !edit.insert;
      put_text_at(style.mark_row, style.mark_column, edit.insert ? insert_mark : no_mark,
                  style.mark_colour);
      return Next::place_cursor;
    case platform::key::left:
      if (edit.cursor == 1) break;
      --edit.cursor;
      return Next::place_cursor;
    case platform::key::right:
      if (edit.cursor == edit.width) break;
      ++edit.cursor;
      return Next::place_cursor;
    case platform::key::home:
      if (edit.cursor == 1) refuse_jump(row);
      edit.cursor = 1;
      return Next::place_cursor;
    case platform::key::end:
      if (edit.cursor == edit.width) refuse_jump(row);
      edit.cursor = edit.width;
      return Next::place_cursor;
    case platform::key::enter:
    case platform::key::escape:
    case platform::key::up:
    case platform::key::down:
      return Next::finish;
    default:
      return Next::read_key;
  }
  platform::ring_bell();  // a move or deletion refused at the edge
  return Next::read_key;
}

}  // namespace

platform::KeyCode edit_field(std::string& text, int16_t row, int16_t column, int16_t width,
                             const FieldStyle& style) {
  return edit_field_or_key(text, row, column, width, style, {});
}

platform::KeyCode edit_field_or_key(std::string& text, int16_t row, int16_t column, int16_t width,
                                    const FieldStyle& style,
                                    std::span<const platform::KeyCode> end_keys) {
  // Callers pass the text's own length; a shorter text is padded so every
  // position the cursor reaches exists.
  if (width < 1) width = 1;
  if (text.size() < static_cast<size_t>(width)) text.resize(static_cast<size_t>(width), fill_mark);
  FieldEdit edit{text, width};

  put_text_at(style.mark_row, style.mark_column, insert_mark, style.mark_colour);
  platform::set_text_colour(style.edit_colour);
  platform::set_text_cursor_shape(block_cursor_shape);

  Next next = Next::redraw;
  platform::KeyCode key = 0;
  for (;;) {
    if (next == Next::redraw) put_text_at(row, column, text, style.text_colour);
    if (next != Next::read_key) {
      platform::set_text_position(row, static_cast<int16_t>(column + edit.cursor - 1));
      platform::show_text_cursor(true);
    }
    key = platform::read_key();
    if (is_typed(key)) {
      type_character(edit, key);
      next = Next::redraw;
      continue;
    }
    if (std::find(end_keys.begin(), end_keys.end(), key) != end_keys.end()) break;
    next = act_on_key(edit, key, row, style);
    if (next == Next::finish) break;
  }
  put_text_at(style.mark_row, style.mark_column, no_mark, style.mark_colour);
  return key;
}

}  // namespace widgets
