// Text goes through Cairo's own font selection (fontconfig) by family
// name, shown as text, so that a PDF keeps every label searchable.
#include "platform/pdf/picture_paint.h"

namespace platform {
namespace {

// Paints a picture in layers: the optional background, then the paths, then the texts, so labels
// lie over lines. The helpers change colour, dash, line width and font freely, because
// paint_picture brackets them with cairo_save and cairo_restore and the caller's settings come
// back.
void set_colour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

void trace(cairo_t* cr, const PdfPicturePath& path) {
  cairo_new_path(cr);
  for (uint32_t i = 0; i < path.point_count; ++i) {
    const PicturePoint& p = path.points[i];
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  if (path.closed) cairo_close_path(cr);
}

void paint_path(cairo_t* cr, const PdfPicturePath& path) {
  if (path.point_count == 0) return;
  trace(cr, path);
  // An open path is not filled even when its filled flag is set.
  if (path.filled && path.closed) {
    set_colour(cr, path.fill);
    // cairo_fill would clear the path, leaving the stroke below nothing to draw.
    if (path.stroke_width > 0)
      cairo_fill_preserve(cr);
    else
      cairo_fill(cr);
  }
  if (path.stroke_width <= 0) return;
  set_colour(cr, path.stroke);
  cairo_set_line_width(cr, path.stroke_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A count of 0 turns off a dash left by the path before; a single length of 3 draws 3 on, 3 off.
  cairo_set_dash(cr, &path.dash, path.dash > 0 ? 1 : 0, 0);
  cairo_stroke(cr);
}

void paint_text(cairo_t* cr, const PdfPictureText& text) {
  cairo_select_font_face(cr, picture_font_family, CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, text.size);
  double x = text.x;
  if (text.anchor != 0) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.utf8, &extents);
    // With x 100 and an advance of 40, anchor 1 starts at 80 and anchor 2 at 60.
    x -= text.anchor == 1 ? extents.x_advance / 2 : extents.x_advance;
  }
  set_colour(cr, text.colour);
  cairo_move_to(cr, x, text.baseline_y);
  cairo_show_text(cr, text.utf8);
}

}  // namespace

void paint_picture(cairo_t* cr, const PdfPicture& picture, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (picture.has_background) {
    set_colour(cr, picture.background);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    cairo_fill(cr);
  }
  for (uint32_t i = 0; i < picture.path_count; ++i) paint_path(cr, picture.paths[i]);
  for (uint32_t i = 0; i < picture.text_count; ++i) paint_text(cr, picture.texts[i]);
  cairo_restore(cr);
}

}  // namespace platform
