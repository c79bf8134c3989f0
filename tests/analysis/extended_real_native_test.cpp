// The emulated extended real bit for bit against the x87's long double on
// seeded random operands: every operation, load and store, running sums as
// the diagrams accumulate them, and the grid-index truncations. Runs where
// long double is the x87's format (x86-64).
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "analysis/extended_real.h"
#include "analysis/xreal.h"
#include "extended_bits.h"
#include "extended_operands.h"

#if LDBL_MANT_DIG == 64

namespace {

using namespace extended_probe;

// Operands are drawn from fixed seeds, so a failure comes back on the next run with the same
// operands.
constexpr int operand_pairs = 300000;  // per operation
// Limits the printed reports only. The tests count each mismatch before comparing with this limit,
// and the final EXPECT_EQ shows the total.
constexpr int failures_shown = 5;

// Pairs one operation on the emulated type with the same one on long double. Plain function
// pointers suffice because the lambdas in the table capture nothing.
struct Operation {
  const char* name;
  ExtendedReal (*emulated)(ExtendedReal, ExtendedReal);
  long double (*native)(long double, long double);
};

const Operation operations[] = {
    {"+", [](ExtendedReal a, ExtendedReal b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](ExtendedReal a, ExtendedReal b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](ExtendedReal a, ExtendedReal b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](ExtendedReal a, ExtendedReal b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

TEST(ExtendedRealNative, ArithmeticEqualsLongDoubleBitForBit) {
  for (const Operation& op : operations) {
    // Seeded anew for each operation, so all of them see the same operand pairs and a new table
    // entry does not change the operands of the others.
    Rng rng(15);
    int failures = 0;
    for (int i = 0; i < operand_pairs; ++i) {
      Pair p = random_pair(rng);
      // random_pair builds its two operands differently, for instance a special value first and an
      // ordinary one second. Swapping half of them brings both orders to subtraction and division,
      // where order matters.
      if ((rng() & 1) != 0) std::swap(p.a, p.b);
      const Bits got = bits(op.emulated(p.a, p.b));
      // The operands cross over as bits, without a conversion that could round. Comparing the
      // results as bits also tells -0 from +0 and one NaN from another, which == on the values
      // would not.
      const Bits want = native_bits(op.native(native(p.a), native(p.b)));
      if (got != want && ++failures <= failures_shown) {
        ADD_FAILURE() << hex(bits(p.a)) << ' ' << op.name << ' ' << hex(bits(p.b)) << " gave "
                      << hex(got) << ", long double " << hex(want);
      }
    }
    EXPECT_EQ(failures, 0) << op.name;
  }
}

// Running sums and quotients as the diagrams accumulate them, compared after
// every step so that no difference can hide in later roundings.
TEST(ExtendedRealNative, LongSumsProductsAndQuotientsStayEqual) {
  Rng rng(16);
  int failures = 0;
  for (int run = 0; run < 100; ++run) {
    // Each run starts again from zero, so an overflow or NaN in one run can't hide differences in
    // the next.
    ExtendedReal emulated = 0;
    long double reference = 0;
    for (int step = 0; step < 2000; ++step) {
      const ExtendedReal term = analysis_like(rng);
      // Starts at 1, so the division below never divides by zero. The int16_t operand also
      // exercises arithmetic that mixes the real type with an integer.
      const auto k = static_cast<int16_t>(uniform(rng, 1, 12));
      switch (uniform(rng, 0, 3)) {
        case 0:
          emulated = emulated + term;
          reference = reference + native(term);
          break;
        case 1:
          emulated = emulated - term;
          reference = reference - native(term);
          break;
        case 2:
          emulated = emulated / k;
          reference = reference / k;
          break;
        default:
          // Two roundings, first of the product and then of the sum. The reference line must keep
          // the same two steps for the bits to agree.
          emulated = emulated * k + term;
          reference = reference * k + native(term);
      }
      // Checks the stored float as well as the extended value, since the store is a rounding of
      // its own.
      const bool same = bits(emulated) == native_bits(reference) &&
                        std::bit_cast<uint32_t>(static_cast<float>(emulated)) ==
                            std::bit_cast<uint32_t>(static_cast<float>(reference));
      if (!same && ++failures <= failures_shown) {
        ADD_FAILURE() << "run " << run << " step " << step << ": " << hex(bits(emulated))
                      << ", long double " << hex(native_bits(reference));
      }
      // After one difference the two sums run on from different values, so later mismatches would
      // say nothing new. A run therefore adds at most one failure.
      if (!same) break;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(ExtendedRealNative, StoresToFloatAndDoubleAsTheX87) {
  Rng rng(17);
  int failures = 0;
  for (int i = 0; i < operand_pairs; ++i) {
    // Odd turns aim at float (24 significant bits, bias 127) and even ones at double (53 bits,
    // bias 1023). For float, 40 of the 64 significand bits are dropped, so a tie has bit 39 set
    // and zeros below it. Both stores are then checked for each value, whichever format it was
    // made for.
    ExtendedReal x = around_format(rng, (i & 1) != 0 ? 24 : 53, (i & 1) != 0 ? 127 : 1023);
    // Replaces some of the values made for double with zeros, infinities, NaNs and the ends of the
    // range; the next line does the same to some made for float with general operands.
    if (i % 16 == 0) x = special(rng);
    if (i % 16 == 1) x = random_pair(rng).a;
    const bool same_float = std::bit_cast<uint32_t>(static_cast<float>(x)) ==
                            std::bit_cast<uint32_t>(static_cast<float>(native(x)));
    const bool same_double = std::bit_cast<uint64_t>(static_cast<double>(x)) ==
                             std::bit_cast<uint64_t>(static_cast<double>(native(x)));
    if (!(same_float && same_double) && ++failures <= failures_shown) {
      // When both stores differ the message names the float one.
      ADD_FAILURE() << hex(bits(x)) << (same_float ? " to double" : " to float");
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(ExtendedRealNative, LoadsIntegersFloatsAndDoublesExactly) {
  Rng rng(18);
  int failures = 0;
  for (int i = 0; i < operand_pairs; ++i) {
    const uint64_t r = rng();
    // Any bit pattern is allowed, so subnormals, infinities and NaNs turn up as well as ordinary
    // numbers.
    const auto f = std::bit_cast<float>(static_cast<uint32_t>(r));
    const auto d = std::bit_cast<double>(r);
    const auto i16 = static_cast<int16_t>(r);
    // The random shift spreads the values over all bit lengths; without it nearly all would be
    // close to the ends of the 64-bit range. The sign is kept, so small negative numbers occur
    // too.
    const auto i64 = static_cast<int64_t>(r) >> uniform(rng, 0, 63);
    const bool same = bits(ExtendedReal(f)) == native_bits(f) &&
                      bits(ExtendedReal(d)) == native_bits(d) &&
                      bits(ExtendedReal(i16)) == native_bits(i16) &&
                      bits(ExtendedReal(static_cast<int>(i64 >> 32))) ==
                          native_bits(static_cast<int>(i64 >> 32)) &&
                      bits(ExtendedReal(i64)) == native_bits(static_cast<long double>(i64));
    if (!same && ++failures <= failures_shown) ADD_FAILURE() << "from bits " << r;
  }
  EXPECT_EQ(failures, 0);
  // A third fills all 64 significand bits, so a detour through double, which holds 53, would show
  // in the last places.
  const long double third = 1.0L / 3;
  EXPECT_EQ(bits(ExtendedReal(third)), native_bits(third));  // a long double is copied
}

TEST(ExtendedRealNative, ComparisonsAndFunctionsEqualLongDouble) {
  Rng rng(19);
  int failures = 0;
  for (int i = 0; i < operand_pairs; ++i) {
    Pair p = random_pair(rng);
    // Independent random operands are seldom equal, so a quarter of the pairs are made so. A NaN
    // paired with itself must still compare unequal.
    if (i % 4 == 0) p.b = p.a;
    if (i % 4 == 1) p.a = full_in(rng, bias - 3, bias + 66);  // where trunc has work to do
    const long double a = native(p.a);
    const long double b = native(p.b);
    // All six operators are checked on their own, because with a NaN none of the ordered ones can
    // be derived by negating another: a < b and a >= b are both false.
    const bool comparisons = (p.a == p.b) == (a == b) && (p.a != p.b) == (a != b) &&
                             (p.a < p.b) == (a < b) && (p.a <= p.b) == (a <= b) &&
                             (p.a > p.b) == (a > b) && (p.a >= p.b) == (a >= b);
    // Compared as bits so that the sign of a zero counts: trunc(-0.5) is -0.0, which equals 0.0 as
    // a value.
    const bool functions = bits(-p.a) == native_bits(-a) &&
                           bits(analysis::fabs(p.a)) == native_bits(std::fabs(a)) &&
                           bits(analysis::trunc(p.a)) == native_bits(std::trunc(a)) &&
                           analysis::isnan(p.a) == std::isnan(a);
    // The built-in conversion is defined only in range: compare it there.
    const bool in_int64 = std::fabs(a) < 0x1p63L;
    const bool in_int16 = std::fabs(a) < 32768.0L;
    // The || skips both casts when the value is out of range. A NaN is skipped as well, because
    // the comparison with the limit is false for it.
    const bool integers = (!in_int64 || static_cast<int64_t>(p.a) == static_cast<int64_t>(a)) &&
                          (!in_int16 || static_cast<int16_t>(p.a) == static_cast<int16_t>(a));
    if (!(comparisons && functions && integers) && ++failures <= failures_shown) {
      ADD_FAILURE() << hex(bits(p.a)) << " with " << hex(bits(p.b)) << ": comparisons "
                    << comparisons << ", functions " << functions << ", integers " << integers;
    }
  }
  EXPECT_EQ(failures, 0);
}

// k = trunc((N / L) * c) and x_i = (i * L) / N as the analysis writes them,
// once for each real type.
template <class Real>
int64_t grid_index(int16_t n, float length, float position) {
  // The quotient is rounded before the multiplication, and the result depends on that order. For N
  // = 100 and both lengths 2.9f it is rounded down, the product stays just below 100, and
  // truncation gives 99.
  const Real per_metre = static_cast<Real>(n) / length;
  return static_cast<int64_t>(analysis::trunc(per_metre * position));
}

// Here the product comes first. An index up to 640 needs 10 bits and a float 24, so the product is
// exact in 64 bits, and what rounds is the division and then the store to float.
template <class Real>
float grid_abscissa(int index, float length, int16_t n) {
  return static_cast<float>((static_cast<Real>(index) * length) / n);
}

TEST(ExtendedRealNative, GridIndicesTruncateAsLongDouble) {
  struct Case {
    int16_t n;
    float length, position;
    int64_t index;
  } cases[] = {
      {100, 2.9f, 2.9f, 99},  {200, 2.9f, 2.9f, 199}, {400, 2.9f, 2.9f, 399},
      {500, 0.3f, 0.3f, 499}, {500, 1.9f, 1.9f, 499}, {100, 2.9f, 1.45f, 49},
      {100, 5.8f, 2.9f, 49},  {600, 6.0f, 5.0f, 500}, {600, 6.0f, 4.0f, 400},
      {640, 0.1f, 0.1f, 640},
  };
  for (const Case& c : cases) {
    // The written index is checked against both types, so the table also confirms the native
    // arithmetic and not just that the two agree.
    EXPECT_EQ(grid_index<ExtendedReal>(c.n, c.length, c.position), c.index)
        << c.n << ' ' << c.length;
    EXPECT_EQ(grid_index<long double>(c.n, c.length, c.position), c.index)
        << c.n << ' ' << c.length;
  }
  // Why extended precision: in double the first case gives the whole 100.
  EXPECT_EQ(std::trunc((100.0 / 2.9f) * 2.9f), 100.0);

  // Every grid with a length in tenths up to 30 m: at its end, its middle and a
  // random tenth; and the abscissae of random grids.
  Rng rng(20);
  int failures = 0;
  for (int16_t n = 1; n <= 640; ++n) {
    for (int tenths = 1; tenths <= 300; ++tenths) {
      const float length = static_cast<float>(tenths) / 10.0f;
      // The random tenth is at most the length, so the position stays on the beam. The loops make
      // 640 * 300 * 3 = 576,000 comparisons.
      const float positions[] = {length, length / 2,
                                 static_cast<float>(uniform(rng, 0, tenths)) / 10.0f};
      for (float c : positions) {
        if (grid_index<ExtendedReal>(n, length, c) != grid_index<long double>(n, length, c) &&
            ++failures <= failures_shown) {
          ADD_FAILURE() << "N " << n << " L " << length << " c " << c;
        }
      }
    }
  }
  for (int grid = 0; grid < 300; ++grid) {
    const auto n = static_cast<int16_t>(uniform(rng, 1, 640));
    const float length = static_cast<float>(uniform(rng, 1, 9999)) / 100.0f;
    // Runs to n inclusive, since a grid of n intervals has n + 1 points.
    for (int i = 0; i <= n; ++i) {
      if (std::bit_cast<uint32_t>(grid_abscissa<ExtendedReal>(i, length, n)) !=
              std::bit_cast<uint32_t>(grid_abscissa<long double>(i, length, n)) &&
          ++failures <= failures_shown) {
        ADD_FAILURE() << "x_" << i << " of N " << n << " L " << length;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

#if defined(__SIZEOF_FLOAT128__)
// WebAssembly's long double is binary128: its literals must round once, to
// the value the x87's literal has.
TEST(ExtendedRealNative, RoundsBinary128Once) {
  // Copies the raw bits of the quad, so the function under test does the one rounding from 113
  // significant bits to 64.
  auto from_quad = [](__float128 q) {
    analysis::uint128 b;
    std::memcpy(&b, &q, sizeof b);
    return analysis::extended_from_binary128(b);
  };
  EXPECT_EQ(bits(from_quad(static_cast<__float128>(1) / 10)), native_bits(0.1L));
  EXPECT_EQ(bits(from_quad(32767)), native_bits(32767.0L));
  // Zero must keep its sign, which the comparison as bits can see.
  EXPECT_EQ(bits(from_quad(-static_cast<__float128>(0))), native_bits(-0.0L));
  Rng rng(21);
  int failures = 0;
  for (int i = 0; i < operand_pairs / 10; ++i) {
    // Quads of every exponent, subnormals among them; every fourth a tie.
    analysis::uint128 b = (analysis::uint128{rng()} << 64) | rng();
    // Stops at 0x7FFE to leave out infinities and NaNs, while field 0 gives the subnormals. The
    // next statement puts this field and a random sign in the top 16 bits.
    const auto field = static_cast<uint64_t>(uniform(rng, 0, 0x7FFE));
    b = (b & ~(analysis::uint128{0xFFFF} << 112)) |
        (analysis::uint128{(rng() & 0x8000) | field} << 112);
    // Going to the extended format drops the low 49 bits (112 stored fraction bits against 63).
    // Setting bit 48 alone among them leaves exactly half a unit of the last place kept, a tie
    // that random bits would practically never produce.
    if (i % 4 == 0) b = (b & ~((analysis::uint128{1} << 49) - 1)) | (analysis::uint128{1} << 48);
    __float128 q;
    std::memcpy(&q, &b, sizeof q);
    if (bits(analysis::extended_from_binary128(b)) != native_bits(static_cast<long double>(q)) &&
        ++failures <= failures_shown) {
      ADD_FAILURE() << "quad " << static_cast<uint64_t>(b >> 64) << ':' << static_cast<uint64_t>(b);
    }
  }
  EXPECT_EQ(failures, 0);
}
#endif

}  // namespace

#endif  // LDBL_MANT_DIG == 64
