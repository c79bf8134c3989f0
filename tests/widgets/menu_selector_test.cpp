// The menu selector driven by key scripts: the item returned and which items
// are left highlighted, framed in the plain colours, or never framed.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/cp866.h"
#include "platform/session.h"
#include "platform/session_state.h"
#include "support/cell_text.h"
#include "support/screen_probe.h"
#include "widgets/menu_selector.h"

namespace {

namespace key = platform::key;
using platform::KeyCode;
using probe::cell;
using probe::pixel;

// Drives the menu selector with scripted keys and checks the item returned and the picture left
// behind. main_menu supplies a four-item menu, run_menu plays keys on a fresh screen, and
// item_states sums up the result as one letter per item. The end-key tests call
// select_menu_item_or_key directly, since it returns both a key and an item.
constexpr int16_t text_colour = 1, frame_colour = 7, highlight_text = 14, highlight_frame = 12;
// The four colours differ from each other and from 0, so a single pixel or cell tells which
// drawing it came from.
constexpr widgets::MenuColours colours{.text = text_colour,
                                       .frame = frame_colour,
                                       .highlight_text = highlight_text,
                                       .highlight_frame = highlight_frame};

// Four items on one row, each text ending its visible part with "#". The padding to 30 matters:
// item 1 starts at column 8, so drawn in full it would reach column 37 and cover item 2 at column
// 26.
widgets::MenuSpec main_menu() {
  widgets::MenuSpec spec;
  const char* const texts[] = {" Cмена балки #", " Параметры задачи #", " Просмотр эпюр #",
                               " Выход #"};
  const int16_t columns[] = {8, 26, 49, 69};
  spec.item_count = 4;
  for (int i = 0; i < 4; ++i) {
    spec.rows[i] = 2;
    spec.columns[i] = columns[i];
    spec.item_texts[i] = platform::cp866(texts[i]);
    spec.item_texts[i].resize(30, ' ');
  }
  return spec;
}

// Per item: 'H' highlighted, 'P' plain with a frame drawn over in frame_colour,
// 'N' plain and never framed.
std::string item_states(const widgets::MenuSpec& spec) {
  std::string states;
  for (int i = 0; i < spec.item_count; ++i) {
    const int row = spec.rows[i], column = spec.columns[i];
    // A point on the left side of the frame, about halfway down: for column 8, row 2 it is (51,
    // 21). It reads 0 if no frame was drawn since the screen was started.
    const int frame = pixel(8 * column - 13, 14 * row - 7);
    const int text = cell(row, column).colour;
    if (frame == highlight_frame && text == highlight_text) states += 'H';
    else if (frame == frame_colour && text == text_colour) states += 'P';
    else if (frame == 0 && text == text_colour) states += 'N';
    else states += '?';
  }
  return states;
}

// Each call starts a new session, so the states seen afterwards come from this run alone.
int16_t run_menu(const widgets::MenuSpec& spec, int16_t initial, const std::vector<KeyCode>& keys) {
  probe::start_screen(keys);
  return widgets::select_menu_item(initial, spec, colours);
}

// Moving off an item leaves it framed in the plain colours, and untouched items stay unframed.
// From item 2, down, down, up visits 3, 4 and 3 again; Enter then redraws 3 plain, which gives
// NPPP and returns 3. Moves wrap at both ends, and Escape returns 0 with the highlight left on.
TEST(SelectMenuItem, KeySequencesOnTheMainMenu) {
  const struct {
    int16_t initial;
    std::vector<KeyCode> keys;
    int16_t result;
    const char* states;
  } cases[] = {
      {3, {key::escape}, 0, "NNHN"},  // the first screen: no frames but the highlight
      {1, {key::up, key::escape}, 0, "PNNH"},
      {1, {key::left, key::enter}, 4, "PNNP"},
      {4, {key::down, key::enter}, 1, "PNNP"},
      {4, {key::right, key::escape}, 0, "HNNP"},
      {3, {key::home, key::escape}, 0, "HNPN"},
      {2, {key::end, key::enter}, 4, "NPNP"},
      {1, {key::home, key::escape}, 0, "HNNN"},  // already there: nothing redrawn, no return
      {4, {key::end, key::escape}, 0, "NNNH"},
      {2, {key::enter}, 2, "NPNN"},              // the chosen item is redrawn plain
      {2, {key::down, key::down, key::up, key::enter}, 3, "NPPP"},
      {1, {'a', '5', ' ', key::tab, key::backspace, key::insert, key::del, key::f1,
           key::page_up, 0xA0, key::escape}, 0, "HNNN"},
  };
  for (const auto& c : cases) {
    const widgets::MenuSpec spec = main_menu();
    EXPECT_EQ(run_menu(spec, c.initial, c.keys), c.result) << c.states;
    EXPECT_EQ(item_states(spec), c.states) << "initial " << c.initial << ", " << c.keys.size()
                                           << " keys";
  }
}

TEST(SelectMenuItem, DrawsTheVisiblePartsAndPutsTheColoursBack) {
  const widgets::MenuSpec spec = main_menu();
  probe::start_screen({key::escape});
  // Colours 5 and 6 are not used by the menu, so a colour it failed to put back would show.
  platform::set_text_colour(5);
  platform::set_draw_colour(6);
  widgets::select_menu_item(1, spec, colours);
  for (int i = 0; i < 4; ++i) {
    const std::string visible = spec.item_texts[i].substr(0, spec.item_texts[i].find('#'));
    // One cell more than the visible text is read, to see that the "#" itself appears as a blank.
    EXPECT_EQ(probe::cells(2, spec.columns[i], static_cast<int>(visible.size()) + 1),
              visible + ' ');
  }
  EXPECT_EQ(platform::get_text_colour(), 5);
  EXPECT_EQ(platform::get_draw_colour(), 6);
}

TEST(SelectMenuItem, OneItemMenuOnlyConfirmsOrLeaves) {
  widgets::MenuSpec spec;
  spec.item_count = 1;
  spec.rows[0] = 16;
  spec.columns[0] = 19;
  spec.item_texts[0] = platform::cp866("Тип 1#");
  // With one item every move has nowhere else to go, so all six keys must leave item 1 highlighted
  // for the last key.
  const std::vector<KeyCode> steps = {key::up, key::down, key::left, key::right, key::home,
                                      key::end};
  std::vector<KeyCode> then_escape = steps, then_enter = steps;
  then_escape.push_back(key::escape);
  then_enter.push_back(key::enter);
  EXPECT_EQ(run_menu(spec, 1, then_escape), 0);
  EXPECT_EQ(item_states(spec), "H");
  EXPECT_EQ(run_menu(spec, 1, then_enter), 1);
  EXPECT_EQ(item_states(spec), "P");
}

// Two items close enough for their frames to share pixels: whichever item is
// drawn last owns the shared corner (38, 6).
TEST(SelectMenuItem, TheItemLeftIsRedrawnBeforeTheItemReached) {
  widgets::MenuSpec spec;
  spec.item_count = 2;
  spec.rows[0] = spec.rows[1] = 2;
  spec.columns[0] = 2;
  // Item 1's frame spans x 3 to 38 and item 2's starts at x 27, both with their top edge at y 6,
  // so they overlap from 27 to 38.
  spec.columns[1] = 5;
  spec.item_texts[0] = spec.item_texts[1] = "abc#";
  EXPECT_EQ(run_menu(spec, 1, {key::right, key::escape}), 0);
  // If the item reached were drawn first, the plain frame of item 1 would cover this corner and it
  // would read frame_colour.
  EXPECT_EQ(pixel(38, 6), highlight_frame);
  EXPECT_EQ(run_menu(spec, 2, {key::left, key::escape}), 0);
  EXPECT_EQ(pixel(38, 6), highlight_frame);
  EXPECT_EQ(pixel(27, 6), highlight_frame);
}

// The caller's end keys end the menu at once, on the item highlighted then,
// and leave the screen as the key found it; the other keys act as always.
TEST(SelectMenuItemOrKey, EndKeysReturnAtOnceWithTheHighlightedItem) {
  const KeyCode end_keys[] = {key::f1, key::f2};
  const struct {
    int16_t initial;
    std::vector<KeyCode> keys;
    KeyCode ended_by;
    int16_t item;
    const char* states;
  } cases[] = {
      {2, {key::f2}, key::f2, 2, "NHNN"},
      {2, {key::right, key::right, key::f1}, key::f1, 4, "NPPH"},
      {1, {'a', -61, key::f10, key::left, key::escape}, key::escape, 4, "PNNH"},
      {3, {key::enter}, key::enter, 3, "NNPN"},
  };
  for (const auto& c : cases) {
    const widgets::MenuSpec spec = main_menu();
    probe::start_screen(c.keys);
    const widgets::MenuEnd end = widgets::select_menu_item_or_key(
        c.initial, spec, colours, end_keys);
    EXPECT_EQ(end.key, c.ended_by) << c.states;
    // Escape also reports the highlighted item here, 4 in the third case, where select_menu_item
    // would return 0; callers must look at the key to tell leaving from choosing.
    EXPECT_EQ(end.item, c.item) << c.states;
    // An end key leaves the highlight on (NHNN), while Enter redraws the item plain (NNPN).
    EXPECT_EQ(item_states(spec), c.states);
  }
}

TEST(SelectMenuItemOrKey, OpenedAgainOnTheItemItEndedOnTheMenuDrawsTheSamePicture) {
  const widgets::MenuSpec spec = main_menu();
  const KeyCode end_keys[] = {key::f2};
  probe::start_screen({key::down, key::escape});
  widgets::select_menu_item(1, spec, colours);
  const platform::ScreenSnapshot before = platform::save_screen();
  // The first run used up its script, so the key is queued into the same session; a new session
  // would lose the picture being compared.
  platform::queue_keys({key::f2});
  const widgets::MenuEnd end = widgets::select_menu_item_or_key(
      2, spec, colours, end_keys);
  EXPECT_EQ(end.item, 2);
  // Compares the colour index of every pixel, including item 1's plain frame left by the first
  // run; the text cells are not compared.
  EXPECT_EQ(0, std::memcmp(before.kept->pixels, platform::screen().pixels,
                           sizeof platform::screen().pixels))
      << "opened again on the item it ended on, the menu draws the same picture";
}

TEST(DrawMenuItem, FramesTheVisibleTextWithItsMargins) {
  probe::start_screen();
  widgets::draw_menu_item(16, 19, "Tip 1#", 5, 4, 9);
  // One outline from (8 * 19 - 13, 14 * 16 - 22) to (8 * 24 - 2, 14 * 16 + 9).
  EXPECT_EQ(pixel(139, 202), 9);
  EXPECT_EQ(pixel(190, 233), 9);
  // Two pixels in from the corner on both axes, where a second, inner outline would show.
  EXPECT_EQ(pixel(141, 204), 0);  // a single outline
  EXPECT_EQ(probe::cells(16, 19, 6), "Tip 1 ");
  EXPECT_EQ(cell(16, 19).colour, 4);
}

// The highlight's words are told for readers that cannot see colours: the
// opening item at once, then every item the keys reach.
TEST(SelectMenuItem, TellsTheWordsOfTheHighlightedItem) {
  const widgets::MenuSpec spec = main_menu();
  // The told words stop before "#" but keep their surrounding blanks, and they remain readable
  // after the menu has ended.
  EXPECT_EQ(run_menu(spec, 2, {key::right, key::enter}), 3);
  EXPECT_EQ(platform::session_state().focus, " Просмотр эпюр ");
  // Escape is the only key, so the words can only come from opening the menu on item 4.
  run_menu(spec, 4, {key::escape});
  EXPECT_EQ(platform::session_state().focus, " Выход ");
}

}  // namespace
