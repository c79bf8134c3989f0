// The x87 extended real in integers. Every result is formed exactly (or with
// a sticky bit standing for the bits below) in a 128-bit integer and then
// rounded once by round_into, the one rounding rule of this file, which also
// serves the conversions to float and double.
//
// Sections: the encoding; rounding into a binary format; the NaN rules;
// conversions in; arithmetic; comparisons and functions; conversions out.
#include "analysis/extended_real.h"

#include <bit>
#include <cfloat>
#include <cstring>
#include <limits>
#include <utility>

namespace analysis {
namespace {

// --- The encoding -----------------------------------------------------------

constexpr uint16_t sign_bit = 0x8000;
constexpr int exponent_mask = 0x7FFF;  // also the field of inf and NaN
constexpr int extended_bias = 16383;
constexpr uint64_t integer_bit = uint64_t{1} << 63;
constexpr uint64_t quiet_bit = uint64_t{1} << 62;

int exponent_field(ExtendedReal x) { return x.sign_exponent & exponent_mask; }
bool negative(ExtendedReal x) { return (x.sign_exponent & sign_bit) != 0; }
bool is_infinite(ExtendedReal x) {
  return exponent_field(x) == exponent_mask && (x.significand << 1) == 0;
}
bool is_zero(ExtendedReal x) { return exponent_field(x) == 0 && x.significand == 0; }

uint16_t sign_of(bool is_negative) { return is_negative ? sign_bit : 0; }
ExtendedReal signed_zero(bool is_negative) { return extended_from_bits(sign_of(is_negative), 0); }
ExtendedReal infinity(bool is_negative) {
  return extended_from_bits(sign_of(is_negative) | exponent_mask, integer_bit);
}

// A finite nonzero value as significand * 2^(exponent - 63), with bit 63 of
// the significand set even for a subnormal.
struct Finite {
  bool negative;
  int exponent;
  uint64_t significand;
};

Finite unpack(ExtendedReal x) {
  const int field = exponent_field(x);
  const int lead = std::countl_zero(x.significand);
  return {negative(x), (field == 0 ? 1 : field) - extended_bias - lead, x.significand << lead};
}

// --- Rounding into a binary format ------------------------------------------

// Significand bits counting the leading one, and the exponent bias (which is
// also the largest exponent).
struct Format {
  int precision;
  int bias;
};
constexpr Format float_format{24, 127};
constexpr Format double_format{53, 1023};
constexpr Format extended_format{64, extended_bias};
constexpr Format binary128_format{113, extended_bias};

int exponent_bits(Format f) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(f.bias))) + 1;
}
int infinity_field(Format f) { return 2 * f.bias + 1; }

// The significand with its leading one (explicit: clear in a subnormal) and
// the biased exponent field, 0 for subnormals and zero.
struct Rounded {
  uint64_t significand;
  int exponent_field;
};

int bit_width(uint128 v) {
  const auto high = static_cast<uint64_t>(v >> 64);
  return static_cast<int>(high != 0 ? 64 + std::bit_width(high)
                                    : std::bit_width(static_cast<uint64_t>(v)));
}

