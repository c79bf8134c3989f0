// Numbers are written from whole hundredths with integer arithmetic, which
// no C locale can change (a Russian one must not turn 12.5 into "12,5"
// inside an attribute) and every build's library has.
#include "platform/svg_picture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Two decimals are a hundredth of a point: finer than any printer.
std::string number(double value) {
  // Everything after this rounding is integer work: 12.5 becomes 1250, then whole 12 and part 50.
  // The sign is read from hundredths because whole loses it: -0.5 has whole 0. A value such as
  // -0.004 rounds to 0 and comes out as "0", not "-0".
  const long long hundredths = std::llround(value * 100);
  const long long whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
  std::string s = (hundredths < 0 ? "-" : "") + std::to_string(whole);
  if (part != 0) {
    s += '.';
    // The tens digit is written even when it is 0, so 3.07 does not turn into "3.7"; a zero in the
    // last place is dropped, so part 50 gives ".5".
    s += static_cast<char>('0' + part / 10);
    if (part % 10 != 0) s += static_cast<char>('0' + part % 10);
  }
  return s;
}

std::string colour(uint32_t rgb) {
  // Exactly "#", six digits and the terminating null; the mask below keeps the number to six
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

// Going byte by byte is sound for UTF-8, since every byte of a multi-byte character is 0x80 or
// above and matches none of these cases.
std::string escaped(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string path_element(const PicturePath& path) {
  std::string d;
  for (std::size_t i = 0; i < path.points.size(); ++i)
    d += (i == 0 ? "M" : " L") + number(path.points[i].x) + " " + number(path.points[i].y);
  if (path.closed) d += " Z";
  std::string element = "<path d=\"" + d + "\" fill=\"" +
                        (path.fill ? colour(*path.fill) : std::string("none")) + "\"";
  // Without a stroke attribute SVG draws no outline, so a width of 0 leaves out the dash as well.
  if (path.stroke_width > 0) {
    element += " stroke=\"" + colour(path.stroke) + "\" stroke-width=\"" +
               number(path.stroke_width) + "\" stroke-linejoin=\"round\"";
    // A single value serves as the length of both dash and gap.
    if (path.dash > 0) element += " stroke-dasharray=\"" + number(path.dash) + "\"";
  }
  return element + "/>\n";
}

const char* anchor_name(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::middle: return "middle";
    case TextAnchor::end: return "end";
    default: return "start";
  }
}

std::string text_element(const PictureText& text) {
  std::string element = "<text x=\"" + number(text.x) + "\" y=\"" + number(text.baseline_y) +
                        "\" font-size=\"" + number(text.size) + "\"";
  if (text.bold) element += " font-weight=\"bold\"";
  if (text.anchor != TextAnchor::start)
    element += std::string(" text-anchor=\"") + anchor_name(text.anchor) + "\"";
  if (text.colour != picture_black) element += " fill=\"" + colour(text.colour) + "\"";
  return element + ">" + escaped(text.utf8) + "</text>\n";
}

}  // namespace

std::string svg_document(const Picture& picture) {
  // The same numbers go into the size in points and the viewBox, so one unit of the picture's
  // coordinates is one point.
  const std::string w = number(picture.width), h = number(picture.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "pt\" height=\"" +
                    h + "pt\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  // SVG paints in document order: background first, then paths, with the texts on top.
  if (picture.background)
    out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
           colour(*picture.background) + "\"/>\n";
  for (const PicturePath& path : picture.paths) out += path_element(path);
  out += std::string("<g font-family=\"") + picture_font_family + ", sans-serif\">\n";
  for (const PictureText& text : picture.texts) out += text_element(text);
  return out + "</g>\n</svg>\n";
}

}  // namespace platform
