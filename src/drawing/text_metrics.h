// How much room a figure's text takes, known without a font library: the
// advance widths of the figure's font (platform::picture_font_family, its
// regular and bold faces) for every character the figures write, so that
// the layout can keep labels apart before anything is painted.
#pragma once

#include <string_view>

namespace drawing {

// Above and below the baseline, as fractions of the size; the boxes the
// layout keeps apart are the text's advance by (ascent + descent) x size.
constexpr double text_ascent = 0.75;   // capitals and digits reach 0.73
constexpr double text_descent = 0.22;  // descenders reach 0.21

// The advance of the UTF-8 text at size points; a character outside the
// table counts as the widest one, so the box never falls short.
double text_width(std::string_view utf8, double size, bool bold);

}  // namespace drawing