// magnitude / 2^shift rounded to nearest-even; a left shift when shift <= 0.
uint128 shift_nearest_even(uint128 magnitude, int shift) {
  if (shift <= 0) return magnitude << -shift;
  if (shift > 128) return 0;
  if (shift == 128) return magnitude > (uint128{1} << 127) ? 1 : 0;
  const uint128 kept = magnitude >> shift;
  const uint128 rest = magnitude & ((uint128{1} << shift) - 1);
  const uint128 half = uint128{1} << (shift - 1);
  return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

// magnitude * 2^scale, magnitude nonzero, rounded once into the format (of
// up to 64 significand bits): to its subnormals below the normal range, to
// infinity above it. The lowest
// bit of magnitude may be sticky (stand for nonzero bits already dropped) as
// long as it lies two or more bits below the format's last place.
Rounded round_into(uint128 magnitude, int scale, Format f) {
  const int min_exponent = 1 - f.bias;
  const int top = bit_width(magnitude) - 1;
  int shift = top - (f.precision - 1);
  if (scale + top < min_exponent) shift += min_exponent - (scale + top);
  uint128 kept = shift_nearest_even(magnitude, shift);
  if (kept == 0) return {0, 0};
  const int exponent = scale + shift + bit_width(kept) - 1;
  if (bit_width(kept) > f.precision) kept >>= 1;  // rounded up to the next power of two
  if (exponent < min_exponent) return {static_cast<uint64_t>(kept), 0};
  if (exponent > f.bias) return {0, infinity_field(f)};
  return {static_cast<uint64_t>(kept), exponent + f.bias};
}

ExtendedReal pack(bool is_negative, uint128 magnitude, int scale) {
  const Rounded r = round_into(magnitude, scale, extended_format);
  const uint64_t significand = r.exponent_field == exponent_mask ? integer_bit : r.significand;
  return extended_from_bits(static_cast<uint16_t>(sign_of(is_negative) | r.exponent_field),
                            significand);
}

// --- The NaN rules ------------------------------------------------------------

// The real indefinite: what an invalid operation gives.
ExtendedReal indefinite() { return extended_from_bits(0xFFFF, integer_bit | quiet_bit); }

ExtendedReal quieted(ExtendedReal x) {
  x.significand |= quiet_bit;
  return x;
}

// The NaN the x87 passes on when an operand is NaN: of two, the one with the
// larger significand (so a quiet one over a signalling one), else the
// positive one; quiet in any case.
ExtendedReal chosen_nan(ExtendedReal a, ExtendedReal b) {
  if (!isnan(b)) return quieted(a);
  if (!isnan(a)) return quieted(b);
  if (a.significand != b.significand) return quieted(a.significand > b.significand ? a : b);
  return quieted(negative(a) ? b : a);
}

// --- Conversions in -----------------------------------------------------------

// The IEEE value of the format with these bits: exact for float and double.
// A NaN keeps its sign and its payload's leading bits and comes out quiet,
// as the x87 loads it.
ExtendedReal from_ieee(uint128 bits, Format f) {
  const int fraction_bits = f.precision - 1;
  const int width = exponent_bits(f);
  const bool is_negative = ((bits >> (fraction_bits + width)) & 1) != 0;
  const auto field = static_cast<int>((bits >> fraction_bits) & ((1u << width) - 1));
  const uint128 fraction = bits & ((uint128{1} << fraction_bits) - 1);
  if (field == infinity_field(f)) {
    if (fraction == 0) return infinity(is_negative);
    const auto payload = static_cast<uint64_t>(
        fraction_bits <= 63 ? fraction << (63 - fraction_bits) : fraction >> (fraction_bits - 63));
    return extended_from_bits(sign_of(is_negative) | exponent_mask,
                              integer_bit | quiet_bit | payload);
  }
  if (field == 0 && fraction == 0) return signed_zero(is_negative);
  const uint128 magnitude = field == 0 ? fraction : fraction | (uint128{1} << fraction_bits);
  return pack(is_negative, magnitude, (field == 0 ? 1 : field) - f.bias - fraction_bits);
}

// --- Arithmetic ---------------------------------------------------------------

// Bits kept below the larger operand's significand while adding: enough for
// a guard, a round and a sticky bit after any cancellation that can lose bits.
constexpr int sum_headroom = 62;

uint128 shift_right_sticky(uint128 v, int shift) {
  if (shift >= 128) return v != 0 ? 1 : 0;
  const uint128 dropped = v & ((uint128{1} << shift) - 1);
  return (v >> shift) | (dropped != 0 ? 1 : 0);
}

ExtendedReal add_finite(Finite x, Finite y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
    std::swap(x, y);
  const uint128 larger = uint128{x.significand} << sum_headroom;
  const uint128 smaller =
      shift_right_sticky(uint128{y.significand} << sum_headroom, x.exponent - y.exponent);
  const uint128 sum = x.negative == y.negative ? larger + smaller : larger - smaller;
  if (sum == 0) return signed_zero(false);
  return pack(x.negative, sum, x.exponent - 63 - sum_headroom);
}

// a + b with b's sign flipped when subtracting (a NaN b is passed on as it is).
ExtendedReal add(ExtendedReal a, ExtendedReal b, bool subtract) {
  if (isnan(a) || isnan(b)) return chosen_nan(a, b);
  const bool b_negative = negative(b) != subtract;
  if (is_infinite(a)) return is_infinite(b) && negative(a) != b_negative ? indefinite() : a;
  if (is_infinite(b)) return infinity(b_negative);
  if (is_zero(b)) return is_zero(a) ? signed_zero(negative(a) && b_negative) : a;
  if (subtract) b.sign_exponent ^= sign_bit;
  if (is_zero(a)) return b;
  return add_finite(unpack(a), unpack(b));
}

// Bits of the quotient kept past the 64 or 65 of the first division.
constexpr int quotient_extra_bits = 8;

// n * 2^(64 + extra) / d with a sticky last bit; n and d have bit 63 set.
uint128 quotient_bits(uint64_t n, uint64_t d) {
  const uint128 wide = uint128{n} << 64;
  const uint128 high = wide / d;
  const uint128 rest = (wide % d) << quotient_extra_bits;
  return (high << quotient_extra_bits) | (rest / d) | (rest % d != 0 ? 1 : 0);
}

}  // namespace

