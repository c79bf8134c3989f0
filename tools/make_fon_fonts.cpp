// Build-time tool: rasterises a TrueType serif with FreeType into 1-bit
// raster fonts, one per pixel height, and writes them as one Windows .FON
// file (fon_writer.h). Characters 32..255 are code page 866, the code page
// the program's screen works in.
//
//   make_fon_fonts FONT.ttf OUT.FON TYPEFACE HEIGHT...
//
// Sections: code page 866; rasterising; main.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fon_writer.h"

namespace {

using fon_writer::Glyph;
using fon_writer::RasterFace;

constexpr int first_char = 32;
constexpr int last_char = 255;
constexpr int max_height = 255;
constexpr uint8_t oem_char_set = 255;
constexpr int regular_weight = 400, bold_weight = 700;

// ---- code page 866 -------------------------------------------------------

// The Unicode character each code shows, from the C library's converter.
bool cp866_table(std::vector<char32_t>& unicode) {
  // Naming the byte order keeps a byte order mark out of the output and fixes the order in which
  // the bytes are joined below.
  iconv_t converter = iconv_open("UTF-32LE", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  unicode.assign(256, 0);
  for (int code = first_char; code <= last_char; ++code) {
    char in = static_cast<char>(code);
    char out[4] = {};
    char* in_place = &in;
    char* out_place = out;
    size_t in_left = 1, out_left = sizeof(out);
    // A code that does not convert keeps its 0, which rasterise draws as the font's glyph 0.
    if (iconv(converter, &in_place, &in_left, &out_place, &out_left) == size_t(-1)) continue;
    // Code 0x80 arrives as the bytes 10 04 00 00 and gives U+0410. The fourth byte is 0 for every
    // Unicode character.
    unicode[code] = static_cast<char32_t>(static_cast<uint8_t>(out[0]) |
                                          static_cast<uint8_t>(out[1]) << 8 |
                                          static_cast<uint8_t>(out[2]) << 16);
  }
  iconv_close(converter);
  return true;
}

// ---- rasterising ---------------------------------------------------------

// Copies FreeType's 1-bit bitmap into a cell of the font's height, the
// baseline at ascent, nothing before the cell's left edge.
Glyph cell_glyph(FT_GlyphSlot slot, int height, int ascent) {
  const FT_Bitmap& bitmap = slot->bitmap;
  // Ink that would start left of the cell is moved right, not cut: a bitmap_left of -1 becomes 0.
  const int left = std::max(0, static_cast<int>(slot->bitmap_left));
  // The advance is in 1/64 pixel, and adding 32 rounds it to the nearest pixel: 600 gives 632 >> 6
  // = 9.
  const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  Glyph glyph;
  // The cell grows when the ink reaches past the advance; otherwise the index below would run into
  // the next row.
  glyph.width = std::max(advance, left + static_cast<int>(bitmap.width));
  glyph.ink.assign(size_t(glyph.width) * height, 0);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // bitmap_top counts up from the baseline: with ascent 12 and top 9 the first bitmap row lands
    // in cell row 3. Rows outside the cell are dropped.
    const int y = ascent - slot->bitmap_top + static_cast<int>(row);
    if (y < 0 || y >= height) continue;
    // The pitch is signed and includes row padding, so the product is formed in a signed type.
    const uint8_t* bits = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      // The leftmost pixel is the high bit: column 10 is mask 0x20 of byte 1.
      if (bits[column / 8] & (0x80 >> (column % 8))) {
        glyph.ink[size_t(y) * glyph.width + left + column] = 1;
      }
    }
  }
  return glyph;
}

// Sizes the face so that its ascent and descent fill a cell of this height.
bool rasterise(FT_Face face, int height, const std::vector<char32_t>& unicode,
               RasterFace& raster) {
  // The descender is normally negative, so subtracting it adds the depth below the baseline.
  const double span = double(face->ascender) - double(face->descender);
  // With 1000 units per em, ascender 900 and descender -300, height 24 gives an em of 20 pixels
  // and an ascent of 18.
  const double em = height * face->units_per_EM / span;
  // Sizes are in 1/64 point; at 72 dpi a point is one pixel.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(em * 64 + 0.5), 72, 72)) return false;
  raster.height = height;
  raster.em_pixels = static_cast<int>(em + 0.5);
  raster.ascent = static_cast<int>(height * face->ascender / span + 0.5);
  raster.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? bold_weight : regular_weight;
  raster.char_set = oem_char_set;
  raster.glyphs.clear();
  // The extra pass adds a space after the last character, making 225 glyphs; the test on code
  // keeps it from reading past the table.
  for (int code = first_char; code <= last_char + 1; ++code) {
    const char32_t c = code <= last_char ? unicode[code] : U' ';
    const FT_UInt index = c ? FT_Get_Char_Index(face, c) : 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
    // The next FT_Load_Glyph overwrites the face's slot, so the glyph is copied out at once.
    raster.glyphs.push_back(cell_glyph(face->glyph, height, raster.ascent));
    // The maximum builds on the value already in raster, so each call needs a fresh RasterFace.
    raster.max_width = std::max(raster.max_width, raster.glyphs.back().width);
  }
  int lower_case = 0;
  // Glyphs are indexed from first_char: 'a' is entry 65. Adding 13 rounds the mean, so a sum of
  // 200 gives 8.
  for (int code = 'a'; code <= 'z'; ++code) lower_case += raster.glyphs[code - first_char].width;
  raster.average_width = (lower_case + 13) / 26;
  return true;
}

// ---- main ----------------------------------------------------------------

int fail(const std::string& message) {
  std::fprintf(stderr, "make_fon_fonts: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return fail("usage: make_fon_fonts FONT.ttf OUT.FON TYPEFACE HEIGHT...");
  std::vector<char32_t> unicode;
  if (!cp866_table(unicode)) return fail("the C library cannot convert code page 866");
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) {
    return fail(std::string(argv[1]) + ": cannot be read as a font");
  }
  fon_writer::FontFileInfo info{argv[3], "(c) 2010 Google Corp., 2012 Red Hat, Inc. SIL OFL 1.1",
                                "TMSRMN", ""};
  std::vector<std::vector<uint8_t>> fonts;
  std::string sizes;
  for (int i = 4; i < argc; ++i) {
    // Text that is not a number becomes 0, which the lower limit rejects before rasterise divides
    // up the height.
    const int height = std::atoi(argv[i]);
    RasterFace raster;
    if (height < 6 || height > max_height || !rasterise(face, height, unicode, raster)) {
      return fail(std::string("height ") + argv[i] + ": cannot be rasterised");
    }
    fonts.push_back(fon_writer::encode_fnt(raster, info));
    sizes += (sizes.empty() ? "" : ",") + std::to_string(height);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  // The description lists every height, so it is built after the loop and before encode_fon.
  info.description = "FONTRES 100,96,96 : " + info.typeface + " " + sizes;
  const std::vector<uint8_t> file = fon_writer::encode_fon(fonts, info);
  std::ofstream stream(argv[2], std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  // Flushing brings out errors in buffered data, and a failed open or write still shows here.
  if (!stream.flush()) return fail(std::string(argv[2]) + ": cannot be written");
  return 0;
}
