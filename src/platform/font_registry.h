// The registered raster fonts and the steps behind register_fonts,
// select_font and put_font_text (fonts.h), open to the font listing and
// the tests: file patterns, the option text and the choice of a font.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fon_reader.h"

namespace platform {

struct RegisteredFont {
  std::string path;       // the file it came from, as found
  std::string file_name;  // its name part
  RasterFont font;
};

// What an option text like "t'tms rmn'h8w6b" asks for.
struct FontRequest {
  std::string typeface;  // empty: any
  int16_t height = 0;    // 0: any
  int16_t width = 0;     // 0: any
  bool best_fit = false;
};

// True when name matches the pattern's "*" and "?" ignoring letter case.
bool file_name_matches(std::string_view pattern, std::string_view name);

// Reads the fonts of every file matching the pattern, in name order.
// Files that are no sound font file add one line to problems and no font.
// A file whose bytes are still those the known fonts of its path were
// decoded from gives those fonts again, without decoding it anew.
void read_font_files(std::string_view pattern, std::vector<RegisteredFont>& fonts,
                     std::vector<std::string>& problems,
                     const std::vector<RegisteredFont>& known = {});

// register_fonts (fonts.h), each file passed over added to problems.
int16_t register_fonts(std::string_view pattern, std::vector<std::string>& problems);

// Parses the option text; false when it holds anything else.
bool parse_font_options(std::string_view options, FontRequest& request);

// Index of the font the request selects, or -1. Exact: the first font of
// that typeface, height and width. Best fit: the named typeface if any font
// has it, then nearest in height (the smaller on a tie), then in width.
int choose_font(const std::vector<RegisteredFont>& fonts, const FontRequest& request);

// The fonts registered so far (tests, the listing).
const std::vector<RegisteredFont>& registered_fonts();
// Forgets every registered font and the current one (tests).
void reset_fonts();

}  // namespace platform
