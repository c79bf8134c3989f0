// The .FON reader on the program's own fonts (FNT version 2), on Windows
// fonts made by others (version 3), and on damaged files: cut short, with
// offsets pointing outside, or garbage. A damaged file yields no font.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "font_test_files.h"
#include "platform/fon_reader.h"

namespace {

using namespace font_test;
using platform::FontGlyph;
using platform::RasterFont;

// Decodes bytes and checks only that success or failure is as expected. The check is an EXPECT,
// because an ASSERT can't be used in a function that returns a value, so after a failure the
// caller goes on with whatever fonts there are. Callers that need a certain font must check the
// size or use at().
std::vector<RasterFont> decoded(const std::vector<uint8_t>& bytes, bool expect_ok = true) {
  std::vector<RasterFont> fonts;
  std::string error;
  EXPECT_EQ(platform::decode_fon(bytes, fonts, error), expect_ok) << error;
  return fonts;
}

// Ink as rows of '#' and '.', for comparing with a picture.
std::vector<std::string> picture(const RasterFont& font, char code) {
  // char may be signed, and then '\x83' is -125; the cast turns it into code 131 before the
  // lookup.
  const FontGlyph& glyph = *platform::glyph_for_code(font, static_cast<uint8_t>(code));
  std::vector<std::string> rows(font.pixel_height, std::string(glyph.width, '.'));
  for (int y = 0; y < font.pixel_height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (platform::glyph_ink(font, glyph, x, y)) rows[y][x] = '#';
    }
  }
  return rows;
}

// Number of lit pixels in one row of a glyph, and the first lit row.
int ink_in_row(const std::vector<std::string>& rows, int y) {
  // y must be a row of the picture. The -1 that the two searches below return for a blank glyph is
  // not one.
  return static_cast<int>(std::count(rows[y].begin(), rows[y].end(), '#'));
}
int first_inked_row(const std::vector<std::string>& rows) {
  for (size_t y = 0; y < rows.size(); ++y) {
    if (ink_in_row(rows, static_cast<int>(y))) return static_cast<int>(y);
  }
  return -1;
}
int last_inked_row(const std::vector<std::string>& rows) {
  // The size becomes an int before 1 is taken off, and y is signed, so the loop can end by going
  // below 0, and an empty picture starts at -1 and skips the loop.
  for (int y = static_cast<int>(rows.size()) - 1; y >= 0; --y) {
    if (ink_in_row(rows, y)) return y;
  }
  return -1;
}

TEST(FonReader, BuiltFontHoldsEveryTmsRmnSize) {
  const std::vector<RasterFont> fonts = decoded(read_bytes(built_font_file));
  std::vector<int> heights;
  for (const RasterFont& font : fonts) {
    heights.push_back(font.pixel_height);
    EXPECT_EQ(font.typeface, "Tms Rmn");
    EXPECT_EQ(font.version, 0x200);
    EXPECT_EQ(font.first_char, 32);
    EXPECT_EQ(font.last_char, 255);
    EXPECT_EQ(font.char_set, 255);  // code page 866
    // 255 - 32 + 1 = 224, one glyph for each code from first to last.
    ASSERT_EQ(font.glyphs.size(), 224u);
    EXPECT_GT(font.ascent, font.pixel_height / 2);
    EXPECT_LT(font.ascent, font.pixel_height);
  }
  // The order counts too: the fonts must come out from the smallest to the largest, which other
  // tests rely on when they take front() as the 10 pixel font.
  EXPECT_EQ(heights, (std::vector<int>{10, 12, 14, 16, 20, 24, 32, 40}));
}

