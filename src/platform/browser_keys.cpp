// The one translation from a page's key events to KeyCodes. The keys the
// window maps are read from keyCode, as the window reads its key symbols (a
// keypad key with Num Lock off arrives as its arrow or Home); characters
// come from the event's key, so a Cyrillic layout types Cyrillic.
#include "platform/browser_keys.h"

#include "platform/cp866.h"

namespace platform {

namespace {

// DOM keyCode values (the Windows virtual-key codes every browser uses).
constexpr uint32_t dom_f1 = 112, dom_f10 = 121;

std::optional<KeyCode> control_key(uint32_t key_code) {
  if (key_code >= dom_f1 && key_code <= dom_f10) {
    return function_key(static_cast<int>(key_code - dom_f1) + 1);
  }
  switch (key_code) {
    case 13: return key::enter;
    case 27: return key::escape;
    case 8: return key::backspace;
    case 9: return key::tab;
    case 38: return key::up;
    case 40: return key::down;
    case 37: return key::left;
    case 39: return key::right;
    case 36: return key::home;
    case 35: return key::end;
    case 45: return key::insert;
    case 46: return key::del;
    case 33: return key::page_up;
    case 34: return key::page_down;
    default: return std::nullopt;
  }
}

// AltGr arrives as Ctrl and Alt together and types characters; Ctrl or the
// system key alone makes a shortcut, which stays the browser's.
bool is_shortcut(const DomKeyEvent& event) {
  return event.meta || (event.ctrl && !event.alt);
}

}  // namespace

std::optional<KeyCode> key_from_dom(const DomKeyEvent& event) {
  if (const auto control = control_key(event.key_code)) return control;
  if (is_shortcut(event)) return std::nullopt;
  // A key name such as "Shift" or "Dead" is more than one character.
  const auto code = cp866_from_utf8(event.key);
  if (!code || code->size() != 1) return std::nullopt;
  return static_cast<KeyCode>(static_cast<uint8_t>((*code)[0]));
}

}  // namespace platform
