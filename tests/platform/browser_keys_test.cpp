// A page's keydown events as KeyCodes: the window's control and extended
// keys by keyCode (whatever the event's key says, as a keypad key without
// Num Lock does), typed characters in code page 866, and what stays the
// browser's own.
#include <gtest/gtest.h>

#include <optional>

#include "platform/browser_keys.h"

namespace {

using platform::DomKeyEvent;

struct Case {
  DomKeyEvent event;
  std::optional<platform::KeyCode> code;
};

TEST(BrowserKeys, EventsGiveTheWindowsKeyCodes) {
  const Case cases[] = {
      {{13, "Enter"}, 13},      {{27, "Escape"}, 27},     {{8, "Backspace"}, 8},
      {{9, "Tab"}, 9},          {{38, "ArrowUp"}, -72},   {{40, "ArrowDown"}, -80},
      {{37, "ArrowLeft"}, -75}, {{39, "ArrowRight"}, -77}, {{36, "Home"}, -71},
      {{35, "End"}, -79},       {{45, "Insert"}, -82},    {{46, "Delete"}, -83},
      {{33, "PageUp"}, -73},    {{34, "PageDown"}, -81},  {{112, "F1"}, -59},
      {{116, "F5"}, -63},       {{121, "F10"}, -68},
      // Ctrl with a control key is still the key, as in the window.
      {{37, "ArrowLeft", true}, -75},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::key_from_dom(c.event), c.code) << c.event.key;
}

TEST(BrowserKeys, CharactersAreTypedInCodePage866) {
  const Case cases[] = {
      {{56, "8"}, '8'},  {{190, "."}, '.'},  {{189, "-"}, '-'},  {{32, " "}, 32},
      {{65, "A"}, 'A'},  {{104, "8"}, '8'},  // the keypad's 8 with Num Lock on
      {{78, "т"}, 0xE2}, {{186, "Ж"}, 0x86}, {{192, "ё"}, 0xF1},
      // AltGr arrives as Ctrl and Alt and types its character.
      {{81, "@", true, true}, '@'},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::key_from_dom(c.event), c.code) << c.event.key;
}

TEST(BrowserKeys, ShortcutsAndOtherKeysStayTheBrowsers) {
  const DomKeyEvent events[] = {
      {82, "r", true},           {67, "c", false, false, true},  // Ctrl+R, the system key + C
      {122, "F11"},              {123, "F12"},
      {16, "Shift"},             {17, "Control"},  {12, "Clear"},  // lone modifiers, keypad 5
      {229, "Unidentified"},     {0, "Dead"},      {69, "€"},      // no code page 866 code
      {0, ""},
  };
  for (const DomKeyEvent& event : events) {
    EXPECT_EQ(platform::key_from_dom(event), std::nullopt) << event.key;
  }
}

}  // namespace