ExtendedReal extended_from_bits(uint16_t sign_exponent, uint64_t significand) {
  ExtendedReal x;
  x.sign_exponent = sign_exponent;
  x.significand = significand;
  return x;
}

ExtendedReal extended_from_binary128(uint128 bits) { return from_ieee(bits, binary128_format); }

ExtendedReal::ExtendedReal(int64_t value) {
  if (value == 0) return;
  const bool is_negative = value < 0;
  const uint64_t magnitude =
      is_negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  *this = pack(is_negative, magnitude, 0);
}

ExtendedReal::ExtendedReal(float value)
    : ExtendedReal(from_ieee(std::bit_cast<uint32_t>(value), float_format)) {}

ExtendedReal::ExtendedReal(double value)
    : ExtendedReal(from_ieee(std::bit_cast<uint64_t>(value), double_format)) {}

ExtendedReal::ExtendedReal(long double value) {
#if LDBL_MANT_DIG == 64
  // x86: the significand, then sign and exponent, then padding.
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&sign_exponent, bytes + sizeof significand, sizeof sign_exponent);
#elif LDBL_MANT_DIG == 113
  uint128 bits;
  std::memcpy(&bits, &value, sizeof bits);
  *this = extended_from_binary128(bits);
#elif LDBL_MANT_DIG == 53
  *this = ExtendedReal(static_cast<double>(value));
#else
#error "long double of an unknown format"
#endif
}

ExtendedReal operator+(ExtendedReal a, ExtendedReal b) { return add(a, b, false); }
ExtendedReal operator-(ExtendedReal a, ExtendedReal b) { return add(a, b, true); }

ExtendedReal operator*(ExtendedReal a, ExtendedReal b) {
  if (isnan(a) || isnan(b)) return chosen_nan(a, b);
  const bool is_negative = negative(a) != negative(b);
  if (is_infinite(a) || is_infinite(b))
    return is_zero(a) || is_zero(b) ? indefinite() : infinity(is_negative);
  if (is_zero(a) || is_zero(b)) return signed_zero(is_negative);
  const Finite x = unpack(a);
  const Finite y = unpack(b);
  return pack(is_negative, uint128{x.significand} * y.significand, x.exponent + y.exponent - 126);
}

