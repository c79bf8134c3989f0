// Seeded random operands for comparing the emulated extended real with the
// x87's long double: values shaped like the analysis's (decimal floats,
// 16-bit integers and what it makes of them) and the encodings where
// rounding is hard (ties, cancellation, the ends of the range, NaN).
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <random>

#include "extended_bits.h"

#if LDBL_MANT_DIG == 64

namespace extended_probe {

using Rng = std::mt19937_64;

inline int uniform(Rng& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

inline uint16_t signed_field(Rng& rng, int field) {
  return static_cast<uint16_t>(field | ((rng() & 1) != 0 ? 0x8000 : 0));
}

// A normal with its exponent field in [low, high] and a full significand.
inline ExtendedReal full_in(Rng& rng, int low, int high) {
  return extended_from_bits(signed_field(rng, uniform(rng, low, high)), rng() | integer_bit);
}

// A normal with 1..max_bits significant bits, as sums of floats and integers have.
inline ExtendedReal short_in(Rng& rng, int low, int high, int max_bits = 24) {
  const int width = uniform(rng, 1, max_bits);
  const uint64_t top = (rng() >> (64 - width)) | (uint64_t{1} << (width - 1));
  return extended_from_bits(signed_field(rng, uniform(rng, low, high)), top << (64 - width));
}

// A normal whose significand is its integer bit and one or two bits anywhere
// below: the bits a sum must not lose past its guard bits.
inline ExtendedReal sparse_in(Rng& rng, int low, int high) {
  const uint64_t bits = integer_bit | (uint64_t{1} << uniform(rng, 0, 62)) |
                        ((rng() & 1) != 0 ? uint64_t{1} << uniform(rng, 0, 62) : 0);
  return extended_from_bits(signed_field(rng, uniform(rng, low, high)), bits);
}

inline ExtendedReal subnormal(Rng& rng) {
  return extended_from_bits(signed_field(rng, 0), rng() >> uniform(rng, 1, 63));
}

// Near the bottom of the range: subnormals and the lowest normals.
inline ExtendedReal tiny(Rng& rng) {
  return (rng() & 1) != 0 ? subnormal(rng) : full_in(rng, 1, 70);
}

inline ExtendedReal huge(Rng& rng) { return full_in(rng, 0x7FFE - 70, 0x7FFE); }

inline ExtendedReal special(Rng& rng) {
  // Few payloads, so that two NaNs often differ only in sign or quietness.
  const uint64_t payload = static_cast<uint64_t>(uniform(rng, 0, 3)) << 40;
  const ExtendedReal choices[] = {
      extended_from_bits(signed_field(rng, 0), 0),                 // zero
      extended_from_bits(signed_field(rng, 0x7FFF), integer_bit),  // inf
      extended_from_bits(signed_field(rng, 0x7FFF), integer_bit | (uint64_t{1} << 62) | payload),
      extended_from_bits(signed_field(rng, 0x7FFF), integer_bit | payload | 1),  // signalling
      extended_from_bits(signed_field(rng, 0), 1),                               // tiniest
      extended_from_bits(signed_field(rng, 0x7FFE), ~uint64_t{0}),               // largest
      extended_from_bits(signed_field(rng, 1), integer_bit),                     // smallest normal
  };
  return choices[uniform(rng, 0, 6)];
}

// What the analysis combines: decimal floats as typed, integers of 16 bits,
// and their products, quotients and differences, worked natively.
inline ExtendedReal analysis_like(Rng& rng) {
  static const float tenths[] = {1.0f, 10.0f, 100.0f, 1000.0f};
  const auto f = static_cast<float>(uniform(rng, -32768, 32767)) / tenths[uniform(rng, 0, 3)];
  const auto g = static_cast<float>(uniform(rng, -9999, 9999)) / tenths[uniform(rng, 0, 3)];
  const auto k = static_cast<int16_t>(uniform(rng, -32768, 32767));
  switch (uniform(rng, 0, 5)) {
    case 0:
      return from_native(f);
    case 1:
      return from_native(static_cast<long double>(f) * k);
    case 2:
      return from_native(k == 0 ? f : static_cast<long double>(f) / k);
    case 3:
      return from_native(static_cast<long double>(f) - g);
    case 4:
      return from_native((static_cast<long double>(f) - g) * (static_cast<long double>(f) + g) / 2);
    default:
      return from_native(k);
  }
}

// A second operand close to a: a few units off in its last place, or a
// shorter one up to 70 binary places below or above; either sign.
inline ExtendedReal nearby(Rng& rng, ExtendedReal a) {
  const int field = a.sign_exponent & 0x7FFF;
  ExtendedReal b = a;
  if ((rng() & 1) != 0) {
    b.significand = (a.significand + static_cast<uint64_t>(uniform(rng, -3, 3))) | integer_bit;
  } else {
    const int shifted = std::clamp(field + uniform(rng, -70, 70), 1, 0x7FFE);
    b = (rng() & 1) != 0 ? short_in(rng, shifted, shifted, 40) : full_in(rng, shifted, shifted);
  }
  // Field 1 where a is zero or subnormal: no arithmetic gives a set integer bit in field 0.
  b.sign_exponent = signed_field(rng, std::max(b.sign_exponent & 0x7FFF, 1));
  return b;
}

struct Pair {
  ExtendedReal a;
  ExtendedReal b;
};

// Operand pairs of every kind the rounding can stumble on.
inline Pair random_pair(Rng& rng) {
  switch (uniform(rng, 0, 9)) {
    case 0:
      return {analysis_like(rng), analysis_like(rng)};
    case 1: {
      const ExtendedReal a = full_in(rng, 1, 0x7FFE);
      return {a, nearby(rng, a)};
    }
    case 2: {
      const ExtendedReal a = analysis_like(rng);
      return {a, nearby(rng, a)};
    }
    case 3:
      return {full_in(rng, 1, 0x7FFE), full_in(rng, 1, 0x7FFE)};
    case 4:
      return {tiny(rng), (rng() & 1) != 0 ? tiny(rng) : full_in(rng, bias - 70, bias + 70)};
    case 5:
      return {huge(rng), (rng() & 1) != 0 ? huge(rng) : tiny(rng)};
    case 6: {  // sums that end exactly half-way between two extended values
      const int field = uniform(rng, 100, 0x7FFE - 100);
      const int below = field - uniform(rng, 62, 70);
      if ((rng() & 1) != 0) return {sparse_in(rng, field, field), sparse_in(rng, below, below)};
      return {short_in(rng, field, field, 40), short_in(rng, below, below, 8)};
    }
    case 7:  // products one or two bits too long: ties half the time
      return {full_in(rng, bias - 200, bias + 200), short_in(rng, bias - 200, bias + 200, 4)};
    case 8:
      return {special(rng), analysis_like(rng)};
    default:
      return {special(rng), special(rng)};
  }
}

// Values around a format's range, many of them exactly half-way between two
// of its values, or one unit of the extended format beside half-way.
inline ExtendedReal around_format(Rng& rng, int precision, int format_bias) {
  const int low = bias - format_bias - precision - 3;
  const int high = bias + format_bias + 1;
  if ((rng() & 3) == 0) return short_in(rng, low, high, precision + 2);
  ExtendedReal x = full_in(rng, low, high);
  if ((rng() & 1) != 0) {
    const uint64_t half = uint64_t{1} << (63 - precision);
    x.significand =
        ((x.significand & ~(2 * half - 1)) | half) + static_cast<uint64_t>(uniform(rng, -1, 1));
  }
  return x;
}

}  // namespace extended_probe

#endif  // LDBL_MANT_DIG == 64
