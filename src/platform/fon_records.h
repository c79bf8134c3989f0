// The records of a .FON file as they lie in its bytes: the MZ stub, the NE
// header and its resource table, and the FNT font header with its glyph
// table. Packed, and each size checked, so that a record is read by copying
// it from a checked range of the bytes.
#pragma once

#include <bit>
#include <cstdint>

namespace platform::fon {

static_assert(std::endian::native == std::endian::little,
              "the file records are read in the host's byte order");

#pragma pack(push, 1)
struct MzHeader {
  uint8_t magic[2];  // "MZ"
  uint8_t unused[58];
  uint32_t ne_offset;
};
static_assert(sizeof(MzHeader) == 64);

struct NeHeader {
  uint8_t magic[2];  // "NE"
  uint8_t linker_version, linker_revision;
  uint16_t entry_table_offset, entry_table_length;
  uint32_t crc;
  uint16_t flags, auto_data_segment, heap_size, stack_size;
  uint32_t start_cs_ip, start_ss_sp;
  uint16_t segment_count, module_count, nonresident_names_length;
  uint16_t segment_table_offset, resource_table_offset, resident_names_offset;
  uint16_t module_table_offset, imported_names_offset;
  uint32_t nonresident_names_offset;
  uint16_t movable_entries, alignment_shift, resource_segments;
  uint8_t target_os, other_flags;
  uint16_t gangload_offset, gangload_length, min_code_swap, windows_version;
};
static_assert(sizeof(NeHeader) == 64);

struct ResourceType {
  uint16_t type_id;  // 0 ends the table; the high bit marks a numbered type
  uint16_t count;
  uint32_t reserved;
};
static_assert(sizeof(ResourceType) == 8);

struct ResourceEntry {
  uint16_t offset;  // both in units of 1 << alignment shift
  uint16_t length;
  uint16_t flags, id;
  uint32_t reserved;
};
static_assert(sizeof(ResourceEntry) == 12);

struct FntHeader {
  uint16_t version;
  uint32_t size;
  char copyright[60];
  uint16_t type, points, vertical_res, horizontal_res, ascent;
  uint16_t internal_leading, external_leading;
  uint8_t italic, underline, strike_out;
  uint16_t weight;
  uint8_t char_set;
  uint16_t pixel_width, pixel_height;
  uint8_t pitch_and_family;
  uint16_t average_width, max_width;
  uint8_t first_char, last_char, default_char, break_char;
  uint16_t width_bytes;
  uint32_t device, face, bits_pointer, bits_offset;
  uint8_t reserved;
};
static_assert(sizeof(FntHeader) == 118);

struct FntHeaderV3Extension {
  uint32_t flags;
  uint16_t a_space, b_space, c_space;
  uint32_t colour_pointer;
  uint8_t reserved[16];
};
static_assert(sizeof(FntHeaderV3Extension) == 30);

struct GlyphEntryV2 {
  uint16_t width, offset;
};
static_assert(sizeof(GlyphEntryV2) == 4);

struct GlyphEntryV3 {
  uint16_t width;
  uint32_t offset;
};
static_assert(sizeof(GlyphEntryV3) == 6);
#pragma pack(pop)

constexpr uint16_t fnt_version_2 = 0x200;
constexpr uint16_t fnt_version_3 = 0x300;
constexpr uint16_t fnt_type_vector = 1;
constexpr uint16_t resource_type_font = 0x8008;
constexpr uint16_t max_alignment_shift = 15;

}  // namespace platform::fon
