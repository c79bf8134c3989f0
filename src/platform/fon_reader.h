// Decoding Windows raster font files (.FON: an MZ/NE executable whose FONT
// resources are FNT version 2 or 3 raster fonts) from bytes in memory. Every
// offset and length is checked against the bytes; bad bytes are refused.
// Glyph bits stay packed in the file's bytes, which the fonts of a file
// share, and are read when drawn: the fonts are read again at every
// registration, and only a few dozen glyphs of them are ever drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One character of a raster font: its advance width and where its bits lie.
struct FontGlyph {
  int16_t width = 0;
  uint32_t bits = 0;  // its first column strip, from the start of its font's resource
};

// One raster font as the FNT header describes it, with its glyph table.
struct RasterFont {
  std::string typeface;
  uint16_t version = 0;  // 0x200 or 0x300
  int16_t points = 0;
  int16_t pixel_height = 0;
  int16_t average_width = 0;
  int16_t max_width = 0;
  int16_t ascent = 0;
  int16_t weight = 0;
  bool italic = false;
  uint8_t char_set = 0;
  uint8_t first_char = 0;
  uint8_t last_char = 0;
  uint8_t default_char = 0;  // absolute code, drawn for codes outside the range
  std::vector<FontGlyph> glyphs;  // first_char .. last_char
  std::shared_ptr<const std::string> file;  // the bytes of its file, checked to hold every glyph
  size_t resource = 0;                      // where its FNT resource starts in them
};

// Largest file the reader accepts; real font files are far smaller.
constexpr size_t max_font_file_bytes = 16 * 1024 * 1024;

// Decodes every raster FONT resource of a .FON file into fonts (appended
// only when the whole file is sound), which share the file's bytes. false
// with a message naming the place when the file is no font file or any of
// its fonts is damaged; vector fonts are passed over.
bool decode_fon(std::shared_ptr<const std::string> file, std::vector<RasterFont>& fonts,
                std::string& error);
// The same for bytes held elsewhere: the fonts keep a copy of them.
bool decode_fon(std::span<const uint8_t> bytes, std::vector<RasterFont>& fonts,
                std::string& error);

// The glyph drawn for a code: the default character outside the range.
const FontGlyph* glyph_for_code(const RasterFont& font, uint8_t code);

// Whether pixel (x, y) of a glyph of the font is lit, y counted down from
// the top; false outside its width x pixel_height.
bool glyph_ink(const RasterFont& font, const FontGlyph& glyph, int x, int y);

}  // namespace platform
