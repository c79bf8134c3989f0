// The document through its module, opened with dlopen from beside the
// program the first time a document is opened. The screen's part is handed
// over as RGB pixels through the palette, as a screenshot shows it.
#include "platform/pdf_document.h"

#include <dlfcn.h>

#include <vector>

#include "platform/pdf_module.h"
#include "platform/module_loader.h"
#include "platform/screen.h"

namespace platform {
namespace {

struct PdfModule {
  void* handle = nullptr;
  decltype(&vergo_pdf_open) open = nullptr;
  decltype(&vergo_pdf_image) image = nullptr;
  decltype(&vergo_pdf_text) text = nullptr;
  decltype(&vergo_pdf_text_width) text_width = nullptr;
  decltype(&vergo_pdf_frame) frame = nullptr;
  decltype(&vergo_pdf_end_page) end_page = nullptr;
  decltype(&vergo_pdf_close) close = nullptr;
};

PdfModule the_module;

// Loads the module once; false with the cause when it is missing or broken.
bool load_module(std::string& error) {
  if (the_module.handle) return true;
  void* handle = open_module(pdf_module_path, error);
  if (!handle) return false;
  PdfModule m;
  m.handle = handle;
  constexpr const char* what = "the document module";
  if (!look_up(handle, "vergo_pdf_open", what, m.open, error) ||
      !look_up(handle, "vergo_pdf_image", what, m.image, error) ||
      !look_up(handle, "vergo_pdf_text", what, m.text, error) ||
      !look_up(handle, "vergo_pdf_text_width", what, m.text_width, error) ||
      !look_up(handle, "vergo_pdf_frame", what, m.frame, error) ||
      !look_up(handle, "vergo_pdf_end_page", what, m.end_page, error) ||
      !look_up(handle, "vergo_pdf_close", what, m.close, error)) {
    dlclose(handle);
    return false;
  }
  the_module = m;
  return true;
}

int bold_flag(PdfFont font) { return font == PdfFont::bold ? 1 : 0; }

}  // namespace

bool open_pdf(PdfDocument& document, NewFile& file, double page_width, double page_height,
              std::string_view title, std::string& error) {
  document.file = std::move(file);
  file = NewFile{};
  if (!load_module(error)) {
    abandon_file(document.file);
    return false;
  }
  char cause[256] = {};
  document.module_document = the_module.open(document.file.descriptor, page_width, page_height,
                                             std::string(title).c_str(), cause, sizeof cause);
  if (!document.module_document) {
    error = document.file.shown_path + ": " + cause;
    abandon_file(document.file);
  }
  return document.module_document != nullptr;
}

void place_screen(PdfDocument& document, int16_t first_y, int16_t last_y, const PdfBox& box) {
  const int height = last_y - first_y + 1;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(screen_width) * height);
  const ScreenState& s = screen();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < screen_width; ++x)
      pixels[static_cast<std::size_t>(y) * screen_width + x] = palette_rgb(s.pixels[first_y + y][x]);
  }
  the_module.image(document.module_document, pixels.data(), screen_width, height, &box);
}

void write_text(PdfDocument& document, double x, double baseline_y, double size, PdfFont font,
                std::string_view utf8) {
  the_module.text(document.module_document, x, baseline_y, size, bold_flag(font),
                  std::string(utf8).c_str());
}

double text_width(PdfDocument& document, double size, PdfFont font, std::string_view utf8) {
  return the_module.text_width(document.module_document, size, bold_flag(font),
                               std::string(utf8).c_str());
}

void draw_frame(PdfDocument& document, const PdfBox& box, double line_width) {
  the_module.frame(document.module_document, &box, line_width);
}

void end_page(PdfDocument& document) { the_module.end_page(document.module_document); }

bool close_pdf(PdfDocument& document, std::string& error) {
  if (!document.module_document) return true;
  char cause[256] = {};
  const bool closed = the_module.close(document.module_document, cause, sizeof cause);
  document.module_document = nullptr;
  if (closed) return commit_file(document.file, error);
  error = document.file.shown_path + ": " + cause;
  abandon_file(document.file);
  return false;
}

}  // namespace platform
