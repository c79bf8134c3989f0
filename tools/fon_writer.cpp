// The byte layouts of FNT fonts and NE font files, written field by field
// in file order, little-endian, so that each can be checked against the
// published layout line by line.
//
// Sections: bytes; FNT resource; NE file.
#include "tools/fon_writer.h"

#include <algorithm>
#include <initializer_list>

namespace fon_writer {

namespace {

// A little-endian field of 1, 2 or 4 bytes.
struct Field {
  int size;
  uint32_t value;
};

struct Bytes {
  std::vector<uint8_t> data;

  void put(std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
      for (int i = 0; i < field.size; ++i) data.push_back(uint8_t(field.value >> (8 * i)));
    }
  }
  // Exactly width bytes: the text, then zeros.
  void text(const std::string& s, size_t width) {
    for (size_t i = 0; i < width; ++i) data.push_back(i < s.size() ? uint8_t(s[i]) : 0);
  }
  void zero_terminated(const std::string& s) { text(s, s.size() + 1); }
  void bytes(const std::vector<uint8_t>& b) { data.insert(data.end(), b.begin(), b.end()); }
  void pad_to(size_t multiple) {
    while (data.size() % multiple) data.push_back(0);
  }
  void patch16(size_t at, uint32_t value) {
    data[at] = uint8_t(value);
    data[at + 1] = uint8_t(value >> 8);
  }
};

// ---- FNT resource ----------------------------------------------------------

constexpr size_t fnt_header_v2 = 118;
constexpr size_t fnt_header_v3 = 148;
constexpr size_t copyright_size = 60;
constexpr int screen_dpi = 96;
constexpr uint8_t variable_pitch_roman = 0x11;  // variable pitch, FF_ROMAN
constexpr uint32_t dff_proportional = 0x0002;

// Column strips of 8 pixels, each height bytes top to bottom, the leftmost
// pixel in the high bit.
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

struct FntLayout {
  uint16_t version;
  uint32_t size, face_offset, bits_offset;
};

void fnt_header(Bytes& out, const RasterFace& face, const FontFileInfo& info,
                const FntLayout& layout) {
  uint32_t width_bytes = 0;
  for (const Glyph& glyph : face.glyphs) width_bytes += (glyph.width + 7) / 8;
  out.put({{2, layout.version}, {4, layout.size}});
  out.text(info.copyright, copyright_size);
  out.put({{2, 0},  // dfType: raster
           {2, uint32_t((face.em_pixels * 72 + screen_dpi / 2) / screen_dpi)},  // dfPoints
           {2, screen_dpi}, {2, screen_dpi},                                     // resolutions
           {2, uint32_t(face.ascent)},
           {2, uint32_t(face.height - face.em_pixels)}, {2, 0},  // internal, external leading
           {1, 0}, {1, 0}, {1, 0},                             // italic, underline, strike-out
           {2, uint32_t(face.weight)}, {1, face.char_set},
           {2, 0}, {2, uint32_t(face.height)},  // dfPixWidth (0: variable), dfPixHeight
           {1, variable_pitch_roman},
           {2, uint32_t(face.average_width)}, {2, uint32_t(face.max_width)},
           {1, face.first_char}, {1, face.last_char},
           {1, uint32_t(face.default_char - face.first_char)},
           {1, uint32_t(face.break_char - face.first_char)},
           {2, std::min<uint32_t>(width_bytes + (width_bytes & 1), 0xfffe)},  // dfWidthBytes
           {4, 0}, {4, layout.face_offset}, {4, 0}, {4, layout.bits_offset},  // dfDevice..
           {1, 0}});
  if (layout.version == 0x300) {
    out.put({{4, dff_proportional}, {2, 0}, {2, 0}, {2, 0}, {4, 0}});  // dfFlags .. dfColorPointer
    out.text("", 16);                                                 // dfReserved1
  }
}

}  // namespace

std::vector<uint8_t> encode_fnt(const RasterFace& face, const FontFileInfo& info) {
  std::vector<std::vector<uint8_t>> bits;
  size_t bits_size = 0;
  for (const Glyph& glyph : face.glyphs) {
    bits.push_back(glyph_bits(glyph, face.height));
    bits_size += bits.back().size();
  }
  const size_t count = face.glyphs.size();
  const size_t v2_bits_offset = fnt_header_v2 + count * 4;
  const bool v3 = v2_bits_offset + bits_size > 0xffff;
  const size_t bits_offset = v3 ? fnt_header_v3 + count * 6 : v2_bits_offset;
  const size_t face_offset = bits_offset + bits_size;
  const FntLayout layout{uint16_t(v3 ? 0x300 : 0x200),
                         uint32_t(face_offset + info.typeface.size() + 1), uint32_t(face_offset),
                         uint32_t(bits_offset)};
  Bytes out;
  fnt_header(out, face, info, layout);
  size_t offset = bits_offset;
  for (size_t i = 0; i < count; ++i) {
    out.put({{2, uint32_t(face.glyphs[i].width)}, {v3 ? 4 : 2, uint32_t(offset)}});
    offset += bits[i].size();
  }
  for (const auto& glyph : bits) out.bytes(glyph);
  out.zero_terminated(info.typeface);
  return out.data;
}

