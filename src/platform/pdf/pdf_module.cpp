// The document module: Cairo's PDF surface. Text goes through Cairo's own
// font selection (fontconfig) by family name; pictures are image surfaces
// drawn with the nearest-pixel filter, so every pixel prints as a sharp box.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/pdf/picture_paint.h"
#include "platform/pdf_module.h"

namespace {

// Draws a PDF through Cairo behind a plain C interface. vergo_pdf_open makes a heap record holding
// a surface and its drawing context, and the caller hands that pointer back to every later call.
// The drawing calls report no errors themselves: Cairo remembers the first one, and
// vergo_pdf_close, which also frees the record, returns it.
constexpr const char* font_family = "Liberation Sans";
// Any fixed date: today's would make every run's file differ.
constexpr const char* fixed_date = "2000-01-01T00:00:00Z";
constexpr const char* creator = "vergo";

struct Document {
  cairo_surface_t* surface = nullptr;
  cairo_t* context = nullptr;
  int descriptor = -1;  // the caller's file: written, never closed here
  int write_error = 0;  // errno of the first write that failed
};

// Cairo's stream: every byte goes to the caller's file; the first failure
// is kept so the caller can say why ("No space left on device"), where
// Cairo itself only knows "error while writing to output stream".
cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  auto* d = static_cast<Document*>(closure);
  while (length > 0 && d->write_error == 0) {
    const ssize_t written = write(d->descriptor, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      d->write_error = written < 0 ? errno : ENOSPC;
      break;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return d->write_error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_t* context(void* document) { return static_cast<Document*>(document)->context; }

// Text drawing and measuring both set the font here on each call, so neither depends on what an
// earlier call left in the context, and a measured width matches the drawn text.
void select_font(cairo_t* cr, double size, int bold) {
  cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// A cause longer than the buffer is cut and still ends in a null; with size 0 the buffer is not
// touched.
void copy_error(const std::string& text, char* error, size_t error_size) {
  if (error_size > 0) std::snprintf(error, error_size, "%s", text.c_str());
}

void* open_document(int descriptor, double page_width, double page_height, const char* title,
                     char* error, size_t error_size) {
  auto* d = new Document;
  d->descriptor = descriptor;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(write_to_file, d, page_width, page_height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    copy_error(cairo_status_to_string(cairo_surface_status(surface)), error, error_size);
    cairo_surface_destroy(surface);
    delete d;
    return nullptr;
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, fixed_date);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, fixed_date);
  d->surface = surface;
  d->context = cairo_create(surface);
  return d;
}

void place_image(void* document, const uint32_t* pixels, int width, int height,
                     const platform::PdfBox* box) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) row[x] = pixels[y * width + x];
  }
  cairo_surface_mark_dirty(image);
  cairo_t* cr = context(document);
  cairo_save(cr);
  cairo_translate(cr, box->x, box->y);
  cairo_scale(cr, box->width / width, box->height / height);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void write_text(void* document, double x, double baseline_y, double size, int bold,
                    const char* utf8) {
  cairo_t* cr = context(document);
  select_font(cr, size, bold);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, x, baseline_y);
  cairo_show_text(cr, utf8);
}

double measure_text(void* document, double size, int bold, const char* utf8) {
  cairo_t* cr = context(document);
  select_font(cr, size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8, &extents);
  return extents.x_advance;
}

void draw_frame(void* document, const platform::PdfBox* box, double line_width) {
  cairo_t* cr = context(document);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, line_width);
  cairo_rectangle(cr, box->x, box->y, box->width, box->height);
  cairo_stroke(cr);
}

void place_picture(void* document, const platform::PdfPicture* picture, double x, double y) {
  platform::paint_picture(context(document), *picture, x, y);
}

void end_page(void* document) { cairo_show_page(context(document)); }

bool close_document(void* document, char* error, size_t error_size) {
  auto* d = static_cast<Document*>(document);
  cairo_status_t status = cairo_status(d->context);
  cairo_destroy(d->context);
  cairo_surface_finish(d->surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(d->surface);
  cairo_surface_destroy(d->surface);
  const int write_error = d->write_error;
  delete d;
  if (write_error != 0) {
    copy_error(std::strerror(write_error), error, error_size);
    return false;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    copy_error(cairo_status_to_string(status), error, error_size);
    return false;
  }
  return true;
}

bool raster_picture(const platform::PdfPicture* picture, double pixels_per_point, uint32_t* pixels,
                    int width, int height, char* error, size_t error_size) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width, height,
      width * static_cast<int>(sizeof(uint32_t)));
  cairo_t* cr = cairo_create(surface);
  // Unhinted glyphs in grey: the same pixels whichever drawings came before
  // (a document's fonts are unhinted, and Cairo shares faces between them).
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixels_per_point, pixels_per_point);
  platform::paint_picture(cr, *picture, 0, 0);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) copy_error(cairo_status_to_string(status), error, error_size);
  return status == CAIRO_STATUS_SUCCESS;
}

// Cairo and fontconfig keep their font caches for the life of the process;
// the documents and pictures are all this module draws, so the caller lets
// them go once it has drawn everything.
void release_fonts() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

extern "C" const platform::PdfApi vergo_pdf_api = {
    sizeof(platform::PdfApi), open_document,  place_image,   write_text,    measure_text,
    draw_frame,               place_picture,  end_page,      close_document, raster_picture,
    release_fonts};
