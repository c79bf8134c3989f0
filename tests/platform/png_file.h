// Reads back a palette PNG exactly as written: size, colour type, palette
// entries and the raw index of every pixel. For the screenshot tests.
#pragma once

#include <png.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

struct PngFile {
  bool read = false;
  uint32_t width = 0, height = 0;
  int colour_type = -1, bit_depth = 0;
  std::vector<std::array<uint8_t, 3>> palette;
  std::vector<std::vector<uint8_t>> rows;
};

// libpng jumps back here on bad bytes; the caller owns the file.
inline bool read_png_from(std::FILE* file, PngFile& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out.width = png_get_image_width(png, info);
  out.height = png_get_image_height(png, info);
  out.colour_type = png_get_color_type(png, info);
  out.bit_depth = png_get_bit_depth(png, info);
  png_colorp entries = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &entries, &count)) {
    for (int i = 0; i < count; ++i) out.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
  }
  out.rows.assign(out.height, std::vector<uint8_t>(png_get_rowbytes(png, info)));
  for (auto& row : out.rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

inline PngFile read_png(const std::string& path) {
  PngFile out;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return out;
  out.read = read_png_from(file, out);
  std::fclose(file);
  return out.read ? out : PngFile{};
}
