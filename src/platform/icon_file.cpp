// The window's icon: libpng's simplified reader turns any PNG into 32-bit
// pixels in the byte order SDL's ARGB format has on this machine.
#include "platform/icon_file.h"

#include <png.h>

#include "platform/program_paths.h"

namespace platform {
namespace {

constexpr int largest_icon = 1024;  // pixels a side; anything larger is no icon

}  // namespace

std::string window_icon_path() {
  return program_directory() + "/../share/icons/hicolor/64x64/apps/vergo.png";
}

bool read_icon(const std::string& path, IconPixels& icon) {
  icon = IconPixels{};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (image.width == 0 || image.height == 0 || image.width > largest_icon ||
      image.height > largest_icon) {
    png_image_free(&image);
    return false;
  }
  // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  icon.argb = std::move(pixels);
  icon.width = static_cast<int>(image.width);
  icon.height = static_cast<int>(image.height);
  return true;
}

}  // namespace platform
