// Compression is zlib's fast level with the Up filter: the figures are
// mostly white rows and long straight lines, which that keeps small.
#include "platform/picture_png.h"

#include <png.h>

#include <algorithm>
#include <thread>

#include "platform/pdf_document.h"

namespace platform {
namespace {

constexpr int compression_level = 3;
// Each worker holds one picture's whole raster while it encodes, so this cap bounds memory as well
// as threads.
constexpr unsigned most_threads = 8;

// libpng requires that its error handler never return: this one keeps the message in encode's
// `error`, then jumps back to the setjmp there.
void on_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// Compares the three low bytes and ignores the top one: 0x808080 is grey, 0x808081 is not.
bool all_grey(const PictureRaster& raster) {
  return std::all_of(raster.pixels.begin(), raster.pixels.end(), [](uint32_t p) {
    return ((p >> 16) & 0xFF) == (p & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
  });
}

void fill_row(const PictureRaster& raster, int y, bool grey, std::vector<png_byte>& row) {
  // Widened before multiplying, so the offset of a late row in a large raster cannot overflow int.
  const uint32_t* pixels = raster.pixels.data() + static_cast<std::size_t>(y) * raster.width;
  for (int x = 0; x < raster.width; ++x) {
    if (grey) {
      row[x] = static_cast<png_byte>(pixels[x] & 0xFF);
      continue;
    }
    // Each cast keeps the low byte: 0x123456 is written as 0x12, 0x34, 0x56.
    row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
    row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
    row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
  }
}

bool encode(const PictureRaster& raster, std::string& bytes, std::string& error) {
  bytes.clear();
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  const bool grey = all_grey(raster);
  // Built before setjmp: a jump back from libpng then skips no constructor or destructor, and the
  // return frees the buffer.
  std::vector<png_byte> row(static_cast<std::size_t>(raster.width) * (grey ? 1 : 3));
  // setjmp gives 0 when first reached and nonzero when on_png_error jumps here, so this branch
  // cleans up after every later libpng failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error.empty()) error = "out of memory";
    return false;
  }
  png_set_write_fn(png, &bytes, append_bytes, nullptr);
  png_set_IHDR(png, info, raster.width, raster.height, 8,
               grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, compression_level);
  png_write_info(png, info);
  for (int y = 0; y < raster.height; ++y) {
    fill_row(raster, y, grey, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool picture_png(const Picture& picture, double pixels_per_point, std::string& bytes,
                 std::string& error) {
  PictureRaster raster;
  return raster_picture(picture, pixels_per_point, raster, error) && encode(raster, bytes, error);
}

bool pictures_png(const std::vector<const Picture*>& pictures, double pixels_per_point,
                  std::vector<std::string>& files, std::string& error) {
  // Sized before any thread starts, so no element moves while workers fill their own.
  files.assign(pictures.size(), {});
  if (pictures.empty()) return true;
  // The first one alone: it loads the module and fills the font caches
  // that the painters on the other threads then share (Cairo locks them).
  if (!picture_png(*pictures[0], pixels_per_point, files[0], error)) return false;
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
  std::vector<std::string> errors(threads);
  // Not vector<bool>, whose packed bits would make threads writing neighbouring flags race.
  std::vector<char> failed(threads, 0);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // With 10 pictures and 4 threads, thread 0 takes 1, 5, 9 and thread 1 takes 2, 6. A failure
      // stops only its own thread.
      for (std::size_t i = 1 + t; i < pictures.size() && !failed[t]; i += threads)
        failed[t] = !picture_png(*pictures[i], pixels_per_point, files[i], errors[t]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  // The cause reported is the lowest-numbered failed thread's, not necessarily the earliest
  // picture's.
  for (unsigned t = 0; t < threads; ++t) {
    if (failed[t]) {
      error = errors[t];
      return false;
    }
  }
  return true;
}

}  // namespace platform
