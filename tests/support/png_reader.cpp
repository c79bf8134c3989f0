// The PNG reader: libpng's sequential reader, whose one transformation
// unpacks pixels of 1, 2 or 4 bits to a byte each, their values unchanged.
#include "support/png_reader.h"

#include <csetjmp>
#include <cstdio>

namespace probe {

namespace {

// libpng jumps back here on bad bytes; the caller owns the file.
bool read_png_from(std::FILE* file, PngFile& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out.width = png_get_image_width(png, info);
  out.height = png_get_image_height(png, info);
  out.colour_type = png_get_color_type(png, info);
  out.bit_depth = png_get_bit_depth(png, info);
  png_set_packing(png);
  png_read_update_info(png, info);
  png_colorp entries = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &entries, &count)) {
    for (int i = 0; i < count; ++i) {
      out.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
    }
  }
  out.rows.assign(out.height, std::vector<uint8_t>(png_get_rowbytes(png, info)));
  for (auto& row : out.rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

PngFile read_png(const std::string& path) {
  PngFile out;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return out;
  out.read = read_png_from(file, out);
  std::fclose(file);
  return out.read ? out : PngFile{};
}

bool holds_colour_indices(const PngFile& png) {
  return png.read && png.colour_type == PNG_COLOR_TYPE_PALETTE;
}

}  // namespace probe
