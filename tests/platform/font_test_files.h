// Font files the font tests read: the program's own, built beside the test
// binaries, and Windows .FON files made by others (Debian's fonts-wine).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/program_runs.h"

namespace font_test {

inline const std::string built_fonts_dir = VERGO_BINARY_DIR "/share/vergo/fonts";
inline const std::string built_font_file = built_fonts_dir + "/TMSRMN.FON";
inline const std::string wine_fonts_dir = "/usr/share/wine/fonts";

using probe::read_bytes;

inline uint32_t get(const std::vector<uint8_t>& b, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t{b.at(at + i)} << (8 * i);
  return value;
}

inline void put(std::vector<uint8_t>& b, size_t at, size_t size, uint32_t value) {
  for (size_t i = 0; i < size; ++i) b.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// Where a FONT resource's table entry and its bytes lie in a sound file.
struct FontResource {
  size_t entry;   // its 12-byte entry in the resource table
  size_t offset;  // its FNT bytes
};

inline size_t ne_header(const std::vector<uint8_t>& b) { return get(b, 0x3c, 4); }
inline size_t resource_table(const std::vector<uint8_t>& b) {
  return ne_header(b) + get(b, ne_header(b) + 0x24, 2);
}

inline std::vector<FontResource> font_resources(const std::vector<uint8_t>& b) {
  std::vector<FontResource> found;
  const size_t table = resource_table(b);
  const unsigned shift = get(b, table, 2);
  size_t place = table + 2;
  while (uint32_t type = get(b, place, 2)) {
    const uint32_t count = get(b, place + 2, 2);
    place += 8;
    for (uint32_t i = 0; i < count; ++i, place += 12) {
      if (type == 0x8008) found.push_back({place, size_t{get(b, place, 2)} << shift});
    }
  }
  return found;
}

}  // namespace font_test
