// What the program and its document module exchange. The module (Cairo,
// and with it the font and window-system libraries Cairo is built with) is
// opened at run time only when a document is written, so every other run
// loads none of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pdf_document.h"

namespace platform {

// The module's file name, and where it lies relative to the program's bin/.
constexpr const char* pdf_module_path = "../lib/vergo/modules/vergo-pdf.so";

}  // namespace platform

// The module's entry points, looked up by these names. A document is the
// module's own record, handed back to every call.
extern "C" {
// Null with the cause in error when no document can be made. The document
// is written to the open file descriptor, which the caller closes.
void* vergo_pdf_open(int descriptor, double page_width, double page_height, const char* title,
                     char* error, size_t error_size);
// width x height pixels, 0x00RRGGBB row by row, stretched over the box unsmoothed.
void vergo_pdf_image(void* document, const uint32_t* pixels, int width, int height,
                     const platform::PdfBox* box);
void vergo_pdf_text(void* document, double x, double baseline_y, double size, int bold,
                    const char* utf8);
double vergo_pdf_text_width(void* document, double size, int bold, const char* utf8);
void vergo_pdf_frame(void* document, const platform::PdfBox* box, double line_width);
void vergo_pdf_end_page(void* document);
// Writes the rest and frees the document; false with the cause.
bool vergo_pdf_close(void* document, char* error, size_t error_size);
}