// Shapes that a swapped bit order, a flipped strip or a wrong baseline
// would break, at every size: "L" and Cyrillic "Г" (code 0x83) mirror each
// other top to bottom, "." sits on the baseline, the blank has no ink.
TEST(FonReader, BuiltFontGlyphsStandOnTheBaselineUnmirrored) {
  for (const RasterFont& font : decoded(read_bytes(built_font_file))) {
    SCOPED_TRACE("height " + std::to_string(font.pixel_height));
    const auto ell = picture(font, 'L');
    const auto ghe = picture(font, '\x83');
    const auto dot = picture(font, '.');
    // The ascent counts the rows above the baseline, and rows count from 0, so a letter standing
    // on it has its lowest ink in row ascent - 1.
    EXPECT_EQ(last_inked_row(ell), font.ascent - 1);
    EXPECT_GT(ink_in_row(ell, last_inked_row(ell)), ink_in_row(ell, first_inked_row(ell)));
    EXPECT_LT(ink_in_row(ghe, last_inked_row(ghe)), ink_in_row(ghe, first_inked_row(ghe)));
    EXPECT_EQ(last_inked_row(dot), font.ascent - 1);
    // Keeps the dot low and small. At height 10 the limit is ascent - 3, so its ink can take up
    // the last two rows above the baseline at most; at height 40 it can take up eight.
    EXPECT_GT(first_inked_row(dot), font.ascent - 1 - font.pixel_height / 5);
    EXPECT_EQ(first_inked_row(picture(font, ' ')), -1);
    // Digits share one advance, so columns of labels line up.
    for (char digit = '1'; digit <= '9'; ++digit) {
      EXPECT_EQ(platform::glyph_for_code(font, digit)->width,
                platform::glyph_for_code(font, '0')->width);
    }
  }
}

// A font file and what it must decode to. The heights stand in file order, one for each font, so a
// file with two fonts of one height lists that height twice.
struct OthersFont {
  const char* file;
  const char* typeface;
  std::vector<int> heights;
};

TEST(FonReader, ReadsWindowsFontsMadeByOthers) {
  const OthersFont cases[] = {
      {"sserife.fon", "MS Sans Serif", {13, 16, 20}},
      {"coure.fon", "Courier", {13}},
      {"smalle.fon", "Small Fonts", {11}},
      {"cvgasys.fon", "System", {16, 16}},
  };
  for (const OthersFont& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<int> heights;
    for (const RasterFont& font : decoded(read_bytes(wine_fonts_dir + "/" + c.file))) {
      EXPECT_EQ(font.typeface, c.typeface);
      EXPECT_EQ(font.version, 0x300);
      EXPECT_EQ(font.first_char, 32);
      EXPECT_EQ(font.last_char, 255);
      heights.push_back(font.pixel_height);
    }
    EXPECT_EQ(heights, c.heights);
  }
  // The font is copied out, since the vector that holds it is gone at the end of the statement. If
  // decoding failed, at(0) throws instead of reading past an empty vector.
  const RasterFont small = decoded(read_bytes(wine_fonts_dir + "/sserife.fon")).at(0);
  // "F" looks different when mirrored either way, so this picture pins the order of bits and rows
  // as well as the two blank rows above and below the ink.
  EXPECT_EQ(picture(small, 'F'), (std::vector<std::string>{
                                     "......", "......", ".#####", ".#....", ".#....",
                                     ".#....", ".####.", ".#....", ".#....", ".#....",
                                     ".#....", "......", "......"}));
  // Codes below the first character draw the default character.
  EXPECT_EQ(platform::glyph_for_code(small, 10), platform::glyph_for_code(small, small.default_char));
}

TEST(FonReader, ReadsEveryFontFileOfTheWineSet) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(wine_fonts_dir)) {
    // The comparison minds case, so a file ending in ".FON" would be passed over and not counted.
    if (entry.path().extension() != ".fon") continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_FALSE(decoded(read_bytes(entry.path().string())).empty());
    ++files;
  }
  // Without this the test would pass on a directory in which no name matched, having decoded
  // nothing.
  EXPECT_GT(files, 10);
}

// A refusal has three parts: the result is false, the caller's list keeps its size, and the error
// text says something. The list starts with one font so that both clearing it and adding to it
// would show.
void expect_refused(const std::vector<uint8_t>& bytes, const std::string& what) {
  std::vector<RasterFont> fonts(1);  // what was there before stays alone
  std::string error;
  EXPECT_FALSE(platform::decode_fon(bytes, fonts, error)) << what;
  EXPECT_EQ(fonts.size(), 1u) << what;
  EXPECT_FALSE(error.empty()) << what;
}

