// The layout is made once and every file painted from it, so an SVG and a
// PDF of one command show the very same drawing. Each file is written the
// one safe way (platform/file_writer.h); the SVG and PNG files are renamed
// into place together at the end, so a failure leaves none of them.
#include "control/figure_files.h"

#include <algorithm>

#include "platform/file_writer.h"
#include "platform/pdf_document.h"
#include "platform/picture_png.h"
#include "platform/svg_picture.h"

namespace control {
namespace {

const char* figure_title(analysis::Language language) {
  return language == analysis::Language::russian ? "Эпюры Q и M" : "Q and M diagrams";
}

// A PDF's file is committed when its document closes.
bool write_pdf(const drawing::FigureLayout& layout, const std::string& path,
               analysis::Language language, std::string& error) {
  platform::NewFile file;
  platform::PdfDocument document;
  if (!platform::begin_file(file, path, error) ||
      !platform::open_pdf(document, file, layout.picture.width, layout.picture.height,
                          figure_title(language), error))
    return false;
  platform::place_picture(document, layout.picture, 0, 0);
  return platform::close_pdf(document, error);
}

// An SVG or PNG file written whole, left for the caller to commit.
bool begin_picture_file(const drawing::FigureLayout& layout, const std::string& path,
                        platform::NewFile& file, std::string& error) {
  std::string bytes;
  if (!figure_bytes(layout, *figure_format(path), bytes, error)) {
    error = path + ": " + error;
    return false;
  }
  if (!platform::begin_file(file, path, error)) return false;
  if (platform::write_bytes(file, bytes, error)) return true;
  platform::abandon_file(file);
  return false;
}

bool write_all(const drawing::FigureLayout& layout, const std::vector<std::string>& paths,
               analysis::Language language, std::vector<platform::NewFile>& pending,
               std::string& error) {
  std::vector<std::string> done;
  for (const std::string& path : paths) {
    // A file named twice is drawn once.
    if (std::find(done.begin(), done.end(), path) != done.end()) continue;
    done.push_back(path);
    if (*figure_format(path) == FigureFormat::pdf) {
      if (!write_pdf(layout, path, language, error)) return false;
      continue;
    }
    pending.emplace_back();
    if (!begin_picture_file(layout, path, pending.back(), error)) {
      pending.pop_back();
      return false;
    }
  }
  return true;
}

}  // namespace

bool figure_bytes(const drawing::FigureLayout& layout, FigureFormat format, std::string& bytes,
                  std::string& error) {
  if (format == FigureFormat::svg) {
    bytes = platform::svg_document(layout.picture);
    return true;
  }
  return platform::picture_png(layout.picture, figure_png_pixels_per_point, bytes, error);
}

bool write_figures(const analysis::ExactBeam& beam, const std::vector<std::string>& paths,
                   const drawing::FigureStyle& style, std::string& error) {
  const drawing::FigureLayout layout =
      drawing::layout_figure(beam, figure_width, figure_height, style);
  std::vector<platform::NewFile> pending;
  const bool written = write_all(layout, paths, style.language, pending, error);
  platform::release_drawing_fonts();
  if (!written) {
    for (platform::NewFile& file : pending) platform::abandon_file(file);
    return false;
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (!platform::commit_file(pending[i], error)) {
      for (std::size_t j = i + 1; j < pending.size(); ++j) platform::abandon_file(pending[j]);
      return false;
    }
  }
  return true;
}

}  // namespace control
