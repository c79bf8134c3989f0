// Lines of text shown page by page over the whole text screen: a title row,
// the page, a hint row. PgDn or Down turns to the next page, PgUp or Up to
// the one before, Home and End to the first and the last; Esc or Enter end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace widgets {

// The page's rows: the title on the first row, the hint on the last.
constexpr int16_t pager_title_row = 1;
constexpr int16_t pager_first_row = 2;
constexpr int16_t pager_last_row = 24;
constexpr int16_t pager_hint_row = 25;
constexpr int16_t pager_page_lines = pager_last_row - pager_first_row + 1;

struct TextPages {
  std::string title;               // code page 866; "page/pages" stands at the row's right end
  std::vector<std::string> lines;  // code page 866, one row each, cut at the screen's width
  std::string hint;                // code page 866, the keys in words
  int16_t title_colour = 15;
  int16_t text_colour = 7;
  int16_t hint_colour = 7;
};

// At least 1: an empty text still has its one page.
int16_t page_count(const TextPages& pages);

// Clears the screen and shows the pages from the first, until Esc or Enter,
// which it returns; other keys are ignored. The last page shown stays on
// the screen: the caller puts back what was there.
platform::KeyCode page_text(const TextPages& pages);

}  // namespace widgets
