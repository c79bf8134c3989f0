// The figure's format by the file name's ending, in every build: the
// option is read the same way even where figures cannot be drawn.
#include <algorithm>
#include <cctype>
#include <string>

#include "control/figure_files.h"

namespace control {

std::optional<FigureFormat> figure_format(std::string_view path) {
  std::string name(path.substr(path.rfind('/') + 1));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name.size() <= 4) return std::nullopt;
  if (name.ends_with(".svg")) return FigureFormat::svg;
  if (name.ends_with(".pdf")) return FigureFormat::pdf;
  if (name.ends_with(".png")) return FigureFormat::png;
  return std::nullopt;
}

}  // namespace control
