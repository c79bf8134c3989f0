// Reading and writing the bits of extended reals in the tests: the two
// fields compared as one record and printed in hex, and (where long double
// is the x87's) the native value with the same bits.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "analysis/extended_real.h"

namespace extended_probe {

using analysis::extended_from_bits;
using analysis::ExtendedReal;

constexpr uint64_t integer_bit = uint64_t{1} << 63;
constexpr int bias = 16383;

struct Bits {
  uint16_t sign_exponent;
  uint64_t significand;
  bool operator==(const Bits&) const = default;
};

inline Bits bits(ExtendedReal x) { return {x.sign_exponent, x.significand}; }

inline std::string hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", b.sign_exponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

// How GoogleTest prints a Bits that differs.
inline void PrintTo(const Bits& b, std::ostream* out) { *out << hex(b); }

inline ExtendedReal power_of_two(int exponent) {
  return extended_from_bits(static_cast<uint16_t>(bias + exponent), integer_bit);
}

#if LDBL_MANT_DIG == 64

inline Bits native_bits(long double x) {
  Bits b{};
  std::memcpy(&b.significand, &x, sizeof b.significand);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + 8, sizeof b.sign_exponent);
  return b;
}

inline long double native(ExtendedReal x) {
  long double v = 0;
  std::memcpy(&v, &x.significand, sizeof x.significand);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.sign_exponent, sizeof x.sign_exponent);
  return v;
}

inline ExtendedReal from_native(long double x) {
  const Bits b = native_bits(x);
  return extended_from_bits(b.sign_exponent, b.significand);
}

#endif  // LDBL_MANT_DIG == 64

}  // namespace extended_probe
