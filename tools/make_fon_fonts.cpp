// Build-time tool: rasterises a TrueType serif with FreeType into 1-bit
// raster fonts, one per pixel height, and writes them as one Windows .FON
// file (MZ stub, NE header, FONTDIR and FONT resources of FNT version 2, or 3
// when a font outgrows 64 KB). Characters 32..255 are code page 866, the
// code page the program's screen works in.
//
//   make_fon_fonts FONT.ttf OUT.FON TYPEFACE HEIGHT...
//
// Sections: code page 866; rasterising; FNT encoding; NE file; main.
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

namespace {

constexpr int first_char = 32;
constexpr int last_char = 255;
constexpr int glyph_count = last_char - first_char + 1;
constexpr int max_height = 255;
constexpr int screen_dpi = 96;
constexpr uint8_t oem_char_set = 255;
constexpr uint8_t variable_pitch_roman = 0x11;  // variable pitch, FF_ROMAN

// ---- code page 866 -------------------------------------------------------

// The Unicode character each code shows, from the C library's converter.
bool cp866_table(std::vector<char32_t>& unicode) {
  iconv_t converter = iconv_open("UTF-32LE", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  unicode.assign(256, 0);
  for (int code = first_char; code <= last_char; ++code) {
    char in = static_cast<char>(code);
    char out[4] = {};
    char* in_place = &in;
    char* out_place = out;
    size_t in_left = 1, out_left = sizeof(out);
    if (iconv(converter, &in_place, &in_left, &out_place, &out_left) == size_t(-1)) continue;
    unicode[code] = static_cast<char32_t>(static_cast<uint8_t>(out[0]) |
                                          static_cast<uint8_t>(out[1]) << 8 |
                                          static_cast<uint8_t>(out[2]) << 16);
  }
  iconv_close(converter);
  return true;
}

// ---- rasterising ---------------------------------------------------------

struct Glyph {
  int width = 0;
  std::vector<uint8_t> ink;  // width x height, row by row
};

struct Raster {
  int height = 0, ascent = 0, em_pixels = 0;
  int average_width = 0, max_width = 0;
  std::vector<Glyph> glyphs;  // first_char .. last_char, then the absolute space
};

// Copies FreeType's 1-bit bitmap into a cell of the font's height, the
// baseline at ascent, nothing before the cell's left edge.
Glyph cell_glyph(FT_GlyphSlot slot, int height, int ascent) {
  const FT_Bitmap& bitmap = slot->bitmap;
  const int left = std::max(0, static_cast<int>(slot->bitmap_left));
  const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  Glyph glyph;
  glyph.width = std::max(advance, left + static_cast<int>(bitmap.width));
  glyph.ink.assign(size_t(glyph.width) * height, 0);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = ascent - slot->bitmap_top + static_cast<int>(row);
    if (y < 0 || y >= height) continue;
    const uint8_t* bits = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      if (bits[column / 8] & (0x80 >> (column % 8))) {
        glyph.ink[size_t(y) * glyph.width + left + column] = 1;
      }
    }
  }
  return glyph;
}

// Sizes the face so that its ascent and descent fill a cell of this height.
bool rasterise(FT_Face face, int height, const std::vector<char32_t>& unicode,
               Raster& raster) {
  const double span = double(face->ascender) - double(face->descender);
  const double em = height * face->units_per_EM / span;
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(em * 64 + 0.5), 72, 72)) return false;
  raster.height = height;
  raster.em_pixels = static_cast<int>(em + 0.5);
  raster.ascent = static_cast<int>(height * face->ascender / span + 0.5);
  raster.glyphs.clear();
  for (int code = first_char; code <= last_char + 1; ++code) {
    const char32_t c = code <= last_char ? unicode[code] : U' ';
    const FT_UInt index = c ? FT_Get_Char_Index(face, c) : 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
    raster.glyphs.push_back(cell_glyph(face->glyph, height, raster.ascent));
    raster.max_width = std::max(raster.max_width, raster.glyphs.back().width);
  }
  int lower_case = 0;
  for (int code = 'a'; code <= 'z'; ++code) lower_case += raster.glyphs[code - first_char].width;
  raster.average_width = (lower_case + 13) / 26;
  return true;
}

// ---- FNT encoding --------------------------------------------------------

struct Bytes {
  std::vector<uint8_t> data;
  void u8(unsigned v) { data.push_back(static_cast<uint8_t>(v)); }
  void u16(unsigned v) {
    u8(v & 0xff);
    u8(v >> 8 & 0xff);
  }
  void u32(uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  }
  void text(const std::string& s, size_t width) {
    for (size_t i = 0; i < width; ++i) u8(i < s.size() ? uint8_t(s[i]) : 0);
  }
  void pad_to(size_t multiple) {
    while (data.size() % multiple) u8(0);
  }
  void put16(size_t at, unsigned v) {
    data[at] = static_cast<uint8_t>(v & 0xff);
    data[at + 1] = static_cast<uint8_t>(v >> 8 & 0xff);
  }
};

