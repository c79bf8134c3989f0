// The 80-bit extended real of the x87, worked in integers: 1 sign bit, a
// 15-bit exponent and a 64-bit significand with an explicit integer bit, every
// result rounded to nearest-even once, as the native long double of x86-64
// does. It gives the same bits where long double is another format.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace analysis {

__extension__ typedef unsigned __int128 uint128;

struct ExtendedReal;

// Called by the explicit conversions below: one rounding to nearest-even from
// the extended value, as the x87 store does; overflow gives inf, underflow a
// subnormal or zero, NaN keeps its sign and leading payload bits.
float to_float(ExtendedReal x);
double to_double(ExtendedReal x);

// Toward zero, as the built-in conversion; NaN gives 0 and values outside
// int64_t saturate (the built-in leaves both undefined).
int64_t to_int64(ExtendedReal x);

// One value, laid out as the x87 stores it. Built exactly from integers,
// float and double; from long double exactly where it is this format, else
// rounded once (WebAssembly's 128-bit long double, for literals like 0.1L).
// Encodings that no x87 operation produces (unnormals, pseudo-denormals,
// pseudo-NaNs) are taken by their bits and may differ from what the x87
// makes of them.
struct ExtendedReal {
  uint64_t significand = 0;    // bit 63 is the integer bit, clear in zeros and subnormals
  uint16_t sign_exponent = 0;  // sign in bit 15; exponent biased by 16383, 0x7FFF for inf and NaN

  ExtendedReal() = default;
  ExtendedReal(int64_t value);
  template <std::integral I>
  requires(std::signed_integral<I> || sizeof(I) < sizeof(int64_t)) ExtendedReal(I value)
      : ExtendedReal(static_cast<int64_t>(value)) {}
  ExtendedReal(float value);
  ExtendedReal(double value);
  ExtendedReal(long double value);

  // static_cast<float>, <double> and to integer types, as with long double.
  template <class T>
  requires(std::same_as<T, float> || std::same_as<T, double> || std::integral<T>) explicit
  operator T() const {
    if constexpr (std::same_as<T, float>) {
      return to_float(*this);
    } else if constexpr (std::same_as<T, double>) {
      return to_double(*this);
    } else {
      return static_cast<T>(to_int64(*this));
    }
  }
};

// The value with these fields as they are (tests and constants build any
// encoding with it).
ExtendedReal extended_from_bits(uint16_t sign_exponent, uint64_t significand);

// The IEEE binary128 value with these bits, rounded once to nearest-even.
ExtendedReal extended_from_binary128(uint128 bits);

// Arithmetic of the x87: correctly rounded, +0 for an exact zero sum of
// opposite signs, the real indefinite (negative quiet NaN) for invalid
// operations, and NaN operands passed on as the x87 chooses between them.
ExtendedReal operator+(ExtendedReal a, ExtendedReal b);
ExtendedReal operator-(ExtendedReal a, ExtendedReal b);
ExtendedReal operator*(ExtendedReal a, ExtendedReal b);
ExtendedReal operator/(ExtendedReal a, ExtendedReal b);
ExtendedReal operator-(ExtendedReal a);  // flips the sign bit, of NaN too

// IEEE comparisons: -0 equals +0, NaN is unordered with everything.
bool operator==(ExtendedReal a, ExtendedReal b);
std::partial_ordering operator<=>(ExtendedReal a, ExtendedReal b);

// As std::fabs, std::trunc and std::isnan do for long double.
ExtendedReal fabs(ExtendedReal x);
ExtendedReal trunc(ExtendedReal x);
bool isnan(ExtendedReal x);

}  // namespace analysis
