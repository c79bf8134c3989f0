// Painting a vector picture on a Cairo context: the one painter behind the
// figure's PDF pages and PNG pictures.
#pragma once

#include <cairo.h>

#include "platform/pdf_module.h"

namespace platform {

// The picture with its top left corner at (x, y) of the context's space.
void paint_picture(cairo_t* cr, const PdfPicture& picture, double x, double y);

}  // namespace platform
