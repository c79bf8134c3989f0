// Code page 866, the character set of every text on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code page 866 code of one Unicode character, if it has one.
std::optional<uint8_t> cp866_from_unicode(char32_t c);
// The Unicode character that code page 866 code shows.
char32_t unicode_from_cp866(uint8_t code);

// UTF-8 text to code page 866; nullopt when a character has no code or the
// UTF-8 is malformed.
std::optional<std::string> cp866_from_utf8(std::string_view utf8);
std::string utf8_from_cp866(std::string_view cp866);
// The codes as the screen's glyphs show them, the low ones as their symbols
// (0x19 is an arrow on the screen, a control character in plain text).
std::string utf8_from_screen_codes(std::string_view codes);

// For the program's own fixed texts, written in UTF-8 in the source.
// Every character must have a code page 866 code (checked by the tests).
std::string cp866(std::string_view utf8);

}  // namespace platform
