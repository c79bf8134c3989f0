// The command line's number grammar, case by case, where it parts from the
// parameter screen's (an empty text, a sign alone, D, a bare-sign exponent)
// and at the ends of its ranges.
#include "control/command_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

using control::ValueRead;

// One text with the outcome of both readers. They part only at `too_small`, which read_length
// gives for texts from zero's side of 0.0001 that are not negative.
struct RealCase {
  const char* text;
  ValueRead real;    // read_real
  ValueRead length;  // read_length
  float value;       // when read
};

TEST(CommandNumbers, RealsAndLengthsReadOrSayWhy) {
  // The largest float is still read, while 1e39 is refused as too large instead of becoming
  // infinity. Underflow is no error for read_real: 1e-50 and 1e-400 both give 0.
  const float max = std::numeric_limits<float>::max();
  const RealCase cases[] = {
      {"6.5", ValueRead::read, ValueRead::read, 6.5f},
      {"6,5", ValueRead::read, ValueRead::read, 6.5f},
      {"+.5", ValueRead::read, ValueRead::read, 0.5f},
      {"65e-1", ValueRead::read, ValueRead::read, 6.5f},
      {"0.1", ValueRead::read, ValueRead::read, 0.1f},
      {"0.0001", ValueRead::read, ValueRead::read, 0.0001f},
      {"0.00009", ValueRead::read, ValueRead::too_small, 0.00009f},
      {"1e-50", ValueRead::read, ValueRead::too_small, 0.0f},
      {"1e-400", ValueRead::read, ValueRead::too_small, 0.0f},
      {"-1e-50", ValueRead::read, ValueRead::read, -0.0f},  // not positive: the check's to refuse
      {"-3", ValueRead::read, ValueRead::read, -3.0f},
      {"3.4028235e+38", ValueRead::read, ValueRead::read, max},
      {"1e39", ValueRead::too_large, ValueRead::too_large, 0.0f},
      {"-1e39", ValueRead::too_large, ValueRead::too_large, 0.0f},
      {"", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"-", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"1d3", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"1-3", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"1e", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"6,5,1", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"inf", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"nan", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"0x10", ValueRead::malformed, ValueRead::malformed, 0.0f},
      {"++1", ValueRead::malformed, ValueRead::malformed, 0.0f},
  };
  for (const RealCase& c : cases) {
    // 7 occurs nowhere in the table, so finding it afterwards proves that a refused text left the
    // output alone.
    float real = 7.0f, length = 7.0f;
    EXPECT_EQ(control::read_real(c.text, real), c.real) << c.text;
    EXPECT_EQ(control::read_length(c.text, length), c.length) << c.text;
    // Compares bits because == holds 0.0 and -0.0 equal, and "-1e-50" must keep its sign when it
    // rounds to zero.
    if (c.real == ValueRead::read)
      EXPECT_EQ(std::bit_cast<uint32_t>(real), std::bit_cast<uint32_t>(c.value)) << c.text;
    else
      EXPECT_EQ(real, 7.0f) << c.text;  // untouched
    if (c.length == ValueRead::read) EXPECT_EQ(length, c.value) << c.text;
    else EXPECT_EQ(length, 7.0f) << c.text;
  }
}

struct WholeCase {
  const char* text;
  bool read;
  int value;
};

// Both ends of the range belong to it: 1 and 640 are read, 0 and 641 refused. Blanks, a fraction
// or a lone sign are refused too, and 99999999999 must fail rather than wrap into an int16_t.
TEST(CommandNumbers, WholeNumbersReadOnlyInTheirRange) {
  const WholeCase cases[] = {
      {"1", true, 1},      {"+640", true, 640}, {"0", false, 0},   {"641", false, 0},
      {"5.0", false, 0},   {"", false, 0},      {"+", false, 0},   {"-1", false, 0},
      {" 5", false, 0},    {"5 ", false, 0},    {"99999999999", false, 0},
  };
  for (const WholeCase& c : cases) {
    // 9 is no row's value, so it shows whether a refused text changed the output.
    int16_t value = 9;
    EXPECT_EQ(control::read_whole(c.text, 1, 640, value), c.read) << c.text;
    EXPECT_EQ(value, c.read ? c.value : 9) << c.text;
  }
  // Without bounds the limit is the type's own: 2^64 - 1 is read and one more is refused. "-1"
  // must fail as well, not wrap round to the largest value as strtoull would have it.
  uint64_t seed = 0;
  EXPECT_TRUE(control::read_whole("18446744073709551615", seed));
  EXPECT_EQ(seed, std::numeric_limits<uint64_t>::max());
  EXPECT_FALSE(control::read_whole("18446744073709551616", seed));
  EXPECT_FALSE(control::read_whole("-1", seed));
}

}  // namespace