ExtendedReal operator/(ExtendedReal a, ExtendedReal b) {
  if (isnan(a) || isnan(b)) return chosen_nan(a, b);
  const bool is_negative = negative(a) != negative(b);
  if (is_infinite(a)) return is_infinite(b) ? indefinite() : infinity(is_negative);
  if (is_infinite(b)) return signed_zero(is_negative);
  if (is_zero(b)) return is_zero(a) ? indefinite() : infinity(is_negative);
  if (is_zero(a)) return signed_zero(is_negative);
  const Finite x = unpack(a);
  const Finite y = unpack(b);
  return pack(is_negative, quotient_bits(x.significand, y.significand),
              x.exponent - y.exponent - 64 - quotient_extra_bits);
}

ExtendedReal operator-(ExtendedReal a) {
  a.sign_exponent ^= sign_bit;
  return a;
}

// --- Comparisons and functions ------------------------------------------------

bool operator==(ExtendedReal a, ExtendedReal b) { return (a <=> b) == 0; }

std::partial_ordering operator<=>(ExtendedReal a, ExtendedReal b) {
  if (isnan(a) || isnan(b)) return std::partial_ordering::unordered;
  if (is_zero(a) && is_zero(b)) return std::partial_ordering::equivalent;
  if (negative(a) != negative(b))
    return negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
  // Same sign: the encoding orders magnitudes, exponent field first.
  const uint128 ka = (uint128{static_cast<uint64_t>(exponent_field(a))} << 64) | a.significand;
  const uint128 kb = (uint128{static_cast<uint64_t>(exponent_field(b))} << 64) | b.significand;
  if (ka == kb) return std::partial_ordering::equivalent;
  return (ka < kb) != negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
}

ExtendedReal fabs(ExtendedReal x) {
  x.sign_exponent &= exponent_mask;
  return x;
}

ExtendedReal trunc(ExtendedReal x) {
  if (isnan(x)) return quieted(x);
  const int exponent = exponent_field(x) - extended_bias;
  if (exponent >= 63) return x;  // integral already, or infinite
  if (exponent < 0) return signed_zero(negative(x));
  x.significand &= ~((uint64_t{1} << (63 - exponent)) - 1);
  return x;
}

bool isnan(ExtendedReal x) {
  return exponent_field(x) == exponent_mask && (x.significand << 1) != 0;
}

// --- Conversions out ----------------------------------------------------------

namespace {

// The bits of x in the IEEE format (of up to 64 bits), rounded once.
uint64_t to_ieee(ExtendedReal x, Format f) {
  const int fraction_bits = f.precision - 1;
  const uint64_t fraction_mask = (uint64_t{1} << fraction_bits) - 1;
  const uint64_t sign = uint64_t{negative(x)} << (fraction_bits + exponent_bits(f));
  const uint64_t infinite = static_cast<uint64_t>(infinity_field(f)) << fraction_bits;
  if (isnan(x)) {
    const uint64_t payload = (x.significand & ~integer_bit) >> (63 - fraction_bits);
    return sign | infinite | (uint64_t{1} << (fraction_bits - 1)) | payload;
  }
  if (is_infinite(x)) return sign | infinite;
  if (is_zero(x)) return sign;
  const Finite v = unpack(x);
  const Rounded r = round_into(v.significand, v.exponent - 63, f);
  return sign | (static_cast<uint64_t>(r.exponent_field) << fraction_bits) |
         (r.significand & fraction_mask);
}

}  // namespace

float to_float(ExtendedReal x) {
  return std::bit_cast<float>(static_cast<uint32_t>(to_ieee(x, float_format)));
}

double to_double(ExtendedReal x) { return std::bit_cast<double>(to_ieee(x, double_format)); }

int64_t to_int64(ExtendedReal x) {
  if (isnan(x)) return 0;
  const int exponent = exponent_field(x) - extended_bias;
  if (exponent < 0) return 0;
  if (exponent >= 63) {
    return negative(x) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  const auto magnitude = static_cast<int64_t>(x.significand >> (63 - exponent));
  return negative(x) ? -magnitude : magnitude;
}

}  // namespace analysis
