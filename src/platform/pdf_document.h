// A printable document: pages of one size, each holding parts of the
// screen as pictures, text in a sans-serif font, and frames. Coordinates
// are points (1/72 inch) from the page's top left corner. The drawing is
// done by the document module (pdf_module.h), loaded on the first open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_writer.h"
#include "platform/vector_picture.h"

namespace platform {

struct PdfDocument {
  void* module_document = nullptr;  // null: not open
  NewFile file;                     // the document is written into it
};

struct PdfBox {
  double x = 0, y = 0, width = 0, height = 0;
};

enum class PdfFont { regular, bold };

// Starts the document in the file the caller began, which the document
// takes over (it is abandoned when the document cannot be opened). Its
// metadata holds the title and a fixed date, so the same pages give the same
// bytes. False with the cause in `error` (the module that could not be
// loaded, or Cairo's refusal).
bool open_pdf(PdfDocument& document, NewFile& file, double page_width, double page_height,
              std::string_view title, std::string& error);

// The screen's pixel rows first_y ... last_y, every column, stretched over
// the box with each pixel a sharp rectangle.
void place_screen(PdfDocument& document, int16_t first_y, int16_t last_y, const PdfBox& box);
// UTF-8 text starting at x on the baseline y.
void write_text(PdfDocument& document, double x, double baseline_y, double size, PdfFont font,
                std::string_view utf8);
// How wide write_text would make the text.
double text_width(PdfDocument& document, double size, PdfFont font, std::string_view utf8);
// The box's outline in black.
void draw_frame(PdfDocument& document, const PdfBox& box, double line_width);

// The vector picture with its top left corner at (x, y).
void place_picture(PdfDocument& document, const Picture& picture, double x, double y);

// Ends the page; the next drawing goes on a new one.
void end_page(PdfDocument& document);
// Writes the rest of the document and commits its file (a page begun and
// not ended is the last one). False with "FILE: cause" when anything could
// not be written; the file is then removed.
// The fonts stay loaded for other drawings: release_drawing_fonts lets go.
bool close_pdf(PdfDocument& document, std::string& error);

// A picture painted into pixels, 0x00RRGGBB row by row.
struct PictureRaster {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// The picture painted on white, pixels_per_point pixels a point, by the
// same module; false with the cause in `error`.
bool raster_picture(const Picture& picture, double pixels_per_point, PictureRaster& raster,
                    std::string& error);

// Lets go of the fonts that pictures and documents used, once a run has
// drawn all it draws.
void release_drawing_fonts();

}  // namespace platform
