// The layout's text widths against the font the painters really use
// (Cairo through fontconfig): a box that fell short would let labels touch.
#include <gtest/gtest.h>

#include <string>

#include "drawing/text_metrics.h"
#include "platform/pdf_document.h"
#include "support/program_runs.h"

namespace {

// The painter's width is measured through an open PDF document, so a scratch file is begun and
// opened first, though its page is of no interest. The && matters: open_pdf needs the file that
// begin_file has started.
TEST(TextMetrics, WidthsAreThoseOfThePaintersFont) {
  const probe::ScratchDirectory dir("text-metrics");
  platform::PdfDocument document;
  std::string error;
  platform::NewFile file;
  ASSERT_TRUE(platform::begin_file(file, (dir.path / "m.pdf").string(), error) &&
              platform::open_pdf(document, file, 100, 100, "m", error))
      << error;
  const char* texts[] = {"R_A = 36.667 kN", "-23.333", "M₀ = 40 kN·m", "x₀ = 3,667 м",
                         "Опасное сечение: x = 3,667 м, M = 67,222 кН·м",
                         "Эпюра M построена на растянутых волокнах", "q = 0…10 кН/м", "+", "−",
                         "ЁЖЩЮЯ ёжщюя", "Dangerous section: |M| max"};
  for (const char* text : texts) {
    for (const bool bold : {false, true}) {
      const double painted = platform::text_width(
          document, 10, bold ? platform::PdfFont::bold : platform::PdfFont::regular, text);
      // The margin is 2 % plus a fixed 0.05, so a text painted 50 wide may differ by 1.05. The
      // fixed part keeps single characters such as "+" from being held to almost nothing.
      EXPECT_NEAR(drawing::text_width(text, 10, bold), painted, 0.02 * painted + 0.05)
          << text << (bold ? " (bold)" : "");
    }
  }
  EXPECT_TRUE(platform::close_pdf(document, error)) << error;
  // The fonts are let go after the document that used them is closed.
  platform::release_drawing_fonts();
}

TEST(TextMetrics, UnknownCharactersCountAsWide) {
  // The three bytes are one character in UTF-8. At size 10 it must count as at least 10 wide, a
  // full em.
  EXPECT_GE(drawing::text_width("\xE4\xB8\xAD", 10, false), 10.0);  // a CJK character
  EXPECT_EQ(drawing::text_width("", 10, false), 0.0);
}

}  // namespace
