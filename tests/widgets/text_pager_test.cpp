// The text pager on the headless screen: which page each key leaves shown,
// the title with its page number, the hint, and the keys that end it.
#include "widgets/text_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cell_text.h"
#include "support/screen_probe.h"

namespace {

namespace key = platform::key;
using platform::KeyCode;
using probe::cell;
using probe::cells;

constexpr int16_t title_colour = 14, text_colour = 15, hint_colour = 11;

// n lines "line 1" ... "line n".
widgets::TextPages numbered(int n) {
  widgets::TextPages pages;
  pages.title = "TITLE";
  pages.hint = "hint";
  pages.title_colour = title_colour;
  pages.text_colour = text_colour;
  pages.hint_colour = hint_colour;
  for (int i = 1; i <= n; ++i) pages.lines.push_back("line " + std::to_string(i));
  return pages;
}

std::string row_text(int row) { return cells(row, 1, 80); }

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(TextPager, PageCountRoundsUpAndIsNeverZero) {
  EXPECT_EQ(widgets::page_count(numbered(0)), 1);
  EXPECT_EQ(widgets::page_count(numbered(widgets::pager_page_lines)), 1);
  EXPECT_EQ(widgets::page_count(numbered(widgets::pager_page_lines + 1)), 2);
  EXPECT_EQ(widgets::page_count(numbered(3 * widgets::pager_page_lines)), 3);
}

// 50 lines: pages of 23, 23 and 4. Each case ends with the key returned.
TEST(TextPager, KeysTurnThePagesAndEscOrEnterEnd) {
  const struct {
    std::vector<KeyCode> keys;
    int first_line;  // shown on the first page row
    const char* number;
  } cases[] = {
      {{key::escape}, 1, "1/3"},
      {{key::page_down, key::enter}, 24, "2/3"},
      {{key::down, key::down, key::down, key::escape}, 47, "3/3"},  // no page after the last
      {{key::end, key::page_up, key::escape}, 24, "2/3"},
      {{key::page_down, key::up, key::up, key::escape}, 1, "1/3"},  // none before the first
      {{key::end, key::home, key::enter}, 1, "1/3"},
      {{key::f1, key::f2, 'a', key::tab, key::right, key::escape}, 1, "1/3"},  // ignored
  };
  for (const auto& c : cases) {
    probe::start_screen(c.keys);
    EXPECT_EQ(widgets::page_text(numbered(50)), c.keys.back());
    EXPECT_EQ(trimmed(row_text(widgets::pager_first_row)), "line " + std::to_string(c.first_line))
        << c.number;
    EXPECT_EQ(trimmed(row_text(1)), "TITLE" + std::string(80 - 5 - 3, ' ') + c.number);
  }
}

TEST(TextPager, DrawsTitleLinesAndHintInTheirColoursOnAClearScreen) {
  probe::start_screen({key::page_down, key::page_down, key::escape});
  platform::set_draw_colour(4);
  platform::draw_rectangle(platform::Shape::filled, 0, 0, 639, 349);
  widgets::TextPages pages = numbered(50);
  pages.lines[46] = std::string(79, 'x') + "yz";  // cut at the screen's width
  widgets::page_text(pages);
  EXPECT_EQ(cell(1, 1).colour, title_colour);
  EXPECT_EQ(cell(1, 80).colour, title_colour);
  EXPECT_EQ(cell(2, 1).colour, text_colour);
  EXPECT_EQ(row_text(2), std::string(79, 'x') + "y");
  EXPECT_EQ(trimmed(row_text(5)), "line 50");
  EXPECT_EQ(trimmed(row_text(6)), "") << "rows after the text are blank";
  EXPECT_EQ(trimmed(row_text(25)), "hint");
  EXPECT_EQ(cell(25, 1).colour, hint_colour);
  EXPECT_EQ(probe::pixel(300, 200), 0) << "the screen was cleared";
  EXPECT_FALSE(platform::screen().cursor_visible);
}

}  // namespace