TEST(FonReader, RefusesFilesCutShortAnywhere) {
  const std::vector<uint8_t> small = read_bytes(wine_fonts_dir + "/smalle.fon");
  // Tries each length from 0 up to one byte short of the whole file. Every try copies the bytes,
  // so the built font below gets chosen cuts instead.
  for (size_t length = 0; length < small.size(); ++length) {
    expect_refused({small.begin(), small.begin() + length}, "smalle.fon cut at " + std::to_string(length));
  }
  const std::vector<uint8_t> built = read_bytes(built_font_file);
  std::vector<size_t> cuts;
  // Each length up to 512, where the file's headers start, then steps of 97: 512, 609, 706 and so
  // on. As 97 is odd, the cuts fall on even and odd offsets alike.
  for (size_t length = 0; length < built.size(); length += length < 512 ? 1 : 97) cuts.push_back(length);
  for (const FontResource& r : font_resources(built)) {
    // Cuts around the start of each font: just before it, at it, one byte in, one byte short of
    // the 118-byte header, and right after the header with no glyph table behind it.
    for (size_t near : {r.offset - 1, r.offset, r.offset + 1, r.offset + 117, r.offset + 118}) {
      cuts.push_back(near);
    }
  }
  cuts.push_back(built.size() - 1);
  for (size_t length : cuts) {
    expect_refused({built.begin(), built.begin() + length}, "built font cut at " + std::to_string(length));
  }
}

// One way to spoil a sound file. apply changes the bytes in place; the resource tells where one
// font and its table entry lay before the damage.
struct Damage {
  const char* what;
  std::function<void(std::vector<uint8_t>&, const FontResource&)> apply;
};

TEST(FonReader, RefusesOffsetsAndSizesThatPointOutside) {
  // The glyph table follows this header in the built fonts, four bytes to a glyph: the width, then
  // the offset of its bits from the start of the font. The offset for glyph 10 thus lies at 118 +
  // 40 + 2 = 160.
  const size_t fnt_header_size = 118;
  const Damage cases[] = {
      {"no MZ", [](auto& b, auto&) { b[0] = 'Z'; }},
      {"NE header past the end", [](auto& b, auto&) { put(b, 0x3c, 4, 0xfffffff0); }},
      {"NE header at the last bytes", [](auto& b, auto&) { put(b, 0x3c, 4, uint32_t(b.size() - 2)); }},
      {"resource table past the end", [](auto& b, auto&) { put(b, ne_header(b) + 0x24, 2, 0xffff); }},
      {"alignment shift beyond 15", [](auto& b, auto&) { put(b, resource_table(b), 2, 40); }},
      {"more resources than bytes", [](auto& b, auto&) { put(b, resource_table(b) + 2 + 8 + 12 + 2, 2, 0xffff); }},
      {"font resource past the end", [](auto& b, auto& r) { put(b, r.entry, 2, 0xffff); }},
      {"font resource longer than the file", [](auto& b, auto& r) { put(b, r.entry + 2, 2, 0xffff); }},
      {"unknown FNT version", [](auto& b, auto& r) { put(b, r.offset, 2, 0x100); }},
      {"FNT size beyond its resource", [](auto& b, auto& r) { put(b, r.offset + 2, 4, 0x00ffffff); }},
      {"FNT size shorter than its header", [](auto& b, auto& r) { put(b, r.offset + 2, 4, 100); }},
      {"pixel height 0", [](auto& b, auto& r) { put(b, r.offset + 88, 2, 0); }},
      {"first character after the last", [](auto& b, auto& r) {
         // Bytes 95 and 96 hold the first and last character; 200 and 100 would make a count of
         // 100 - 200 + 1 = -99 glyphs.
         b[r.offset + 95] = 200;
         b[r.offset + 96] = 100;
       }},
      {"typeface past the end", [](auto& b, auto& r) { put(b, r.offset + 105, 4, 0xffffffff); }},
      {"typeface unterminated", [](auto& b, auto& r) { b[r.offset + get(b, r.offset + 2, 4) - 1] = 'x'; }},
      {"glyph bits past the end", [=](auto& b, auto& r) { put(b, r.offset + fnt_header_size + 4 * 10 + 2, 2, 0xffff); }},
      {"glyph absurdly wide", [=](auto& b, auto& r) { put(b, r.offset + fnt_header_size + 4 * 3, 2, 0x7fff); }},
      {"glyphs sharing their bits claim too many pixels", [=](auto& b, auto& r) {
         // All 224 glyphs point at the bits of the first, so the claimed pixels grow while the
         // file does not: at height 10 they come to 224 * 1024 * 10 = 2,293,760.
         const uint32_t first_bits = get(b, r.offset + fnt_header_size + 2, 2);
         for (size_t i = 0; i < 224; ++i) {
           put(b, r.offset + fnt_header_size + 4 * i, 2, 1024);
           put(b, r.offset + fnt_header_size + 4 * i + 2, 2, first_bits);
         }
       }},
  };
  const std::vector<uint8_t> built = read_bytes(built_font_file);
  const std::vector<FontResource> resources = font_resources(built);
  for (const Damage& damage : cases) {
    // Damage to the last font matters as much as to the first: sound fonts come before it, and
    // expect_refused shows that none of them is handed out.
    for (const FontResource& resource : {resources.front(), resources.back()}) {
      // A fresh copy each time, so that one kind of damage can't hide behind another.
      std::vector<uint8_t> bytes = built;
      damage.apply(bytes, resource);
      expect_refused(bytes, damage.what);
    }
  }
}