namespace {

// ---- NE file ---------------------------------------------------------------

constexpr unsigned resource_shift = 4;  // resources aligned to 16 bytes
constexpr size_t ne_offset = 0x80;
constexpr size_t ne_header_size = 64;
constexpr size_t font_dir_entry_header = 113;  // the FNT header from dfVersion to dfFace
constexpr uint32_t type_font_directory = 0x8007, type_font = 0x8008;
constexpr uint32_t resource_flags = 0x1c30;  // moveable, pure, discardable
constexpr uint32_t ne_flags = 0x8300;        // library module for Windows
constexpr uint8_t target_windows = 2;
constexpr uint32_t windows_3_0 = 0x300;

// What the NE header points at, relative to it unless said otherwise.
struct NeLayout {
  size_t resources, resident_names, imported_names, entries;
  size_t nonresident_names, nonresident_length;  // from the file's start
};

std::vector<uint8_t> font_directory(const std::vector<std::vector<uint8_t>>& fonts,
                                    const FontFileInfo& info) {
  Bytes out;
  out.put({{2, uint32_t(fonts.size())}});
  for (size_t i = 0; i < fonts.size(); ++i) {
    out.put({{2, uint32_t(i + 1)}});
    out.data.insert(out.data.end(), fonts[i].begin(), fonts[i].begin() + font_dir_entry_header);
    out.zero_terminated("");  // no device name
    out.zero_terminated(info.typeface);
  }
  return out.data;
}

// A DOS header and a stub that only exits, leading to the NE header.
void mz_stub(Bytes& out) {
  out.text("MZ", 2);
  out.put({{2, ne_offset}, {2, 1}, {2, 0}, {2, 4},  // last page, pages, relocations, header
           {2, 0}, {2, 0xffff}, {2, 0}, {2, 0xb8},  // min and max allocation, ss, sp
           {2, 0}, {2, 0}, {2, 0}, {2, 0x40}, {2, 0}});  // checksum, ip, cs, relocations, overlay
  out.pad_to(0x3c);
  out.put({{4, ne_offset}});
  out.put({{1, 0xb4}, {1, 0x4c}, {1, 0xcd}, {1, 0x21}});  // mov ah, 4Ch; int 21h
  while (out.data.size() < ne_offset) out.data.push_back(0);
}

void ne_header(Bytes& out, const NeLayout& at) {
  out.text("NE", 2);
  out.put({{1, 5}, {1, 10},                        // linker version
           {2, uint32_t(at.entries)}, {2, 2},      // entry table, its length
           {4, 0}, {2, ne_flags}, {2, 0},          // CRC, flags, automatic data segment
           {2, 0}, {2, 0}, {4, 0}, {4, 0},         // heap, stack, CS:IP, SS:SP
           {2, 0}, {2, 0},                         // segments, module references
           {2, uint32_t(at.nonresident_length)},
           {2, uint32_t(at.resources)}, {2, uint32_t(at.resources)},  // segment, resource tables
           {2, uint32_t(at.resident_names)},
           {2, uint32_t(at.imported_names)}, {2, uint32_t(at.imported_names)},  // modules, names
           {4, uint32_t(at.nonresident_names)},
           {2, 0}, {2, resource_shift}, {2, 0},    // movable entries, alignment, resource segments
           {1, target_windows}, {1, 0},
           {2, 0}, {2, 0}, {2, 0}, {2, windows_3_0}});  // gangload area, code swap, version
}

// The resource table: FONTDIR then the FONTs; offsets are patched in later.
void resource_table(Bytes& out, size_t font_count, std::vector<size_t>& entry_places) {
  out.put({{2, resource_shift}});
  for (uint32_t type : {type_font_directory, type_font}) {
    const size_t count = type == type_font_directory ? 1 : font_count;
    out.put({{2, type}, {2, uint32_t(count)}, {4, 0}});
    for (size_t i = 0; i < count; ++i) {
      entry_places.push_back(out.data.size());
      out.put({{2, 0}, {2, 0}, {2, resource_flags}, {2, 0x8000u | uint32_t(i + 1)}, {4, 0}});
    }
  }
  out.put({{2, 0}, {1, 0}});  // end of types, no resource names
}

// A name table of one entry: length-prefixed name, ordinal 0, end mark.
void name_table(Bytes& out, const std::string& name) {
  out.put({{1, uint32_t(name.size())}});
  out.text(name, name.size());
  out.put({{2, 0}, {1, 0}});
}

}  // namespace

std::vector<uint8_t> encode_fon(const std::vector<std::vector<uint8_t>>& fonts,
                                const FontFileInfo& info) {
  Bytes out;
  mz_stub(out);
  out.text("", ne_header_size);  // written once the tables' places are known
  NeLayout at{};
  std::vector<size_t> entry_places;
  at.resources = out.data.size() - ne_offset;
  resource_table(out, fonts.size(), entry_places);
  at.resident_names = out.data.size() - ne_offset;
  name_table(out, info.module);
  at.imported_names = out.data.size() - ne_offset;
  out.put({{1, 0}});
  at.entries = out.data.size() - ne_offset;
  out.put({{2, 0}});
  at.nonresident_names = out.data.size();
  name_table(out, info.description);
  at.nonresident_length = out.data.size() - at.nonresident_names;
  Bytes header;
  ne_header(header, at);
  std::copy(header.data.begin(), header.data.end(), out.data.begin() + ne_offset);

  std::vector<std::vector<uint8_t>> resources{font_directory(fonts, info)};
  resources.insert(resources.end(), fonts.begin(), fonts.end());
  for (size_t i = 0; i < resources.size(); ++i) {
    out.pad_to(1u << resource_shift);
    const size_t units = (resources[i].size() + (1u << resource_shift) - 1) >> resource_shift;
    out.patch16(entry_places[i], uint32_t(out.data.size() >> resource_shift));
    out.patch16(entry_places[i] + 2, uint32_t(units));
    out.bytes(resources[i]);
  }
  out.pad_to(1u << resource_shift);
  return out.data;
}

}  // namespace fon_writer
