// Screenshots: the framebuffer and the palette as a 640 x 350 PNG with a
// 16-entry palette, so every pixel value is the colour index it holds.
// Written for speed at a small cost in size, since scripted sessions take
// one at every step: four bits a pixel, no row filters, zlib's fast level.
#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "platform/file_writer.h"
#include "platform/screen.h"
#include "platform/screenshot.h"

namespace platform {

namespace {

constexpr int palette_size = 16;
constexpr int bit_depth = 4;
constexpr int row_bytes = screen_width / 2;
// zlib's fast matcher; the screens' long runs and repeated rows still
// compress to within a fifth of the default level's size. Its window and
// tables are a third of the default ones: memory touched for the first time
// costs a short-lived process more than the matches it would find, and
// repeated rows lie a few rows apart.
constexpr int compression_level = 2;
constexpr int window_bits = 14;  // 16 KB, some 50 rows
constexpr int memory_level = 6;

// libpng reports errors by longjmp; the message is kept for the caller.
void on_png_error(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  *text = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Two colour indices a byte, the left pixel in the high four bits.
void pack_row(const uint8_t* pixels, png_byte* packed) {
  for (int i = 0; i < row_bytes; ++i) {
    packed[i] = static_cast<png_byte>((pixels[2 * i] & 0x0F) << 4 | (pixels[2 * i + 1] & 0x0F));
  }
}

// libpng hands over the encoded bytes; they are kept in memory and written
// as one file once the picture is complete.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// Everything that libpng may jump out of lives here, with no C++ objects of
// its own that would need destroying.
bool encode(std::string& bytes, const ScreenState& s, std::string& message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, on_png_error,
                                            on_png_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  png_color palette[palette_size];
  for (int i = 0; i < palette_size; ++i) {
    const uint32_t rgb = palette_rgb(static_cast<uint8_t>(i));
    palette[i] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                  static_cast<png_byte>(rgb)};
  }
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, append_bytes, no_flush);
  png_set_IHDR(png, info, screen_width, screen_height, bit_depth, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, palette_size);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, compression_level);
  png_set_compression_window_bits(png, window_bits);
  png_set_compression_mem_level(png, memory_level);
  png_write_info(png, info);
  png_byte packed[row_bytes];
  for (int y = 0; y < screen_height; ++y) {
    pack_row(s.pixels[y], packed);
    png_write_row(png, packed);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool encode_screenshot(std::string& bytes, std::string& error) {
  error = "out of memory";
  return encode(bytes, screen(), error);
}

bool write_screenshot(const std::string& path, std::string& error) {
  const std::string what = path + ": cannot write the screenshot: ";
  std::string bytes, message;
  if (!encode_screenshot(bytes, message)) {
    error = what + message;
    return false;
  }
  // A new file renamed over the old one: a full disk or a kill leaves the
  // old picture whole. Not synced: scripts take one at every step, and the
  // sync would take longer than the session.
  if (write_file(path, bytes, error, Durability::renamed)) return true;
  error = what + error.substr(std::min(error.size(), path.size() + 2));
  return false;
}

}  // namespace platform
