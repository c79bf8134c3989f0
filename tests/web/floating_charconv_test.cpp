// The browser build's floating-point from_chars and to_chars against the
// native library's: the same value, error and end on the texts the program
// reads (and on the forms around them), and the same shortest text for
// floats of every kind.
#include "web/stdlib/floating_charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives the same texts to read_real and std::from_chars, and the same floats to write_shortest and
// std::to_chars, and expects equal results. Reading is checked as float and as double over a list
// of edge forms, random decimal strings, and printed floats with their midpoints. Values are
// compared by their bits, so 0 and -0 count as different. The random generators have fixed seeds,
// so a failing text comes up again on the next run.
template <typename Real>
auto bits(Real value) {
  using Bits = std::conditional_t<sizeof(Real) == 4, uint32_t, uint64_t>;
  return std::bit_cast<Bits>(value);
}

template <typename Real>
void expect_reads_alike(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  Real ours = Real(1.5), native = Real(1.5);  // out of range must leave them alone
  const auto mine = floating_charconv::read_real(first, last, ours);
  const auto theirs = std::from_chars(first, last, native);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next text.
  ASSERT_EQ(mine.error, theirs.ec) << text;
  // Ends are compared as distances from the start: "1e+" has no exponent digits, so the number
  // stops after the 1 and both distances are 1.
  ASSERT_EQ(mine.end - first, theirs.ptr - first) << text;
  // A NaN has many bit patterns, so here it is enough that both are NaN. After an error both still
  // hold 1.5 and pass the bit comparison.
  if (std::isnan(native)) {
    ASSERT_TRUE(std::isnan(ours)) << text;
  } else {
    ASSERT_EQ(bits(ours), bits(native)) << text;
  }
}

// One text can end differently in the two types: "1e39" is out of range for a float but an
// ordinary double.
void expect_reads_alike_both(const std::string& text) {
  expect_reads_alike<float>(text);
  expect_reads_alike<double>(text);
}

std::string native_shortest(float value) {
  char text[64];
  // to_chars writes no terminating zero, so the string is cut at the returned pointer.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string our_shortest(float value) {
  char text[64];
  const auto result = floating_charconv::write_shortest(text, text + sizeof text, value);
  // This has to be EXPECT: a fatal ASSERT returns without a value, which a function returning a
  // string cannot do.
  EXPECT_EQ(result.error, std::errc{});
  return std::string(text, result.end);
}

TEST(FloatingCharconv, ReadsTheFormsAroundNumbersAlike) {
  const char* texts[] = {
      "0", "-0", "7", "6.0", ".5", "5.", "-2.75", "0.1", "100", "1e5", "1E5", "1e+5", "1e-5",
      "1e", "1e+", "1e-", "1ex", "2.5e3x", "12abc", "0x1p3", "00012.5000", "-.5", "-",
      ".", "-.", "", "+1", " 1", "e5", "x", "--1", "1..2", "1.2.3",
      "inf", "-inf", "INF", "Infinity", "infinit", "infx", "nan", "-nan", "NaN", "nan()",
      "nan(abc_12)", "nan(abc", "nan(a-b)", "i", "na",
      // Limits: the largest float, just past it, subnormals, underflow to zero.
      "3.4028235e38", "3.40282357e38", "3.4028236e38", "1e39", "1.17549435e-38",
      "1.1754942e-38", "1e-40", "1.4e-45", "1e-45", "7.1e-46", "7e-46", "1e-50", "0e-999",
      "1e400", "1e-400", "1.7976931348623157e308", "1.7976931348623159e308",
      "2.2250738585072014e-308", "4.9e-324", "2.4703282292062327e-324",
      "2.4703282292062328e-324", "1e-320",
      // Halfway between two floats, and a hair either side.
      "16777217", "16777217.000000001", "16777216.999999999", "0.100000001490116119384765625",
      "1.00000005960464477539062500", "1.000000059604644775390625001",
      "123456789012345678901234567890", "0.000000000000000000000000000000000000000000001"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    expect_reads_alike_both(text);
  }
}

TEST(FloatingCharconv, ReadsRandomNumbersAlike) {
  std::mt19937_64 random(20240611);
  const char digits[] = "0123456789";
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int length = 1 + static_cast<int>(random() % 24);
    // The point falls before digit number `point`, and the two largest values leave it out. With 3
    // digits, 0 gives ".123", 1 gives "1.23", and 3 or 4 give "123".
    const int point = static_cast<int>(random() % (length + 2));
    for (int d = 0; d < length; ++d) {
      if (d == point) text += '.';
      text += digits[random() % 10];
    }
    if (random() % 3 != 0) {
      // Exponents run from -350 to 349, past both ends of the double range, so overflow and
      // underflow come up as well as ordinary values.
      text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
    }
    expect_reads_alike_both(text);
  }
}

// Texts of random floats and of the midpoints between neighbours, where
// correct rounding is decided by the last digits.
TEST(FloatingCharconv, ReadsTextsOfFloatsAndTheirMidpointsAlike) {
  std::mt19937 random(866);
  for (int i = 0; i < 100000; ++i) {
    // Random bits rather than random numbers spread the values over all exponents, subnormals
    // included; the infinities and NaNs among them are skipped.
    const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    const double next = std::nextafter(value, std::numeric_limits<float>::infinity());
    // The sum of two neighbouring finite floats fits a double exactly, so the midpoint is not
    // rounded. Above the largest float the neighbour is infinity, and the text becomes "inf".
    const double midpoint = (static_cast<double>(value) + next) / 2;
    char text[64];
    // 6 places are too few to identify every float, 8 give the nine significant digits that do,
    // and 17 go beyond what a double needs.
    for (const int places : {6, 8, 9, 17}) {
      std::snprintf(text, sizeof text, "%.*e", places, static_cast<double>(value));
      expect_reads_alike_both(text);
      std::snprintf(text, sizeof text, "%.*e", places, midpoint);
      expect_reads_alike_both(text);
    }
    std::snprintf(text, sizeof text, "%.40e", midpoint);  // the exact midpoint
    expect_reads_alike_both(text);
  }
}

TEST(FloatingCharconv, WritesTheNativeShortestText) {
  std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.2f, 0.3f, 6.0f, 2.9f, 100.0f,
                               1e-4f, 1e-5f, 0.001f, 123456.0f, 1234567.0f, 12345678.0f,
                               123456789.0f, 1e10f, 1e20f, 1e21f, 3.0e38f, 16777216.0f,
                               std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
  // From the smallest subnormal to the largest power a float holds. For normal floats the
  // neighbour below a power of two is half as far away as the one above, which changes how few
  // digits are enough.
  for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));  // powers of two
  // Every hundredth from 0 to 200.
  for (int n = 0; n <= 20000; ++n) values.push_back(static_cast<float>(n) / 100);
  std::mt19937 random(350);
  for (int i = 0; i < 300000; ++i) values.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
  for (const float value : values) {
    // The native library may write a NaN's sign or kind, so NaN is checked apart, against a fixed
    // text.
    if (std::isnan(value)) continue;
    ASSERT_EQ(our_shortest(value), native_shortest(value)) << std::bit_cast<uint32_t>(value);
  }
  EXPECT_EQ(our_shortest(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(FloatingCharconv, RefusesAShortBuffer) {
  char text[3];
  // "0.125" needs five characters and the buffer has three; the error and the end at the buffer's
  // limit are what std::to_chars gives too.
  const auto result = floating_charconv::write_shortest(text, text + sizeof text, 0.125f);
  EXPECT_EQ(result.error, std::errc::value_too_large);
  EXPECT_EQ(result.end, text + sizeof text);
}

}  // namespace