// A file whose resource table names one font many times over, each copy
// with zero-width glyphs so no pixel budget is reached.
std::vector<uint8_t> file_naming_one_font(size_t times) {
  const std::vector<uint8_t> built = read_bytes(built_font_file);
  const size_t font = font_resources(built).front().offset;
  // The four bytes at offset 2 of a font give its whole size, which is how much is copied here.
  std::vector<uint8_t> fnt(built.begin() + font, built.begin() + font + get(built, font + 2, 4));
  for (size_t i = 0; i < 224; ++i) put(fnt, 118 + 4 * i, 2, 0);
  // The table holds a 2-byte alignment shift, an 8-byte type header, 12 bytes for each font and a
  // 2-byte end mark. For 5000 fonts the shared font starts at 128 + 2 + 8 + 60000 + 2 = 60140,
  // which still fits the 16-bit offset field; many more entries would not.
  const size_t table = 128, fnt_at = table + 2 + 8 + 12 * times + 2;
  // The zero fill supplies the parts not written below: an alignment shift of 0, so that offsets
  // and lengths count single bytes, and the end mark after the last entry.
  std::vector<uint8_t> bytes(fnt_at);
  bytes[0] = 'M', bytes[1] = 'Z', bytes[64] = 'N', bytes[65] = 'E';
  put(bytes, 0x3c, 4, 64);
  // The NE header at 64 gives the place of the resource table relative to itself, not to the file.
  put(bytes, 64 + 0x24, 2, table - 64);
  // The resource type for fonts, 8, with the high bit that marks a number instead of a name.
  put(bytes, table + 2, 2, 0x8008);
  put(bytes, table + 4, 2, static_cast<uint32_t>(times));
  for (size_t i = 0; i < times; ++i) {
    // Each entry gets the same offset and length, so the file grows by only 12 bytes for each
    // further font it names.
    put(bytes, table + 10 + 12 * i, 2, static_cast<uint32_t>(fnt_at));
    put(bytes, table + 12 + 12 * i, 2, static_cast<uint32_t>(fnt.size()));
  }
  bytes.insert(bytes.end(), fnt.begin(), fnt.end());
  return bytes;
}

TEST(FonReader, RefusesFilesNamingMoreFontsThanAnyFontFileHolds) {
  // Eight entries for one font are accepted, zero widths and all, so the refusal below comes from
  // the number of fonts and not from the repetition.
  EXPECT_EQ(decoded(file_naming_one_font(8)).size(), 8u);
  expect_refused(file_naming_one_font(5000), "one font named 5000 times");
}

TEST(FonReader, PassesOverVectorFontsAndKeepsTheRest) {
  std::vector<uint8_t> bytes = read_bytes(built_font_file);
  put(bytes, font_resources(bytes).front().offset + 66, 2, 1);  // dfType: vector
  const std::vector<RasterFont> fonts = decoded(bytes);
  // The font of height 10 was marked as vector and drops out without making the whole file fail;
  // the list now starts at 12.
  ASSERT_EQ(fonts.size(), 7u);
  EXPECT_EQ(fonts.front().pixel_height, 12);
}

TEST(FonReader, RefusesGarbage) {
  // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(20231223);
  const std::vector<uint8_t> built = read_bytes(built_font_file);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes(random() % 5000);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    // Odd rounds keep the first 132 bytes of a real font file, to get past the earliest checks.
    // The size condition makes sure that the copy fits.
    if (round % 2 && bytes.size() > 0x100) {
      // A plausible start, garbage after it.
      std::copy(built.begin(), built.begin() + 0x80 + 4, bytes.begin());
    }
    expect_refused(bytes, "garbage round " + std::to_string(round));
  }
  expect_refused({}, "empty file");
  expect_refused(std::vector<uint8_t>(built.begin(), built.begin() + 0x80 + 64), "headers alone");
}

}  // namespace
