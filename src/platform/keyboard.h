// Keys and the console bell. A KeyCode is a code page 866 character code
// 0..255, or the negated scan code of an extended key.
#pragma once

#include <cstdint>

namespace platform {

using KeyCode = int16_t;

// F1..F10: the negated scan codes 59..68.
constexpr int function_key_count = 10;
constexpr KeyCode function_key(int n) { return static_cast<KeyCode>(-58 - n); }

namespace key {
constexpr KeyCode backspace = 8;
constexpr KeyCode tab = 9;
constexpr KeyCode enter = 13;
constexpr KeyCode escape = 27;
constexpr KeyCode space = 32;
constexpr KeyCode home = -71;
constexpr KeyCode up = -72;
constexpr KeyCode page_up = -73;
constexpr KeyCode left = -75;
constexpr KeyCode right = -77;
constexpr KeyCode end = -79;
constexpr KeyCode down = -80;
constexpr KeyCode page_down = -81;
constexpr KeyCode insert = -82;
constexpr KeyCode del = -83;
constexpr KeyCode f1 = function_key(1);
constexpr KeyCode f2 = function_key(2);
constexpr KeyCode f3 = function_key(3);
constexpr KeyCode f10 = function_key(function_key_count);
}  // namespace key

// Waits (blocking, no CPU) for one key press; no echo.
KeyCode read_key();
// Reads an echoed line at the text position, Backspace to edit, Enter to end;
// rings the bell and reads again until it is a number in -32768..32767.
float read_typed_number();
// A short tone where sound is available; silent otherwise; never fails.
void ring_bell();

}  // namespace platform
