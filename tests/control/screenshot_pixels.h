// Reads the program's own screenshots back as colour indices, so that tests
// of whole runs can check the pixels each step left on the screen.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace control_test {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // row after row
  int at(int x, int y) const { return indices[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Picture&) const = default;
};

// False when the file is missing or is not an 8-bit palette PNG.
inline bool read_picture(const std::string& path, Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
        png_get_bit_depth(png, info) == 8) {
      picture.width = static_cast<int>(png_get_image_width(png, info));
      picture.height = static_cast<int>(png_get_image_height(png, info));
      png_bytepp rows = png_get_rows(png, info);
      picture.indices.clear();
      for (int y = 0; y < picture.height; ++y) {
        picture.indices.insert(picture.indices.end(), rows[y], rows[y] + picture.width);
      }
      ok = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return ok;
}

}  // namespace control_test
