// Value texts: numbers formatted into fixed-width texts with fill marks, and
// read back, including the texts that must not read as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "widgets/field_editor.h"
#include "support/cell_text.h"
#include "widgets/number_text.h"
#include "widgets/shift_text.h"

namespace {

// Tables write the fill mark as "~": "6.0~" is 6.0 and one fill mark.
using probe::readable;
using probe::value_text;

// Each row holds one value and two expected texts: blanks in front for format_real_right, and fill
// marks behind for format_real. A value that needs more than width places gives stars in both
// columns.
struct RealCase {
  float value;
  int16_t width;
  int16_t decimals;
  const char* right_aligned;
  const char* value_text;
};

TEST(FormatReal, RoundsTheExactStoredValueHalfUpAndAlignsLeft) {
  const RealCase cases[] = {
      {6.0f, 4, 1, " 6.0", "6.0~"},
      {4.0f, 4, 1, " 4.0", "4.0~"},
      {0.0f, 4, 1, "  .0", ".0~~"},
      {-0.0f, 4, 1, "  .0", ".0~~"},
      {0.5f, 4, 1, "  .5", ".5~~"},
      {0.05f, 4, 1, "  .1", ".1~~"},     // stored a little above 0.05
      {0.15f, 4, 1, "  .2", ".2~~"},     // stored a little above 0.15 (printf would say .1 too)
      {0.35f, 4, 1, "  .3", ".3~~"},     // stored a little below 0.35
      {-0.04f, 4, 1, "  .0", ".0~~"},    // no sign on a rounded zero
      {-0.06f, 4, 1, " -.1", "-.1~"},
      {-5.0f, 4, 1, "-5.0", "-5.0"},
      {12.25f, 4, 1, "12.3", "12.3"},    // exact tie rounds up, not to even
      {0.25f, 4, 1, "  .3", ".3~~"},
      {-12.25f, 5, 1, "-12.3", "-12.3"}, // away from zero
      {99.96f, 4, 1, "****", "****"},    // the carry adds a digit
      {100.0f, 4, 1, "****", "****"},
      {0.3f, 4, 0, "  0.", "0.~~"},
      {2.5f, 4, 0, "  3.", "3.~~"},
      {12.5f, 10, 1, "      12.5", "12.5~~~~~~"},
      {-1234.5f, 10, 1, "   -1234.5", "-1234.5~~~"},
      // 7 significant digits, later places written as 0
      {123456789.0f, 11, 1, "123456800.0", "123456800.0"},
      {1.23456789f, 12, 9, " 1.234568000", "1.234568000~"},
      {9999999.5f, 10, 1, "10000000.0", "10000000.0"},
      {0.000123456789f, 12, 9, "  .000123457", ".000123457~~"},
      {1e-30f, 4, 1, "  .0", ".0~~"},
      {3.4e38f, 4, 1, "****", "****"},
  };
  for (const RealCase& c : cases) {
    // The text starts as x in each place, so a place the formatter leaves unwritten shows up in
    // the comparison.
    std::string right(c.width, 'x');
    widgets::format_real_right(right, c.width, c.value, c.decimals);
    EXPECT_EQ(right, c.right_aligned) << c.value;
    std::string text(c.width, 'x');
    widgets::format_real(text, c.width, c.value, c.decimals);
    EXPECT_EQ(readable(text), c.value_text) << c.value;
  }
}

TEST(FormatReal, NotANumberOrInfinityFillsTheFieldWithStars) {
  for (float value : {std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
    std::string text(4, ' ');
    widgets::format_real(text, 4, value, 1);
    // Stars take up all four places and no fill mark is left, so the text is compared without
    // readable. Negative infinity gets no sign.
    EXPECT_EQ(text, "****");
  }
}

struct IntegerCase {
  int16_t value;
  int16_t width;
  const char* right_aligned;
  const char* value_text;
};

// Unlike a real, an integer zero keeps its digit. -1000 needs five places and overflows a width of
// 4. -32768 is the case to watch when changing the sign handling, since its magnitude does not fit
// int16_t.
TEST(FormatInteger, RightAlignsThenDropsLeadingBlanks) {
  const IntegerCase cases[] = {
      {20, 4, "  20", "20~~"},     {0, 4, "   0", "0~~~"},   {-300, 4, "-300", "-300"},
      {-1000, 4, "****", "****"},  {7, 1, "7", "7"},         {-32768, 6, "-32768", "-32768"},
      {32767, 4, "****", "****"},
  };
  for (const IntegerCase& c : cases) {
    std::string right(c.width, 'x');
    widgets::format_integer_right(right, c.width, c.value);
    EXPECT_EQ(right, c.right_aligned) << c.value;
    std::string text(c.width, 'x');
    widgets::format_integer(text, c.width, c.value);
    EXPECT_EQ(readable(text), c.value_text) << c.value;
  }
}

TEST(FormatInteger, BlanksTheTextPastTheWidth) {
  std::string text = "abcdefgh";
  // The width comes before the value: 5 is written into the first 4 places. The other four, which
  // held efgh, must turn into blanks and not fill marks.
  widgets::format_integer(text, 4, 5);
  EXPECT_EQ(readable(text), "5~~~    ");
}

// One text goes through both parsers, which may disagree: 1E1 is refused as an integer but reads
// as the real 10.
struct ParseCase {
  const char* text;
  bool integer_reads;
  int16_t integer;
  bool real_reads;
  float real;
  // parse_real may change its text: the first comma becomes a point, so 2,5 is left as 2.5. In
  // 1,2, the second comma stays and the value is 1.2.
  const char* text_after_real;
};

// An integer ends at a point or comma without rounding, so 7.9 reads as 7. Blanks are skipped, and
// an empty part, a lone sign or a lone point reads as 0. In a real, a sign after digits starts an
// exponent: 2-1 is 2 times 10 to the -1, or 0.2, while 5- has no exponent digits and is refused.
TEST(ParseValueText, ReadsTheLeadingPartUpToTheFirstFillMark) {
  const ParseCase cases[] = {
      {"20~~", true, 20, true, 20.0f, "20~~"},
      {"6.0~", true, 6, true, 6.0f, "6.0~"},
      {"2,5~", true, 2, true, 2.5f, "2.5~"},
      {".5~~", true, 0, true, 0.5f, ".5~~"},
      {"~~~~", true, 0, true, 0.0f, "~~~~"},
      {"~12~", true, 0, true, 0.0f, "~12~"},
      {"-5~~", true, -5, true, -5.0f, "-5~~"},
      {"1 2~", true, 12, true, 12.0f, "1 2~"},
      {"20~5", true, 20, true, 20.0f, "20~5"},
      {"1E1~", false, 0, true, 10.0f, "1E1~"},
      {"1d-1", false, 0, true, 0.1f, "1d-1"},
      {"1,2,", true, 1, true, 1.2f, "1.2,"},
      {"12a~", false, 0, false, 0.0f, "12a~"},
      {"7.9~", true, 7, true, 7.9f, "7.9~"},
      {"1+1~", false, 0, true, 10.0f, "1+1~"},
      {"2-1~", false, 0, true, 0.2f, "2-1~"},
      {"-~~~", true, 0, true, 0.0f, "-~~~"},
      {".~~~", true, 0, true, 0.0f, ".~~~"},
      {"+ 7~", true, 7, true, 7.0f, "+ 7~"},
      {"****", false, 0, false, 0.0f, "****"},
      {"--5~", false, 0, false, 0.0f, "--5~"},
      {"5-~~", false, 0, false, 0.0f, "5-~~"},
      {"1.2.", true, 1, false, 0.0f, "1.2."},
      {"1E~~", false, 0, false, 0.0f, "1E~~"},
      {"E5~~", false, 0, false, 0.0f, "E5~~"},
  };
  for (const ParseCase& c : cases) {
    // No row expects 999, so finding it afterwards shows that a refused text left the result
    // untouched.
    int16_t integer = 999;
    EXPECT_EQ(widgets::parse_integer(value_text(c.text), 4, integer), c.integer_reads) << c.text;
    EXPECT_EQ(integer, c.integer_reads ? c.integer : 999) << c.text;

    // The text needs a name here because it is compared again after parse_real has worked on it.
    std::string text = value_text(c.text);
    float real = 999.0f;
    EXPECT_EQ(widgets::parse_real(text, 4, real), c.real_reads) << c.text;
    EXPECT_EQ(real, c.real_reads ? c.real : 999.0f) << c.text;
    EXPECT_EQ(readable(text), c.text_after_real) << c.text;
  }
}

// Limits apply to the value and not to the number of characters: 000000012 has nine and still
// reads as 12.
TEST(ParseValueText, ChecksTheRangeOfItsKind) {
  const struct {
    const char* text;
    bool reads;
    int16_t value;
  } integers[] = {
      {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 0},
      {"-32769", false, 0},   {"99999999", false, 0},  {"000000012", true, 12},
  };
  for (const auto& c : integers) {
    int16_t value = 999;
    const std::string text = c.text;
    EXPECT_EQ(widgets::parse_integer(text, static_cast<int16_t>(text.size()), value), c.reads)
        << c.text;
    // The value in a refused row is only there to complete the row and is not compared.
    if (c.reads) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }

  // Too large is refused, too small is not: 1E39 exceeds the largest float, about 3.4E38, while
  // 1E-50 reads as 0. 1E-40 lies below the smallest normal float and must keep its value instead
  // of becoming 0.
  const struct {
    const char* text;
    bool reads;
    float value;
  } reals[] = {
      {"3.4E38", true, 3.4e38f},  {"-3.4E38", true, -3.4e38f}, {"1E39", false, 0.0f},
      {"-1E39", false, 0.0f},     {"1E99999", false, 0.0f},    {"1E-50", true, 0.0f},
      {"1E-40", true, 1e-40f},
  };
  for (const auto& c : reals) {
    float value = 999.0f;
    std::string text = c.text;
    EXPECT_EQ(widgets::parse_real(text, static_cast<int16_t>(text.size()), value), c.reads)
        << c.text;
    if (c.reads) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Exact equality can hold because each value has just one decimal and fits four places, so
// formatting loses no digit.
TEST(ParseValueText, ReadsBackWhatTheFormattersWrite) {
  for (float value : {0.1f, -0.7f, 3.5f, 12.3f, 99.9f, -9.9f}) {
    std::string text(4, ' ');
    widgets::format_real(text, 4, value, 1);
    float back = 0.0f;
    // An assertion that ends the test, since back means nothing after a refused text.
    ASSERT_TRUE(widgets::parse_real(text, 4, back)) << readable(text);
    EXPECT_EQ(back, value) << readable(text);
  }
}

// Places count from 1. Each place from first to last takes the character at place + step, then
// last + step gets the fill mark. With 4, 2, -1 on 6.0~, places 4, 3 and 2 take 0, the point and
// 6, and place 1 is filled. Going in the direction of step reads each character before it is
// overwritten.
TEST(ShiftText, MovesOnePlaceAndFillsThePlaceFreed) {
  const struct {
    const char* before;
    int16_t first, last, step;
    const char* after;
  } cases[] = {
      {"6.0~", 1, 3, 1, ".0~~"},  // delete at 1
      {"6.0~", 4, 2, -1, "~6.0"},  // open a place at 1: the last character drops
      {"abcd", 4, 5, -1, "abc~"},  // opening at the last place only fills it
      {"abcd", 4, 3, 1, "abc~"},   // deleting the last character
      {"abcd", 3, 1, 1, "a~cd"},   // count 0: only the fill mark, at last + step
  };
  for (const auto& c : cases) {
    std::string text = value_text(c.before);
    widgets::shift_text(text, c.first, c.last, c.step);
    EXPECT_EQ(readable(text), c.after) << c.before;
  }
}

}  // namespace
