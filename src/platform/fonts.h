// Raster fonts from Windows .FON files, for the diagrams' title letters and labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The fonts a user puts beside the settings file: the current directory's.
constexpr std::string_view local_font_pattern = "*.FON";
// "<program's share/vergo/fonts>/*.FON", found from the program's own location.
std::string font_fallback_pattern();

// What register_program_fonts found.
struct FontRegistration {
  int16_t count = -1;                 // fonts registered; negative when none
  std::string pattern;                // the pattern they came from, or the last one tried
  std::vector<std::string> problems;  // files passed over, each with its cause
};

// The program's fonts: those of `pattern`, or when it is empty those of
// "*.FON" in the current directory, else of font_fallback_pattern(). Called
// once by the program's start-up and by the font listing.
FontRegistration register_program_fonts(std::string_view pattern = {});

// Registers every font of every file matching the pattern ("*.FON" or
// "/abs/dir/*.FON", the name part matched case-insensitively). Damaged
// files are passed over whole; a file registered before is read again and
// replaces its old fonts. Returns the number registered, negative when none.
// The first font ever registered becomes the current one.
int16_t register_fonts(std::string_view pattern);
// Options like "t'tms rmn'h8w6b": typeface, height, width, best fit (see
// choose_font in font_registry.h). Returns 0 when a font was selected; -1
// for an option text it cannot read, -2 when no font answers; the current
// font then stays.
int16_t select_font(std::string_view options);
// Draws in the draw colour, the text's top-left corner at the current point;
// the current point moves past the text. Codes outside the font draw its
// default character. Returns the width drawn (0 while no font is registered).
int16_t put_font_text(std::string_view text);

}  // namespace platform
