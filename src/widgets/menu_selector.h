// A highlight moved over fixed menu items with the arrow keys, Home and End;
// Enter confirms an item, Esc leaves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace widgets {

constexpr int max_menu_items = 20;

struct MenuSpec {
  int16_t item_count = 0;
  int16_t rows[max_menu_items] = {};
  int16_t columns[max_menu_items] = {};
  std::string item_texts[max_menu_items];  // code page 866; visible part ends at "#"
};

// Returns the item (1..item_count) confirmed with Enter, or 0 after Esc.
// It opens on the picture draw_menu paints.
int16_t select_menu_item(int16_t initial_item, const MenuSpec& spec, int16_t text_colour,
                         int16_t frame_colour, int16_t highlight_text_colour,
                         int16_t highlight_frame_colour);
// The menu as select_menu_item shows it waiting for its first key: every
// item's visible text, then the item (clamped to 1..item_count) highlighted.
void draw_menu(int16_t item, const MenuSpec& spec, int16_t text_colour,
               int16_t highlight_text_colour, int16_t highlight_frame_colour);
// One item: its one-outline frame, then its visible text.
void draw_menu_item(int16_t row, int16_t column, std::string_view text, int16_t visible_length,
                    int16_t text_colour, int16_t frame_colour);

}  // namespace widgets
