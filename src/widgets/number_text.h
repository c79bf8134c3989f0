// Numbers to the short fixed-width value texts the screens show and edit,
// and back. Texts are code page 866; fill marks (176) pad their ends.
#pragma once

#include <cstdint>
#include <string>

namespace widgets {

constexpr char fill_mark = static_cast<char>(176);

// Right-aligned decimal integer in the first width characters (blanks on the
// left, "*" x width when too wide). The beam and load labels use this step alone.
void format_integer_right(std::string& text, int16_t width, int16_t value);
// Right-aligned fixed point with `decimals` digits, rounded half up from the
// exact decimal value of the 32-bit number to at most 7 significant digits.
void format_real_right(std::string& text, int16_t width, float value, int16_t decimals);

// The right-aligned text, then left-aligned: leading blanks dropped, fill marks at the end.
void format_integer(std::string& text, int16_t width, int16_t value);
void format_real(std::string& text, int16_t width, float value, int16_t decimals);

// Read the leading part of a value text (up to the first fill mark). True
// when it read as a number of its kind; otherwise false and `value` unchanged.
bool parse_integer(const std::string& text, int16_t width, int16_t& value);
// Turns the text's first comma into a point, in the caller's text.
bool parse_real(std::string& text, int16_t width, float& value);

}  // namespace widgets
