// The text pager: one page drawn whole on a cleared screen at each turn;
// turning past the first or the last page does nothing.
#include "widgets/text_pager.h"

#include <string_view>

#include "platform/screen.h"
#include "widgets/text_boxes.h"

namespace widgets {
namespace {

// put_text_at does not cut, so each row passes through here first. The result is a view into the
// caller's string and copies nothing.
std::string_view row_text(std::string_view text) {
  return text.substr(0, static_cast<size_t>(platform::text_columns));
}

void draw_page(const TextPages& pages, int16_t page, int16_t count) {
  // Clearing first matters for a short page: the rows it leaves unwritten would otherwise still
  // show the page before.
  platform::clear_screen();
  put_text_at(pager_title_row, 1, row_text(pages.title), pages.title_colour);
  const std::string number = std::to_string(page + 1) + "/" + std::to_string(count);
  // Placed so that its last character falls in the last column; "2/5" starts at text_columns - 2.
  // It is written after the title, so it wins where a long title reaches it.
  put_text_at(pager_title_row, static_cast<int16_t>(platform::text_columns + 1 - number.size()),
              number, pages.title_colour);
  // page counts from 0 and a page holds 24 - 2 + 1 = 23 lines, so page 1 starts at lines[23].
  const size_t first = static_cast<size_t>(page) * pager_page_lines;
  for (int16_t row = 0; row < pager_page_lines && first + row < pages.lines.size(); ++row)
    put_text_at(static_cast<int16_t>(pager_first_row + row), 1, row_text(pages.lines[first + row]),
                pages.text_colour);
  put_text_at(pager_hint_row, 1, row_text(pages.hint), pages.hint_colour);
}

// The page a key turns to; `page` itself when it turns nowhere.
int16_t page_reached(platform::KeyCode key, int16_t page, int16_t count) {
  switch (key) {
    case platform::key::page_down:
    case platform::key::down:
      return page + 1 < count ? static_cast<int16_t>(page + 1) : page;
    case platform::key::page_up:
    case platform::key::up:
      return page > 0 ? static_cast<int16_t>(page - 1) : page;
    case platform::key::home:
      return 0;
    case platform::key::end:
      // Cannot go below 0, since page_count gives at least 1.
      return static_cast<int16_t>(count - 1);
    default:
      return page;
  }
}

}  // namespace

int16_t page_count(const TextPages& pages) {
  // Rounded up: 23 lines give 1 page, 24 give (24 + 22) / 23 = 2.
  const size_t count = (pages.lines.size() + pager_page_lines - 1) / pager_page_lines;
  return static_cast<int16_t>(count < 1 ? 1 : count > INT16_MAX ? INT16_MAX : count);
}

platform::KeyCode page_text(const TextPages& pages) {
  const int16_t count = page_count(pages);
  int16_t page = 0;
  draw_page(pages, page, count);
  for (;;) {
    const platform::KeyCode key = platform::read_key();
    if (key == platform::key::escape || key == platform::key::enter) return key;
    const int16_t reached = page_reached(key, page, count);
    // An unknown key and a turn past either end both come back as the same page, so neither causes
    // a redraw.
    if (reached == page) continue;
    page = reached;
    draw_page(pages, page, count);
  }
}

}  // namespace widgets
