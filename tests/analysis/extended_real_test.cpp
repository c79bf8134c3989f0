// The emulated extended real on hand-worked cases that hold on any machine:
// rounding to nearest-even in every operation and store, the zeros, infinities
// and NaNs the x87 gives, and IEEE comparisons.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/extended_real.h"
#include "analysis/xreal.h"
#include "extended_bits.h"

namespace {

using namespace extended_probe;

// Each result is worked out while the table is built and then compared as raw bits. In 1/3 the 64
// kept bits end in 1010 and the bits after them run on as 1010..., more than half a unit, so the
// last digit goes up from A to B.
TEST(ExtendedReal, RoundsToNearestEvenOnEveryOperation) {
  const ExtendedReal one = 1;
  // With the exponent field 0 the significand counts in steps of 2^-16445. Half of this value lies
  // midway between 0 and 1 step and ties to the even 0, while half of 3 steps ties to 2.
  const ExtendedReal tiniest = extended_from_bits(0, 1);  // 2^-16445
  // 0x7FFE is the highest exponent field of a finite value, as 0x7FFF is kept for infinities and
  // NaNs, so doubling this has to overflow.
  const ExtendedReal largest = extended_from_bits(0x7FFE, ~uint64_t{0});
  struct Case {
    const char* what;
    ExtendedReal result;
    // Sign and exponent word first, then the 64-bit significand, whose top bit is stored and not
    // implied.
    Bits expected;
  } cases[] = {
      {"1/3 rounds up", one / 3, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
      {"2/3", ExtendedReal(2) / 3, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
      {"1/10 is the 0.1L literal", one / 10, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},
      {"1 + half an ulp ties to even", one + power_of_two(-64), {0x3FFF, integer_bit}},
      {"1 + an ulp", one + power_of_two(-63), {0x3FFF, integer_bit | 1}},
      {"just above the tie rounds up",
       one + extended_from_bits(bias - 64, integer_bit | (uint64_t{1} << 32)),
       {0x3FFF, integer_bit | 1}},
      {"1 - a quarter ulp rounds back to 1", one - power_of_two(-66), {0x3FFF, integer_bit}},
      {"x - x is +0", ExtendedReal(-2.5) - ExtendedReal(-2.5), {0x0000, 0}},
      {"-0 + -0 is -0", -ExtendedReal(0) + -ExtendedReal(0), {0x8000, 0}},
      {"-0 - +0 is -0", -ExtendedReal(0) - ExtendedReal(0), {0x8000, 0}},
      {"largest * 2 overflows", largest * 2, {0x7FFF, integer_bit}},
      {"smallest normal / 2 is subnormal", power_of_two(-16382) / 2, {0x0000, integer_bit >> 1}},
      {"tiniest / 2 ties to zero", tiniest / 2, {0x0000, 0}},
      {"3 tiniest / 2 ties to 2", ExtendedReal(3) * tiniest / 2, {0x0000, 2}},
      {"subnormals add exactly", tiniest + tiniest, {0x0000, 2}},
      {"1 / -0", one / -ExtendedReal(0), {0xFFFF, integer_bit}},
      {"inf - inf is the indefinite",
       power_of_two(16384) - power_of_two(16384),
       {0xFFFF, 0xC000000000000000}},
      {"0 * inf", ExtendedReal(0) * power_of_two(16384), {0xFFFF, 0xC000000000000000}},
      {"0 / 0", ExtendedReal(0) / ExtendedReal(0), {0xFFFF, 0xC000000000000000}},
      {"a NaN operand passes on quietened",
       one - extended_from_bits(0xFFFF, integer_bit | 9),
       {0xFFFF, 0xC000000000000009}},
      {"of two NaNs the larger significand",
       extended_from_bits(0x7FFF, 0xC000000000000005) *
           extended_from_bits(0xFFFF, 0xC000000000000009),
       {0xFFFF, 0xC000000000000009}},
      {"trunc(-0.75) is -0", analysis::trunc(ExtendedReal(-0.75)), {0x8000, 0}},
      {"trunc(2^62 + 0.5)",
       analysis::trunc(power_of_two(62) + ExtendedReal(0.5)),
       {bias + 62, integer_bit}},
      {"float 0.1f is exact", ExtendedReal(0.1f), {0x3FFB, 0xCCCCCD0000000000}},
      {"float subnormal is normal here",
       ExtendedReal(std::ldexp(1.0f, -149)),
       {bias - 149, integer_bit}},
      {"int16 -32768", ExtendedReal(int16_t{-32768}), {0xC00E, integer_bit}},
  };
  // Comparing the hex of the bits tells -0 from +0 and checks a NaN's sign and payload. An == on
  // the values would pass the wrong zero and fail on each NaN.
  for (const Case& c : cases) EXPECT_EQ(hex(bits(c.result)), hex(c.expected)) << c.what;
}

// The spacing of floats just above 1 is 2^-23, so 2^-24 is the tie. In the double rounding case a
// step through double, spaced 2^-52 there, would drop the 2^-60, leave a bare tie and give 1.0f.
TEST(ExtendedReal, StoresToFloatAndDoubleInOneRounding) {
  const ExtendedReal one = 1;
  struct Case {
    const char* what;
    float result;
    float expected;
  } to_float[] = {
      {"1 + half a float ulp ties to 1", analysis::to_float(one + power_of_two(-24)), 1.0f},
      {"1 + 1.5 ulp ties to 1 + 2 ulp",
       analysis::to_float(one + ExtendedReal(3) * power_of_two(-24)), 1.0f + 0x1p-22f},
      // Once from extended, never through double: 1 + 2^-24 + 2^-60 rounds up.
      {"no double rounding", analysis::to_float(one + power_of_two(-24) + power_of_two(-60)),
       1.0f + 0x1p-23f},
      {"1/3", analysis::to_float(one / 3), 1.0f / 3.0f},
      {"overflow to inf", analysis::to_float(power_of_two(128)), INFINITY},
      {"2^-150 ties to 0", analysis::to_float(power_of_two(-150)), 0.0f},
      {"1.5 * 2^-150 to the smallest subnormal",
       analysis::to_float(ExtendedReal(3) * power_of_two(-151)), 0x1p-149f},
      {"-2^-16000 to -0", analysis::to_float(-power_of_two(-16000)), -0.0f},
  };
  // Bits again, because -0.0f == 0.0f would hide a lost sign in the -2^-16000 case.
  for (const Case& c : to_float) {
    EXPECT_EQ(std::bit_cast<uint32_t>(c.result), std::bit_cast<uint32_t>(c.expected)) << c.what;
  }
  // The 11 bits dropped from 1/3 are 0x2AB, below the half of 0x400, so the store rounds down
  // although the division rounded up.
  EXPECT_EQ(std::bit_cast<uint64_t>(analysis::to_double(one / 3)), 0x3FD5555555555555u);
  // Here the dropped bits are 0x4CD, above half, so the store rounds up and meets the double
  // nearest to 0.1.
  EXPECT_EQ(std::bit_cast<uint64_t>(analysis::to_double(one / 10)), std::bit_cast<uint64_t>(0.1));
  // 2^1024 is finite as an extended value but one step past the range of double, so the overflow
  // happens in the store.
  EXPECT_EQ(std::bit_cast<uint64_t>(analysis::to_double(power_of_two(1024))),
            std::bit_cast<uint64_t>(HUGE_VAL));
  // The cast has to round the way to_float does.
  EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(one / 3)),
            std::bit_cast<uint32_t>(1.0f / 3.0f));
}

TEST(ExtendedReal, ComparesAsIeee) {
  const ExtendedReal nan = ExtendedReal(0) / ExtendedReal(0);
  const ExtendedReal zero = 0;
  EXPECT_TRUE(zero == -zero);
  EXPECT_FALSE(zero < -zero);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  // A NaN is unordered, so both comparisons are false; >= can't be built as the negation of <.
  EXPECT_FALSE(nan < ExtendedReal(1) || nan >= ExtendedReal(1));
  EXPECT_TRUE(ExtendedReal(-3) < ExtendedReal(-2));
  EXPECT_TRUE(extended_from_bits(0, 1) > zero);
  EXPECT_TRUE(ExtendedReal(32767) >= 32767.0L);
  // 2^16384 is past the extended range and stands for infinity here, so its negative must sort
  // below each finite value.
  EXPECT_TRUE(-power_of_two(16384) < ExtendedReal(-32768.0L));
  EXPECT_TRUE(analysis::isnan(nan));
  // Infinity shares the exponent field 0x7FFF with the NaNs; only the significand bits below the
  // integer bit tell them apart.
  EXPECT_FALSE(analysis::isnan(power_of_two(16384)));
}

}  // namespace
