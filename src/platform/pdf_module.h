// What the program and its document module exchange. The module (Cairo,
// and with it the font and window-system libraries Cairo is built with) is
// opened at run time only when a document is written, so every other run
// loads none of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pdf_document.h"
#include "platform/vector_picture.h"

namespace platform {

// The module's file in the program's modules folder.
constexpr const char* pdf_module_file = "vergo-pdf.so";

// A vector picture (vector_picture.h) as the module reads it: plain C data
// only, since the program and the module may each link their own C++
// runtime. The pointers lend the program's arrays for the call.
struct PdfPicturePath {
  const PicturePoint* points;
  uint32_t point_count;
  int closed;
  double stroke_width;  // 0: not stroked
  uint32_t stroke;      // 0xRRGGBB
  double dash;          // 0: solid
  int filled;
  uint32_t fill;
};

struct PdfPictureText {
  double x, baseline_y, size;
  int bold;
  int anchor;  // 0 start, 1 middle, 2 end
  uint32_t colour;
  const char* utf8;
};

struct PdfPicture {
  double width, height;
  int has_background;
  uint32_t background;
  const PdfPicturePath* paths;
  uint32_t path_count;
  const PdfPictureText* texts;
  uint32_t text_count;
};

// The module's entry points, in the one record it exports. A document is
// the module's own record, handed back to every call.
struct PdfApi {
  uint32_t size = sizeof(PdfApi);  // a record of another build differs
  // Null with the cause in error when no document can be made. The document
  // is written to the open file descriptor, which the caller closes.
  void* (*open)(int descriptor, double page_width, double page_height, const char* title,
                char* error, size_t error_size);
  // width x height pixels, 0x00RRGGBB row by row, stretched over the box unsmoothed.
  void (*image)(void* document, const uint32_t* pixels, int width, int height,
                const PdfBox* box);
  void (*text)(void* document, double x, double baseline_y, double size, int bold,
               const char* utf8);
  double (*text_width)(void* document, double size, int bold, const char* utf8);
  void (*frame)(void* document, const PdfBox* box, double line_width);
  // The picture with its top left corner at (x, y) of the page.
  void (*picture)(void* document, const PdfPicture* picture, double x, double y);
  void (*end_page)(void* document);
  // Writes the rest and frees the document; false with the cause.
  bool (*close)(void* document, char* error, size_t error_size);
  // The picture painted on white into width x height pixels (0x00RRGGBB, row
  // by row, in the caller's buffer), pixels_per_point pixels a point; false
  // with the cause.
  bool (*raster)(const PdfPicture* picture, double pixels_per_point, uint32_t* pixels, int width,
                 int height, char* error, size_t error_size);
  // Lets go of the fonts the drawings used (Cairo's and fontconfig's caches).
  void (*release_fonts)();
};

constexpr const char* pdf_api_name = "vergo_pdf_api";

}  // namespace platform

extern "C" const platform::PdfApi vergo_pdf_api;
