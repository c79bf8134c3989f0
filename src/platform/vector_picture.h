// A vector picture in points (1/72 inch) from its top left corner: paths
// (lines and filled areas) and text, painted in the order listed, paths
// first. The figure is laid out into one of these once; the PDF, PNG and
// SVG painters only paint it, so all three show the same drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PicturePoint {
  double x = 0, y = 0;
};

// Colours as 0xRRGGBB.
constexpr uint32_t picture_black = 0x000000;
constexpr uint32_t picture_white = 0xFFFFFF;

struct PicturePath {
  std::vector<PicturePoint> points;
  bool closed = false;
  double stroke_width = 0;  // 0: not stroked
  uint32_t stroke = picture_black;
  double dash = 0;  // the length of each dash and gap; 0 solid
  std::optional<uint32_t> fill;  // closed paths only
};

enum class TextAnchor { start, middle, end };

struct PictureText {
  double x = 0, baseline_y = 0;
  double size = 10;
  bool bold = false;
  TextAnchor anchor = TextAnchor::start;
  uint32_t colour = picture_black;
  std::string utf8;
};

struct Picture {
  double width = 0, height = 0;
  std::optional<uint32_t> background;  // painted over the whole picture first
  std::vector<PicturePath> paths;
  std::vector<PictureText> texts;
};

// The font every painter names: a packaged sans-serif with Cyrillic.
constexpr const char* picture_font_family = "Liberation Sans";

}  // namespace platform
