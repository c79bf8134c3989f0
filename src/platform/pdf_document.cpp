// The document through its module, opened with dlopen from beside the
// program the first time a document is opened. The screen's part is handed
// over as RGB pixels through the palette, as a screenshot shows it.
#include "platform/pdf_document.h"

#include <vector>

#include "platform/pdf_module.h"
#include "platform/module_loader.h"
#include "platform/screen.h"

namespace platform {
namespace {

// Turns the program's pictures, strings and screen rows into plain C data and passes them to the
// module through one table of entry points, which all documents share. The table is loaded by the
// first open_pdf or raster_picture. The calls that draw on a document rely on an earlier
// successful open_pdf for both the table and the module's document. close_pdf then commits the
// file or abandons it.
Module the_module;
const PdfApi* the_api = nullptr;  // the open module's entry points

// Loads the module once; false with the cause when it is missing or broken.
bool load_module(std::string& error) {
  // A failed load leaves the pointer null, so the next call tries again.
  if (!the_api) the_api = open_module_api<PdfApi>(pdf_module_file, pdf_api_name, the_module, error);
  return the_api != nullptr;
}

int bold_flag(PdfFont font) { return font == PdfFont::bold ? 1 : 0; }

// The picture lent to the module as plain C data, valid while this lives.
struct PictureView {
  // The picture below points into these two vectors, while points and label text stay in the
  // source Picture, which must therefore outlive the view unchanged.
  std::vector<PdfPicturePath> paths;
  std::vector<PdfPictureText> texts;
  PdfPicture picture{};
};

int anchor_code(TextAnchor anchor) {
  return anchor == TextAnchor::middle ? 1 : anchor == TextAnchor::end ? 2 : 0;
}

void view_of(const Picture& p, PictureView& view) {
  for (const PicturePath& path : p.paths)
    view.paths.push_back({path.points.data(), static_cast<uint32_t>(path.points.size()),
                          path.closed ? 1 : 0, path.stroke_width, path.stroke, path.dash,
                          path.fill ? 1 : 0, path.fill.value_or(0)});
  for (const PictureText& text : p.texts)
    view.texts.push_back({text.x, text.baseline_y, text.size, text.bold ? 1 : 0,
                          anchor_code(text.anchor), text.colour, text.utf8.c_str()});
  // Filled in last, since a push_back may move a vector's storage and leave an earlier pointer
  // dangling.
  view.picture = {p.width,
                  p.height,
                  p.background ? 1 : 0,
                  p.background.value_or(0),
                  view.paths.data(),
                  static_cast<uint32_t>(view.paths.size()),
                  view.texts.data(),
                  static_cast<uint32_t>(view.texts.size())};
}

}  // namespace

bool open_pdf(PdfDocument& document, NewFile& file, double page_width, double page_height,
              std::string_view title, std::string& error) {
  // Taken over before anything can fail, so each failure below abandons the file here and the
  // caller has nothing left to clean up.
  document.file = std::move(file);
  file = NewFile{};
  if (!load_module(error)) {
    abandon_file(document.file);
    return false;
  }
  char cause[256] = {};
  // The string copy supplies the terminating zero that a string_view may lack, and it lives until
  // the call returns.
  document.module_document = the_api->open(document.file.descriptor, page_width, page_height,
                                             std::string(title).c_str(), cause, sizeof cause);
  if (!document.module_document) {
    error = document.file.shown_path + ": " + cause;
    abandon_file(document.file);
  }
  return document.module_document != nullptr;
}

void place_screen(PdfDocument& document, int16_t first_y, int16_t last_y, const PdfBox& box) {
  // Both rows count: 10 to 19 gives a height of 10. last_y must not lie before first_y, and both
  // must be rows of the screen.
  const int height = last_y - first_y + 1;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(screen_width) * height);
  const ScreenState& s = screen();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < screen_width; ++x)
      pixels[static_cast<std::size_t>(y) * screen_width + x] = palette_rgb(s.pixels[first_y + y][x]);
  }
  the_api->image(document.module_document, pixels.data(), screen_width, height, &box);
}

void write_text(PdfDocument& document, double x, double baseline_y, double size, PdfFont font,
                std::string_view utf8) {
  the_api->text(document.module_document, x, baseline_y, size, bold_flag(font),
                  std::string(utf8).c_str());
}

double text_width(PdfDocument& document, double size, PdfFont font, std::string_view utf8) {
  return the_api->text_width(document.module_document, size, bold_flag(font),
                               std::string(utf8).c_str());
}

void draw_frame(PdfDocument& document, const PdfBox& box, double line_width) {
  the_api->frame(document.module_document, &box, line_width);
}

void place_picture(PdfDocument& document, const Picture& picture, double x, double y) {
  PictureView view;
  view_of(picture, view);
  the_api->picture(document.module_document, &view.picture, x, y);
}

void end_page(PdfDocument& document) { the_api->end_page(document.module_document); }

bool close_pdf(PdfDocument& document, std::string& error) {
  // A document that never opened, or is already closed, counts as success and its file is left
  // alone.
  if (!document.module_document) return true;
  char cause[256] = {};
  // The module writes its remaining bytes here, so the file can be committed only afterwards. It
  // frees its document on failure too, hence the pointer is dropped before the result is looked
  // at.
  const bool closed = the_api->close(document.module_document, cause, sizeof cause);
  document.module_document = nullptr;
  if (closed) return commit_file(document.file, error);
  error = document.file.shown_path + ": " + cause;
  abandon_file(document.file);
  return false;
}

bool raster_picture(const Picture& picture, double pixels_per_point, PictureRaster& raster,
                    std::string& error) {
  if (!load_module(error)) return false;
  // Adding 0.5 before the cut rounds to the nearest pixel: 100.4 points at 2 pixels a point make
  // 200.8, so 201.
  raster.width = static_cast<int>(picture.width * pixels_per_point + 0.5);
  raster.height = static_cast<int>(picture.height * pixels_per_point + 0.5);
  // The module paints straight into this buffer with rows of exactly width pixels, so it must have
  // its full size before the call.
  raster.pixels.assign(static_cast<std::size_t>(raster.width) * raster.height, 0);
  PictureView view;
  view_of(picture, view);
  char cause[256] = {};
  if (!the_api->raster(&view.picture, pixels_per_point, raster.pixels.data(), raster.width,
                       raster.height, cause, sizeof cause)) {
    error = cause;
    return false;
  }
  return true;
}

void release_drawing_fonts() {
  // Without a loaded module there are no fonts to release. Close every document first, because
  // Cairo's shared font data is torn down here.
  if (the_api) the_api->release_fonts();
}

}  // namespace platform
