// A highlight moved over fixed menu items with the arrow keys, Home and End;
// Enter confirms an item, Esc leaves.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace widgets {

constexpr int max_menu_items = 20;
constexpr size_t menu_item_width = 30;

// An item's text as MenuSpec holds it: the visible text (code page 866),
// the end mark, then blanks up to menu_item_width.
std::string menu_item_text(std::string_view visible);

struct MenuSpec {
  int16_t item_count = 0;
  int16_t rows[max_menu_items] = {};
  int16_t columns[max_menu_items] = {};
  std::string item_texts[max_menu_items];  // code page 866; visible part ends at "#"
};

// A menu's items plain (text, and the frame a redrawn item gets) and
// highlighted (text and frame).
struct MenuColours {
  int16_t text = 0;
  int16_t frame = 0;
  int16_t highlight_text = 0;
  int16_t highlight_frame = 0;
};

// Returns the item (1..item_count) confirmed with Enter, or 0 after Esc.
// It opens on the picture draw_menu paints.
int16_t select_menu_item(int16_t initial_item, const MenuSpec& spec, const MenuColours& colours);

// What ended a menu: Enter, Esc or one of the caller's end keys, and the
// item highlighted then (1..item_count).
struct MenuEnd {
  platform::KeyCode key = platform::key::escape;
  int16_t item = 1;
};

// select_menu_item that also ends on any of end_keys, at once and with the
// screen as it stands (the highlight kept, as after Esc); Enter still
// redraws the item confirmed in the plain colours. Called by menus that
// offer more than their items (the main menu's help and solution pages).
MenuEnd select_menu_item_or_key(int16_t initial_item, const MenuSpec& spec,
                                const MenuColours& colours,
                                std::span<const platform::KeyCode> end_keys);
// The menu as select_menu_item and select_menu_item_or_key show it waiting
// for its first key: every item's visible text (no frame yet), then the item
// (clamped to 1..item_count) highlighted.
void draw_menu(int16_t item, const MenuSpec& spec, const MenuColours& colours);
// One item: its one-outline frame, then its visible text.
void draw_menu_item(int16_t row, int16_t column, std::string_view text, int16_t visible_length,
                    int16_t text_colour, int16_t frame_colour);

}  // namespace widgets
