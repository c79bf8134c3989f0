// Writing Windows raster font files for make_fon_fonts: 1-bit glyphs into
// FNT resources (version 2, or 3 when a font outgrows 64 KB) and those into
// one .FON file: an MZ stub, an NE header, a FONTDIR and the FONT resources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fon_writer {

struct Glyph {
  int width = 0;
  std::vector<uint8_t> ink;  // width x height, row by row, 1 where lit
};

// One rasterised font: its cell, metrics and glyphs.
struct RasterFace {
  int height = 0, ascent = 0, em_pixels = 0;
  int average_width = 0, max_width = 0;
  int weight = 400;
  uint8_t char_set = 0;
  uint8_t first_char = 32, last_char = 255, default_char = '?', break_char = ' ';
  std::vector<Glyph> glyphs;  // first_char .. last_char, then the absolute space
};

struct FontFileInfo {
  std::string typeface;
  std::string copyright;    // at most 60 characters are kept
  std::string module;       // the NE module name
  std::string description;  // "FONTRES 100,96,96 : <typeface> <sizes>"
};

// One FNT resource: header, glyph table, bitmaps, then the typeface name.
std::vector<uint8_t> encode_fnt(const RasterFace& face, const FontFileInfo& info);

// The .FON file holding these FNT resources, numbered from 1.
std::vector<uint8_t> encode_fon(const std::vector<std::vector<uint8_t>>& fonts,
                                const FontFileInfo& info);

}  // namespace fon_writer
