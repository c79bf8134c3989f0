// The menu selector: a highlight frame and colour moved over fixed items.
// Each move redraws the item left in the plain colours, then the item reached.
#include "widgets/menu_selector.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/session.h"
#include "widgets/text_boxes.h"

namespace widgets {

namespace {

int16_t clamp(int16_t value, int16_t low, int16_t high) {
  return value < low ? low : value > high ? high : value;
}

// The item a key moves the highlight to, or 0 when it stays where it is
// (Home on the first item, End on the last, any step in a one-item menu).
int16_t item_reached(platform::KeyCode key, int16_t current, int16_t count) {
  int16_t target = current;
  switch (key) {
    case platform::key::up:
    case platform::key::left:
      target = current == 1 ? count : static_cast<int16_t>(current - 1);
      break;
    case platform::key::down:
    case platform::key::right:
      target = current == count ? 1 : static_cast<int16_t>(current + 1);
      break;
    case platform::key::home:
      target = 1;
      break;
    case platform::key::end:
      target = count;
      break;
    default:
      break;
  }
  return target == current ? 0 : target;
}

int16_t item_count(const MenuSpec& spec) { return clamp(spec.item_count, 1, max_menu_items); }

// The item's visible length: its text up to the end mark.
int16_t shown(const MenuSpec& spec, int16_t index) {
  return clamp(visible_length(spec.item_texts[index]), 0, INT16_MAX);
}

// The highlight shows only in colours: its words go to readers that cannot see them.
void tell_highlighted(const MenuSpec& spec, int16_t item) {
  const int16_t index = static_cast<int16_t>(item - 1);
  platform::publish_focus(
      std::string_view(spec.item_texts[index]).substr(0, static_cast<size_t>(shown(spec, index))));
}

void draw_item(const MenuSpec& spec, int16_t item, int16_t text_colour, int16_t frame_colour) {
  const auto index = static_cast<int16_t>(item - 1);
  draw_menu_item(spec.rows[index], spec.columns[index], spec.item_texts[index], shown(spec, index),
                 text_colour, frame_colour);
}

void draw_highlighted(const MenuSpec& spec, int16_t item, const MenuColours& colours) {
  draw_item(spec, item, colours.highlight_text, colours.highlight_frame);
}

}  // namespace

std::string menu_item_text(std::string_view visible) {
  std::string text(visible);
  text += end_mark;
  text.resize(std::max(text.size(), menu_item_width), ' ');
  return text;
}

void draw_menu_item(int16_t row, int16_t column, std::string_view text, int16_t visible_length,
                    int16_t text_colour, int16_t frame_colour) {
  draw_cell_frame(static_cast<int16_t>(row - 1), static_cast<int16_t>(column - 1),
                  static_cast<int16_t>(row + 1), static_cast<int16_t>(column + visible_length), 1,
                  frame_colour);
  const size_t shown = visible_length > 0 ? static_cast<size_t>(visible_length) : 0;
  put_text_at(row, column, text.substr(0, shown), text_colour);
}

void draw_menu(int16_t item, const MenuSpec& spec, const MenuColours& colours) {
  const int16_t count = item_count(spec);
  for (int16_t i = 0; i < count; ++i) {
    put_text_at(spec.rows[i], spec.columns[i],
                std::string_view(spec.item_texts[i]).substr(0, static_cast<size_t>(shown(spec, i))),
                colours.text);
  }
  draw_highlighted(spec, clamp(item, 1, count), colours);
}

MenuEnd select_menu_item_or_key(int16_t initial_item, const MenuSpec& spec,
                                const MenuColours& colours,
                                std::span<const platform::KeyCode> end_keys) {
  const int16_t count = item_count(spec);
  draw_menu(initial_item, spec, colours);
  int16_t current = clamp(initial_item, 1, count);
  tell_highlighted(spec, current);
  for (;;) {
    const int16_t previous = current;
    for (;;) {
      const platform::KeyCode key = platform::read_key();
      // Esc and the end keys: the highlight stays on the screen.
      // (std::find: the browser build's C++ library has no std::ranges::find.)
      const bool end_key = std::find(end_keys.begin(), end_keys.end(), key) != end_keys.end();
      if (key == platform::key::escape || end_key) return {key, current};
      if (key == platform::key::enter) break;
      const int16_t reached = item_reached(key, current, count);
      if (reached != 0) {
        current = reached;
        break;
      }
    }
    draw_item(spec, previous, colours.text, colours.frame);
    if (current == previous) return {platform::key::enter, current};
    draw_highlighted(spec, current, colours);
    tell_highlighted(spec, current);
  }
}

int16_t select_menu_item(int16_t initial_item, const MenuSpec& spec, const MenuColours& colours) {
  const MenuEnd end = select_menu_item_or_key(initial_item, spec, colours, {});
  return end.key == platform::key::escape ? 0 : end.item;
}

}  // namespace widgets
