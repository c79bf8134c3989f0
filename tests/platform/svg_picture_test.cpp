// The SVG writer: text that would break the markup is escaped, and each
// path keeps its style.
#include <gtest/gtest.h>

#include <string>

#include "platform/svg_picture.h"

namespace {

// Builds one small picture and checks the markup that svg_document writes for it. The picture
// holds a dashed open path, a filled closed path and a bold text, so a style leaking from one
// element into the next would break an exact match. Each expectation searches for a substring,
// which leaves the order of the elements unchecked.
platform::Picture small_picture() {
  platform::Picture p;
  p.width = 100.5;
  p.height = 50;
  platform::PicturePath dashed;
  dashed.points = {{1.25, 2}, {30, 40.125}};
  dashed.stroke_width = 0.8;
  dashed.dash = 2.5;
  p.paths.push_back(dashed);
  platform::PicturePath area;
  area.points = {{0, 0}, {10, 0}, {10, 10}};
  area.closed = true;
  area.fill = 0xE4E4E4;
  p.paths.push_back(area);
  p.texts.push_back({5, 20, 8, true, platform::TextAnchor::middle, 0xC00000, "a<b & \"c\" > d"});
  return p;
}

TEST(SvgPicture, EscapesTextAndKeepsEachPathsStyle) {
  const std::string svg = platform::svg_document(small_picture());
  EXPECT_NE(svg.find("width=\"100.5pt\" height=\"50pt\" viewBox=\"0 0 100.5 50\""), std::string::npos);
  // Coordinates keep at most two decimals: 40.125 is an exact tie and must round up to 40.13,
  // while 1.25 and 2 gain no zeros.
  EXPECT_NE(svg.find("<path d=\"M1.25 2 L30 40.13\" fill=\"none\" stroke=\"#000000\" "
                     "stroke-width=\"0.8\" stroke-linejoin=\"round\" stroke-dasharray=\"2.5\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<path d=\"M0 0 L10 0 L10 10 Z\" fill=\"#e4e4e4\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"5\" y=\"20\" font-size=\"8\" font-weight=\"bold\" "
                     "text-anchor=\"middle\" fill=\"#c00000\">a&lt;b &amp; &quot;c&quot; &gt; d</text>"),
            std::string::npos)
      << svg;
}

}  // namespace
