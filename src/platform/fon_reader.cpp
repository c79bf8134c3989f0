// The .FON reader: the MZ stub leads to the NE header, whose resource table
// lists the FONT resources; each holds one FNT raster font. Headers are read
// through packed structs of checked size, every range checked before use.
//
// Sections: checked reads; FNT fonts; NE resource table (the records are
// in fon_records.h).
#include "platform/fon_reader.h"

#include <cstring>

#include "platform/fon_records.h"

namespace platform {

namespace {

using namespace fon;

// Sane bounds on what a screen font may claim, so that damaged headers
// cannot ask for absurd amounts of memory.
constexpr uint16_t max_pixel_height = 512;
constexpr uint16_t max_glyph_width = 1024;
constexpr size_t max_typeface_length = 64;
// Glyphs may share their bits, so a small file could claim huge fonts:
// bound the pixels claimed by one font and by one file.
constexpr uint64_t max_font_pixels = 2 * 1024 * 1024;  // 256 glyphs of 128 x 64
constexpr uint64_t max_file_pixels = 16 * 1024 * 1024;
// Fonts of blank glyphs cost no pixels, so the count of fonts is bounded
// too; real font files hold a few dozen at most.
constexpr size_t max_fonts_per_file = 256;

// True when [offset, offset + length) lies inside bytes.
bool inside(std::span<const uint8_t> bytes, uint64_t offset, uint64_t length) {
  return offset <= bytes.size() && length <= bytes.size() - offset;
}

template <typename Record>
bool read_record(std::span<const uint8_t> bytes, uint64_t offset, Record& record) {
  if (!inside(bytes, offset, sizeof(Record))) return false;
  std::memcpy(&record, bytes.data() + offset, sizeof(Record));
  return true;
}

std::string at(const std::string& what, uint64_t offset) {
  return what + " at byte " + std::to_string(offset);
}

// The zero-terminated typeface name at offset inside the font.
bool read_typeface(std::span<const uint8_t> bytes, uint32_t offset, std::string& name) {
  name.clear();
  for (uint64_t i = offset; i < bytes.size(); ++i) {
    if (bytes[i] == 0) return !name.empty();
    if (name.size() == max_typeface_length) return false;
    name.push_back(static_cast<char>(bytes[i]));
  }
  return false;
}

// Column strips of 8 pixels, each pixel_height bytes top to bottom, the
// leftmost pixel in the high bit.
uint64_t strip_bytes(uint16_t width, uint16_t height) { return (width + 7u) / 8u * uint64_t{height}; }

// Checks that a glyph's strips lie inside the font and keeps where they are.
bool place_glyph(std::span<const uint8_t> bytes, uint64_t offset, uint16_t width,
                 uint16_t height, FontGlyph& glyph) {
  if (width > max_glyph_width || !inside(bytes, offset, strip_bytes(width, height))) return false;
  glyph.width = static_cast<int16_t>(width);
  glyph.bits = static_cast<uint32_t>(offset);
  return true;
}

// One entry of the glyph table, whose offsets are 16 bits in version 2 and
// 32 bits in version 3; the caller has checked that the table fits.
void read_glyph_entry(std::span<const uint8_t> bytes, uint64_t place, uint16_t version,
                      uint16_t& width, uint64_t& offset) {
  if (version == fnt_version_3) {
    GlyphEntryV3 entry{};
    read_record(bytes, place, entry);
    width = entry.width;
    offset = entry.offset;
  } else {
    GlyphEntryV2 entry{};
    read_record(bytes, place, entry);
    width = entry.width;
    offset = entry.offset;
  }
}

// Reads the glyph table that follows the header (one entry per character
// plus the absolute space, which is not kept).
bool decode_glyphs(std::span<const uint8_t> bytes, const FntHeader& header,
                   uint64_t table_offset, RasterFont& font, std::string& error) {
  const int count = header.last_char - header.first_char + 1;
  const uint64_t entry_size = header.version == fnt_version_3 ? sizeof(GlyphEntryV3)
                                                              : sizeof(GlyphEntryV2);
  if (!inside(bytes, table_offset, entry_size * (count + 1))) {
    error = at("glyph table runs past the font's end", table_offset);
    return false;
  }
  font.glyphs.resize(count);
  uint64_t pixels = 0;
  for (int i = 0; i < count; ++i) {
    const uint64_t place = table_offset + entry_size * i;
    uint16_t width = 0;
    uint64_t offset = 0;
    read_glyph_entry(bytes, place, header.version, width, offset);
    pixels += uint64_t{width} * header.pixel_height;
    if (pixels > max_font_pixels) {
      error = at("glyphs too large for a screen font", place);
      return false;
    }
    if (!place_glyph(bytes, offset, width, header.pixel_height, font.glyphs[i])) {
      error = at("bits of character " + std::to_string(header.first_char + i) +
                     " lie outside the font", place);
      return false;
    }
  }
  return true;
}

void copy_metrics(const FntHeader& header, RasterFont& font) {
  font.version = header.version;
  font.points = static_cast<int16_t>(header.points);
  font.pixel_height = static_cast<int16_t>(header.pixel_height);
  font.average_width = static_cast<int16_t>(header.average_width);
  font.max_width = static_cast<int16_t>(header.max_width);
  font.ascent = static_cast<int16_t>(header.ascent);
  font.weight = static_cast<int16_t>(header.weight);
  font.italic = header.italic != 0;
  font.char_set = header.char_set;
  font.first_char = header.first_char;
  font.last_char = header.last_char;
  const unsigned default_code = header.first_char + unsigned{header.default_char};
  font.default_char = default_code <= header.last_char ? static_cast<uint8_t>(default_code)
                                                       : header.first_char;
}

// What is wrong with a header, or nullptr when it passes.
const char* header_fault(const FntHeader& header, size_t available) {
  if (header.version != fnt_version_2 && header.version != fnt_version_3) {
    return "unknown FNT version";
  }
  if (header.size > available) return "font runs past its resource";
  if (header.pixel_height == 0 || header.pixel_height > max_pixel_height) {
    return "impossible pixel height";
  }
  if (header.first_char > header.last_char) return "first character after the last";
  return nullptr;
}

// Decodes one FNT resource. false with a message when it is damaged or is
// a vector font (vector is then set, so that callers may pass it over).
bool decode_fnt(std::span<const uint8_t> bytes, RasterFont& font, bool& vector,
                std::string& error) {
  vector = false;
  FntHeader header{};
  if (!read_record(bytes, 0, header)) {
    error = "font header cut short";
    return false;
  }
  if (header.version == fnt_version_2 || header.version == fnt_version_3) {
    vector = (header.type & fnt_type_vector) != 0;
  }
  if (vector) {
    error = "vector font";
    return false;
  }
  if (const char* fault = header_fault(header, bytes.size())) {
    error = fault;
    return false;
  }
  const std::span<const uint8_t> own = bytes.first(header.size);
  if (!read_typeface(own, header.face, font.typeface)) {
    error = at("typeface name missing or unterminated", header.face);
    return false;
  }
  copy_metrics(header, font);
  uint64_t table_offset = sizeof(FntHeader);
  if (header.version == fnt_version_3) {
    FntHeaderV3Extension extension{};
    if (!read_record(own, table_offset, extension)) {
      error = "version 3 header cut short";
      return false;
    }
    table_offset += sizeof(FntHeaderV3Extension);
  }
  return decode_glyphs(own, header, table_offset, font, error);
}

bool find_ne_header(std::span<const uint8_t> bytes, uint64_t& ne_offset, NeHeader& ne,
                    std::string& error) {
  MzHeader mz{};
  if (!read_record(bytes, 0, mz) || mz.magic[0] != 'M' || mz.magic[1] != 'Z') {
    error = "not an MZ executable";
    return false;
  }
  ne_offset = mz.ne_offset;
  if (!read_record(bytes, ne_offset, ne) || ne.magic[0] != 'N' || ne.magic[1] != 'E') {
    error = at("no NE header", ne_offset);
    return false;
  }
  return true;
}

// Decodes one FONT resource entry, appending a raster font to fonts.
bool decode_font_resource(std::span<const uint8_t> bytes, const ResourceEntry& entry,
                          uint16_t shift, uint64_t place, std::vector<RasterFont>& fonts,
                          std::string& error) {
  const uint64_t offset = uint64_t{entry.offset} << shift;
  const uint64_t length = uint64_t{entry.length} << shift;
  if (!inside(bytes, offset, length)) {
    error = at("font resource points outside the file", place);
    return false;
  }
  RasterFont font;
  bool vector = false;
  std::string fault;
  if (decode_fnt(bytes.subspan(offset, length), font, vector, fault)) {
    font.resource = offset;
    fonts.push_back(std::move(font));
    return true;
  }
  if (vector) return true;  // vector fonts are passed over, not refused
  error = at("font resource " + std::to_string(entry.id & 0x7fff) + ": " + fault,
             offset);
  return false;
}

uint64_t pixels_of(const RasterFont& font) {
  uint64_t pixels = 0;
  for (const FontGlyph& glyph : font.glyphs) {
    pixels += static_cast<uint64_t>(glyph.width) * static_cast<uint64_t>(font.pixel_height);
  }
  return pixels;
}

// Walks the resource types from place to the end mark, decoding every FONT
// resource into found.
bool decode_resource_table(std::span<const uint8_t> bytes, uint64_t place, uint16_t shift,
                           std::vector<RasterFont>& found, std::string& error) {
  bool any_font_resource = false;
  uint64_t pixels = 0;
  for (;;) {
    ResourceType type{};
    if (!read_record(bytes, place, type.type_id)) break;
    if (type.type_id == 0) {
      if (!any_font_resource) error = "no font resources";
      return any_font_resource;
    }
    if (!read_record(bytes, place, type) ||
        !inside(bytes, place + sizeof(type), uint64_t{type.count} * sizeof(ResourceEntry))) {
      break;
    }
    place += sizeof(type);
    for (uint16_t i = 0; i < type.count; ++i, place += sizeof(ResourceEntry)) {
      if (type.type_id != resource_type_font) continue;
      any_font_resource = true;
      ResourceEntry entry{};
      read_record(bytes, place, entry);
      const size_t before = found.size();
      if (!decode_font_resource(bytes, entry, shift, place, found, error)) return false;
      if (found.size() == before) continue;  // a vector font, passed over
      pixels += pixels_of(found.back());
      if (pixels > max_file_pixels || found.size() > max_fonts_per_file) {
        error = at("fonts too many or too large for a screen font file", place);
        return false;
      }
    }
  }
  error = at("resource table runs past the file's end", place);
  return false;
}

// The fonts of a file, not yet holding its bytes.
bool decode_fon_bytes(std::span<const uint8_t> bytes, std::vector<RasterFont>& found,
                      std::string& error) {
  uint64_t ne_offset = 0;
  NeHeader ne{};
  if (!find_ne_header(bytes, ne_offset, ne, error)) return false;
  const uint64_t table = ne_offset + ne.resource_table_offset;
  uint16_t shift = 0;
  if (!read_record(bytes, table, shift) || shift > max_alignment_shift) {
    error = at("resource table missing or damaged", table);
    return false;
  }
  return decode_resource_table(bytes, table + sizeof(shift), shift, found, error);
}

}  // namespace

bool decode_fon(std::shared_ptr<const std::string> file, std::vector<RasterFont>& fonts,
                std::string& error) {
  if (!file) {
    error = "no bytes";
    return false;
  }
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->data()),
                                       file->size());
  std::vector<RasterFont> found;
  if (!decode_fon_bytes(bytes, found, error)) return false;
  for (RasterFont& font : found) {
    font.file = file;
    fonts.push_back(std::move(font));
  }
  return true;
}

bool decode_fon(std::span<const uint8_t> bytes, std::vector<RasterFont>& fonts,
                std::string& error) {
  return decode_fon(std::make_shared<const std::string>(bytes.begin(), bytes.end()), fonts,
                    error);
}

const FontGlyph* glyph_for_code(const RasterFont& font, uint8_t code) {
  if (code < font.first_char || code > font.last_char) code = font.default_char;
  const size_t index = size_t{code} - font.first_char;
  return index < font.glyphs.size() ? &font.glyphs[index] : nullptr;
}

bool glyph_ink(const RasterFont& font, const FontGlyph& glyph, int x, int y) {
  if (x < 0 || y < 0 || x >= glyph.width || y >= font.pixel_height) return false;
  const size_t place = font.resource + glyph.bits +
                       static_cast<size_t>(x / 8 * font.pixel_height + y);
  if (!font.file || place >= font.file->size()) return false;
  return (static_cast<uint8_t>((*font.file)[place]) & (0x80u >> (x % 8))) != 0;
}

}  // namespace platform
