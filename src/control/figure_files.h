// The figure of an analysed beam written to files: SVG, PDF or PNG by the
// file name's extension, on an A5 landscape page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/exact_beam.h"
#include "drawing/figure_layout.h"

namespace control {

enum class FigureFormat { svg, pdf, png };

// The format the file name asks for (".svg", ".pdf", ".png", any case);
// none for another name or a bare extension.
std::optional<FigureFormat> figure_format(std::string_view path);

// The figure's page: A5 landscape, points.
constexpr double figure_width = 595.276;
constexpr double figure_height = 419.528;
// A PNG's resolution: 150 pixels an inch.
constexpr double figure_png_pixels_per_point = 150.0 / 72.0;

// The file's bytes for an SVG or PNG figure; false with the cause.
bool figure_bytes(const drawing::FigureLayout& layout, FigureFormat format, std::string& bytes,
                  std::string& error);

// Every file drawn from one layout, each under a temporary name and renamed
// into place once all are complete; false with one line naming the file.
bool write_figures(const analysis::ExactBeam& beam, const std::vector<std::string>& paths,
                   const drawing::FigureStyle& style, std::string& error);

}  // namespace control