constexpr size_t fnt_header_v2 = 118;
constexpr size_t fnt_header_v3 = 148;
constexpr size_t font_dir_entry_header = 113;  // dfVersion .. dfFace

struct FontInfo {
  std::string typeface, copyright;
  int weight = 400;
};

std::vector<uint8_t> glyph_bits(const Glyph& glyph, int height) {
  std::vector<uint8_t> bits;
  for (int strip = 0; strip < (glyph.width + 7) / 8; ++strip) {
    for (int y = 0; y < height; ++y) {
      uint8_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int x = strip * 8 + bit;
        if (x < glyph.width && glyph.ink[size_t(y) * glyph.width + x]) byte |= 0x80 >> bit;
      }
      bits.push_back(byte);
    }
  }
  return bits;
}

void fnt_header(Bytes& out, const Raster& raster, const FontInfo& info, uint16_t version,
                uint32_t size, uint32_t face_offset, uint32_t bits_offset) {
  out.u16(version), out.u32(size), out.text(info.copyright, 60);
  out.u16(0);  // raster
  out.u16((raster.em_pixels * 72 + screen_dpi / 2) / screen_dpi);
  out.u16(screen_dpi), out.u16(screen_dpi), out.u16(raster.ascent);
  out.u16(raster.height - raster.em_pixels), out.u16(0);  // internal, external leading
  out.u8(0), out.u8(0), out.u8(0);                         // italic, underline, strike-out
  out.u16(info.weight), out.u8(oem_char_set);
  out.u16(0), out.u16(raster.height);  // variable width, pixel height
  out.u8(variable_pitch_roman), out.u16(raster.average_width), out.u16(raster.max_width);
  out.u8(first_char), out.u8(last_char), out.u8('?' - first_char), out.u8(' ' - first_char);
  uint32_t width_bytes = 0;
  for (const Glyph& glyph : raster.glyphs) width_bytes += (glyph.width + 7) / 8;
  out.u16(std::min<uint32_t>(width_bytes + (width_bytes & 1), 0xfffe));
  out.u32(0), out.u32(face_offset), out.u32(0), out.u32(bits_offset), out.u8(0);
  if (version == 0x300) {
    out.u32(0x0002);  // DFF_PROPORTIONAL
    out.u16(0), out.u16(0), out.u16(0), out.u32(0), out.text("", 16);
  }
}

// Header, glyph table, bitmaps, then the typeface name.
std::vector<uint8_t> encode_fnt(const Raster& raster, const FontInfo& info) {
  std::vector<std::vector<uint8_t>> bits;
  size_t bits_size = 0;
  for (const Glyph& glyph : raster.glyphs) {
    bits.push_back(glyph_bits(glyph, raster.height));
    bits_size += bits.back().size();
  }
  const size_t count = raster.glyphs.size();
  const size_t v2_bits_offset = fnt_header_v2 + count * 4;
  const bool v3 = v2_bits_offset + bits_size > 0xffff;
  const size_t bits_offset = v3 ? fnt_header_v3 + count * 6 : v2_bits_offset;
  const size_t face_offset = bits_offset + bits_size;
  const size_t size = face_offset + info.typeface.size() + 1;
  Bytes out;
  fnt_header(out, raster, info, v3 ? 0x300 : 0x200, uint32_t(size), uint32_t(face_offset),
             uint32_t(bits_offset));
  size_t offset = bits_offset;
  for (size_t i = 0; i < count; ++i) {
    out.u16(raster.glyphs[i].width);
    v3 ? out.u32(uint32_t(offset)) : out.u16(unsigned(offset));
    offset += bits[i].size();
  }
  for (const auto& glyph : bits) out.data.insert(out.data.end(), glyph.begin(), glyph.end());
  out.text(info.typeface, info.typeface.size() + 1);
  return out.data;
}

// ---- NE file -------------------------------------------------------------

constexpr unsigned resource_shift = 4;
constexpr size_t ne_offset = 0x80;
constexpr size_t ne_header_size = 64;

std::vector<uint8_t> font_directory(const std::vector<std::vector<uint8_t>>& fonts,
                                    const FontInfo& info) {
  Bytes out;
  out.u16(unsigned(fonts.size()));
  for (size_t i = 0; i < fonts.size(); ++i) {
    out.u16(unsigned(i + 1));
    out.data.insert(out.data.end(), fonts[i].begin(), fonts[i].begin() + font_dir_entry_header);
    out.u8(0);  // no device name
    out.text(info.typeface, info.typeface.size() + 1);
  }
  return out.data;
}

