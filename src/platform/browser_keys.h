// Inside the platform only: a page's key events as KeyCodes, the browser's
// counterpart of the window's key translation. Plain C++ (the page's key
// handler fills the record), so the native tests check it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

// What the translation reads of a DOM keydown event.
struct DomKeyEvent {
  uint32_t key_code = 0;  // the event's keyCode: the key, whatever the layout
  std::string_view key;   // the event's key: "Enter", "ArrowUp", "7", "ж", ...
  bool ctrl = false, alt = false, meta = false;
};

// Control and extended keys as the window gives them, typed characters in
// code page 866; nothing for the rest (Shift alone, Ctrl+R, F11, a character
// that code page 866 lacks), which the browser keeps for itself.
std::optional<KeyCode> key_from_dom(const DomKeyEvent& event);

}  // namespace platform
