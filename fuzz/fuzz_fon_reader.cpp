// Fuzzes the .FON reader with any bytes: it must answer without reading
// outside them, and every font it accepts must be whole: one glyph per code
// of its range, each with its width x height pixels inside the font's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/fon_reader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void check_font(const platform::RasterFont& font) {
  check(font.first_char <= font.last_char);
  check(font.glyphs.size() == static_cast<size_t>(font.last_char - font.first_char + 1));
  check(font.pixel_height >= 0);
  for (const platform::FontGlyph& glyph : font.glyphs) {
    check(glyph.width >= 0);
    const size_t strips = (static_cast<size_t>(glyph.width) + 7) / 8;
    check(font.file != nullptr);
    check(font.resource + glyph.bits + strips * static_cast<size_t>(font.pixel_height) <=
          font.file->size());
    for (int y = 0; y < font.pixel_height; ++y) {
      for (int x = 0; x < glyph.width; ++x) platform::glyph_ink(font, glyph, x, y);
    }
  }
  for (int code = 0; code < 256; ++code) {
    const platform::FontGlyph* glyph = platform::glyph_for_code(font, static_cast<uint8_t>(code));
    if (glyph == nullptr) continue;
    check(glyph >= font.glyphs.data() && glyph < font.glyphs.data() + font.glyphs.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A heap copy of exactly `size` bytes: a read past the end is reported.
  const std::vector<uint8_t> bytes(data, data + size);
  std::vector<platform::RasterFont> fonts;
  std::string error;
  if (platform::decode_fon(std::span<const uint8_t>(bytes.data(), bytes.size()), fonts, error)) {
    for (const platform::RasterFont& font : fonts) check_font(font);
  } else {
    check(!error.empty());
    check(fonts.empty());
  }
  return 0;
}