void mz_stub(Bytes& out) {
  out.text("MZ", 2);
  out.u16(ne_offset), out.u16(1), out.u16(0), out.u16(4);  // last page, pages, relocs, header
  out.u16(0), out.u16(0xffff), out.u16(0), out.u16(0xb8);    // min, max alloc, ss, sp
  out.u16(0), out.u16(0), out.u16(0), out.u16(0x40), out.u16(0);
  out.pad_to(0x3c);
  out.u32(ne_offset);
  const uint8_t exit_program[] = {0xb4, 0x4c, 0xcd, 0x21};  // mov ah, 4Ch; int 21h
  for (uint8_t b : exit_program) out.u8(b);
  while (out.data.size() < ne_offset) out.u8(0);
}

// The resource table: FONTDIR then the FONTs, offsets patched in later.
void resource_table(Bytes& out, size_t font_count, std::vector<size_t>& entry_places) {
  out.u16(resource_shift);
  for (unsigned type : {0x8007u, 0x8008u}) {
    const size_t count = type == 0x8007u ? 1 : font_count;
    out.u16(type), out.u16(unsigned(count)), out.u32(0);
    for (size_t i = 0; i < count; ++i) {
      entry_places.push_back(out.data.size());
      out.u16(0), out.u16(0), out.u16(0x1c30);  // moveable, shareable, discardable
      out.u16(0x8000u | unsigned(i + 1)), out.u32(0);
    }
  }
  out.u16(0), out.u8(0);  // end of types, no resource names
}

void pascal_name(Bytes& out, const std::string& name) {
  out.u8(unsigned(name.size())), out.text(name, name.size()), out.u16(0);
}

std::vector<uint8_t> encode_fon(const std::vector<std::vector<uint8_t>>& fonts,
                                const FontInfo& info, const std::string& module,
                                const std::string& description) {
  Bytes out;
  mz_stub(out);
  out.text("NE", 2), out.u8(5), out.u8(10);
  const size_t fields = out.data.size();
  out.text("", ne_header_size - 4);
  const size_t resources = out.data.size() - ne_offset;
  std::vector<size_t> entry_places;
  resource_table(out, fonts.size(), entry_places);
  const size_t resident = out.data.size() - ne_offset;
  pascal_name(out, module), out.u8(0);
  const size_t imported = out.data.size() - ne_offset;
  out.u8(0);
  const size_t entries = out.data.size() - ne_offset;
  out.u16(0);
  const size_t nonresident = out.data.size();
  pascal_name(out, description), out.u8(0);
  const size_t nonresident_length = out.data.size() - nonresident;
  const unsigned header[] = {unsigned(entries), 2, 0, 0, 0x8300, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, unsigned(nonresident_length), unsigned(resources),
                             unsigned(resources), unsigned(resident), unsigned(imported),
                             unsigned(imported), unsigned(nonresident & 0xffff),
                             unsigned(nonresident >> 16), 0, resource_shift, 0};
  for (size_t i = 0; i < std::size(header); ++i) out.put16(fields + 2 * i, header[i]);
  out.data[ne_offset + 0x36] = 2;                                   // Windows
  out.put16(ne_offset + 0x3e, 0x300);                               // Windows 3.0
  std::vector<std::vector<uint8_t>> blobs{font_directory(fonts, info)};
  blobs.insert(blobs.end(), fonts.begin(), fonts.end());
  for (size_t i = 0; i < blobs.size(); ++i) {
    out.pad_to(1u << resource_shift);
    const size_t units = (blobs[i].size() + (1u << resource_shift) - 1) >> resource_shift;
    out.put16(entry_places[i], unsigned(out.data.size() >> resource_shift));
    out.put16(entry_places[i] + 2, unsigned(units));
    out.data.insert(out.data.end(), blobs[i].begin(), blobs[i].end());
  }
  out.pad_to(1u << resource_shift);
  return out.data;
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
  FontInfo info{argv[3], "(c) 2010 Google Corp., 2012 Red Hat, Inc. SIL OFL 1.1",
                (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400};
  std::vector<std::vector<uint8_t>> fonts;
  std::string sizes;
  for (int i = 4; i < argc; ++i) {
    const int height = std::atoi(argv[i]);
    Raster raster;
    if (height < 6 || height > max_height || !rasterise(face, height, unicode, raster)) {
      return fail(std::string("height ") + argv[i] + ": cannot be rasterised");
    }
    fonts.push_back(encode_fnt(raster, info));
    sizes += (sizes.empty() ? "" : ",") + std::to_string(height);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  const std::vector<uint8_t> file =
      encode_fon(fonts, info, "TMSRMN", "FONTRES 100,96,96 : " + info.typeface + " " + sizes);
  std::ofstream stream(argv[2], std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  if (!stream.flush()) return fail(std::string(argv[2]) + ": cannot be written");
  return 0;
}
