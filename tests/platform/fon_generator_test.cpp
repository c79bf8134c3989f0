// Font files read by FreeType's Windows font driver, a reader independent
// of the program's: every size and every glyph's bits must come out the
// same. For the fonts the build made this shows they are real .FON files,
// not merely ones the program's own reader happens to agree with.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "font_test_files.h"
#include "platform/fon_reader.h"

namespace {

using namespace font_test;

// The glyph FreeType renders for a glyph index (its driver numbers them
// from 1 at the first character), as 0/1 ink of width x rows.
std::vector<uint8_t> freetype_ink(FT_Face face, FT_UInt index, int& width) {
  EXPECT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER), 0);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  width = static_cast<int>(bitmap.width);
  std::vector<uint8_t> ink;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned column = 0; column < bitmap.width; ++column) {
      ink.push_back((bitmap.buffer[row * bitmap.pitch + column / 8] >> (7 - column % 8)) & 1);
    }
  }
  return ink;
}

// The same glyph as the program's reader sees it, in the same layout.
std::vector<uint8_t> reader_ink(const platform::RasterFont& font, const platform::FontGlyph& glyph) {
  std::vector<uint8_t> ink;
  for (int y = 0; y < font.pixel_height; ++y) {
    for (int x = 0; x < glyph.width; ++x) ink.push_back(platform::glyph_ink(font, glyph, x, y));
  }
  return ink;
}

void expect_read_alike(const std::string& path, const char* typeface) {
  SCOPED_TRACE(path);
  std::vector<platform::RasterFont> fonts;
  std::string error;
  ASSERT_TRUE(platform::decode_fon(read_bytes(path), fonts, error)) << error;
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (size_t i = 0; i < fonts.size(); ++i) {
    const platform::RasterFont& font = fonts[i];
    SCOPED_TRACE("height " + std::to_string(font.pixel_height));
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, path.c_str(), static_cast<FT_Long>(i), &face), 0);
    EXPECT_EQ(face->num_faces, static_cast<FT_Long>(fonts.size()));
    EXPECT_STREQ(face->family_name, typeface);
    ASSERT_EQ(face->num_fixed_sizes, 1);
    EXPECT_EQ(face->available_sizes[0].height, font.pixel_height);
    ASSERT_EQ(FT_Select_Size(face, 0), 0);
    int mismatched = 0;
    for (int code = font.first_char; code <= font.last_char; ++code) {
      int width = 0;
      const std::vector<uint8_t> ink =
          freetype_ink(face, static_cast<FT_UInt>(code - font.first_char + 1), width);
      const platform::FontGlyph& glyph = *platform::glyph_for_code(font, static_cast<uint8_t>(code));
      if ((width != glyph.width || ink != reader_ink(font, glyph)) && ++mismatched <= 3) {
        ADD_FAILURE() << "code " << code << " differs";
      }
    }
    EXPECT_EQ(mismatched, 0);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

TEST(FonGenerator, FreeTypeReadsTheBuiltFontsAlike) { expect_read_alike(built_font_file, "Tms Rmn"); }

TEST(FonReader, ReadsWindowsFontsAsFreeTypeDoes) {
  expect_read_alike(wine_fonts_dir + "/sserife.fon", "MS Sans Serif");
  expect_read_alike(wine_fonts_dir + "/cvgasys.fon", "System");
}

}  // namespace
