// The text grid's 8 x 14 glyphs for all 256 code page 866 codes, generated
// at build time from the console fonts. Row r's bit 7 is the cell's left pixel.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace platform {

extern const uint8_t text_glyphs[256][cell_height];

}  // namespace platform
