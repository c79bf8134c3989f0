// Reads a PNG back as written: size, colour type, bit depth, the palette
// entries and every row, pixels of fewer than 8 bits unpacked to a byte each
// (for the program's palette screenshots, the colour index of every pixel).
#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace probe {

struct PngFile {
  bool read = false;  // false: missing, or not a PNG libpng can read
  uint32_t width = 0, height = 0;
  int colour_type = -1, bit_depth = 0;
  std::vector<std::array<uint8_t, 3>> palette;
  std::vector<std::vector<uint8_t>> rows;
};

// The file's contents; a PngFile with `read` false when it cannot be read.
PngFile read_png(const std::string& path);

// True for a read palette PNG, whose row bytes are then colour indices.
bool holds_colour_indices(const PngFile& png);

}  // namespace probe
