// The problem variants: the random stream's published values, the first
// variants of a few sets as this generator makes them on every machine, and
// the rules every variant of large sets keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "analysis/problem_check.h"
#include "analysis/problem_variants.h"
#include "analysis/variant_random.h"

namespace {

using analysis::BeamProblem;
using analysis::VariantSet;
using analysis::VariantTypes;

// Used as a set's seed below, so the rules are also tried at the top end of the seed's 64 bits.
constexpr uint64_t largest_seed = std::numeric_limits<uint64_t>::max();

// SplitMix64 from the state 0: the reference generator's first outputs.
TEST(VariantRandom, IsSplitMix64) {
  analysis::RandomStream stream;
  // Each call moves the stream on, so these three expectations must keep their order and share one
  // stream.
  EXPECT_EQ(analysis::next_random(stream), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(analysis::next_random(stream), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(analysis::next_random(stream), 0x06C45D188009454Fu);
}

TEST(VariantRandom, DrawsEveryWholeNumberBelowTheCountAndNoOther) {
  analysis::RandomStream stream = analysis::variant_stream(1, 3, 1);
  int seen[21] = {};
  // With 21 equally likely values, 21000 draws give about 1000 of each. The standard deviation is
  // about 31, so the tolerance of 150 is nearly five of them; the stream's start is fixed, so the
  // counts are the same on every run.
  for (int i = 0; i < 21000; ++i) {
    const int32_t n = analysis::random_below(stream, 21);
    // The range is asserted, not just expected, because n is the index into seen two lines below:
    // a value outside 0 to 20 would write past the array.
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 21);
    ++seen[n];
  }
  for (int n = 0; n < 21; ++n) EXPECT_NEAR(seen[n], 1000, 150) << n;
  // A count of 1 leaves 0 as the sole possible result, the smallest range a caller can sensibly
  // ask for.
  EXPECT_EQ(analysis::random_below(stream, 1), 0);
}

struct KnownVariant {
  VariantSet set;
  int number;
  BeamProblem problem;
};

// Written down from this generator: a change of the algorithm, or a machine
// whose arithmetic differs, changes every teacher's sets and shows here.
TEST(ProblemVariants, FirstVariantsOfKnownSets) {
  // The fields run: type, length, force and its place, distributed load with its start and end,
  // couple and its place. The first row is thus a beam of type 2, 9 m long, with -5 kN at 1 m, 45
  // kN/m from 2.5 to 4 m and a couple of -10 kN·m at 5 m.
  const KnownVariant known[] = {
      {{17, VariantTypes::mixed}, 1, {2, 9.0f, -5, 1.0f, 45, 2.5f, 4.0f, -10, 5.0f}},
      {{17, VariantTypes::mixed}, 2, {2, 5.5f, -5, 0.5f, -30, 2.0f, 5.5f, -5, 4.0f}},
      {{17, VariantTypes::mixed}, 3, {1, 5.0f, 15, 3.5f, 10, 3.0f, 4.5f, 10, 1.0f}},
      {{0, VariantTypes::cantilevers}, 1, {1, 8.0f, -50, 2.5f, 35, 5.0f, 7.5f, 45, 4.0f}},
      {{0, VariantTypes::cantilevers}, 2, {1, 7.5f, -35, 1.5f, -10, 5.5f, 7.5f, -35, 5.5f}},
      {{0, VariantTypes::simply_supported_beams}, 1, {2, 7.0f, 30, 5.5f, -25, 1.0f, 3.5f, 45, 4.0f}},
      {{0, VariantTypes::simply_supported_beams}, 2, {2, 9.5f, 40, 1.0f, 45, 2.0f, 3.5f, -10, 3.5f}},
  };
  for (const KnownVariant& k : known) {
    // The set is made just long enough for the wanted variant to be its last, so number must be at
    // least 1: back() of an empty vector is undefined.
    const BeamProblem got = analysis::problem_variants(k.set, k.number).back();
    const BeamProblem& w = k.problem;
    const std::string where = "seed " + std::to_string(k.set.seed) + ", variant " +
                              std::to_string(k.number);
    // Fields are compared one by one so that a failure names the field that moved. This also pins
    // the place of a load of zero, which same_problem ignores. Exact equality is right for the
    // lengths because multiples of 0.5 have no rounding error in a float.
    EXPECT_EQ(got.beam_type, w.beam_type) << where;
    EXPECT_EQ(got.length_m, w.length_m) << where;
    EXPECT_EQ(got.force_kn, w.force_kn) << where;
    EXPECT_EQ(got.force_x_m, w.force_x_m) << where;
    EXPECT_EQ(got.load_kn_per_m, w.load_kn_per_m) << where;
    EXPECT_EQ(got.load_start_m, w.load_start_m) << where;
    EXPECT_EQ(got.load_end_m, w.load_end_m) << where;
    EXPECT_EQ(got.moment_knm, w.moment_knm) << where;
    EXPECT_EQ(got.moment_x_m, w.moment_x_m) << where;
  }
}

// Doubling turns half metres into whole numbers: 2.5 gives 5 with remainder 0, while 2.25 gives
// 4.5 with remainder 0.5. The sign is not looked at, so callers check the range themselves.
bool on_half_metre_grid(float x) { return std::fmod(x * 2.0f, 1.0f) == 0.0f; }

// The remainder of a negative number is zero or negative in C++, so comparing it with 0 works for
// -35 as well as for 35. A load of 0 passes here; how many loads may be 0 is a separate rule.
bool whole_fives_up_to_50(int16_t load) { return load % 5 == 0 && load >= -50 && load <= 50; }

// The rules as a teacher states them, checked on their own.
void expect_teachers_rules(const BeamProblem& p, const std::string& where) {
  EXPECT_TRUE(p.beam_type == analysis::cantilever || p.beam_type == analysis::simply_supported)
      << where;
  EXPECT_TRUE(p.length_m >= 2.0f && p.length_m <= 10.0f && on_half_metre_grid(p.length_m))
      << where;
  EXPECT_TRUE(whole_fives_up_to_50(p.force_kn) && whole_fives_up_to_50(p.load_kn_per_m) &&
              whole_fives_up_to_50(p.moment_knm))
      << where;
  // Each comparison counts as 0 or 1, so the sum is the number of absent loads: at least two of
  // the three must act.
  EXPECT_LE((p.force_kn == 0) + (p.load_kn_per_m == 0) + (p.moment_knm == 0), 1) << where;
  for (float x : {p.force_x_m, p.load_start_m, p.load_end_m, p.moment_x_m})
    EXPECT_TRUE(x >= 0.0f && x <= p.length_m && on_half_metre_grid(x)) << where << ": " << x;
  // Both ends lie on the half metre grid and subtract without rounding, so a load exactly 1 m long
  // passes with no tolerance.
  EXPECT_GE(p.load_end_m - p.load_start_m, 1.0f) << where;
  const bool simply = p.beam_type == analysis::simply_supported;
  // A force directly over a support would go straight into it and bend nothing. Both beam types
  // are held at x = 0, but only the simply supported one at x = L; a force on the free end of a
  // cantilever is allowed.
  if (p.force_kn != 0) {
    EXPECT_TRUE(p.force_x_m != 0.0f && !(simply && p.force_x_m == p.length_m)) << where;
  }
  // A couple at the clamp would likewise load only the clamp. On a simply supported beam a couple
  // at either end still bends the span, so it is left out of this rule.
  if (p.moment_knm != 0 && !simply) {
    EXPECT_NE(p.moment_x_m, 0.0f) << where;
  }
  if (p.force_kn != 0 && p.moment_knm != 0) {
    EXPECT_NE(p.force_x_m, p.moment_x_m) << where;
  }
  for (int16_t grid : {1, 240, 640})
    EXPECT_EQ(analysis::check_problem(p, grid), analysis::ProblemRule::none) << where;
}

TEST(ProblemVariants, LargestSetsKeepTheRulesAndHoldNoProblemTwice) {
  const VariantSet sets[] = {{0, VariantTypes::mixed},
                             {1, VariantTypes::cantilevers},
                             {2, VariantTypes::simply_supported_beams},
                             {largest_seed, VariantTypes::mixed}};
  for (const VariantSet& set : sets) {
    const std::vector<BeamProblem> variants =
        analysis::problem_variants(set, analysis::max_variants);
    ASSERT_EQ(variants.size(), static_cast<size_t>(analysis::max_variants));
    // Indexed by beam_type, whose values here are 1 and 2; element 0 just keeps the index direct.
    int types_seen[3] = {};
    for (size_t i = 0; i < variants.size(); ++i) {
      const std::string where = "seed " + std::to_string(set.seed) + ", variant " +
                                std::to_string(i + 1);
      expect_teachers_rules(variants[i], where);
      ++types_seen[variants[i].beam_type];
      // Comparing with the earlier variants alone covers each pair once. The work grows with the
      // square of the set's size.
      for (size_t j = 0; j < i; ++j)
        ASSERT_FALSE(analysis::same_problem(variants[i], variants[j])) << where << " repeats " << j + 1;
    }
    const int cantilevers = types_seen[analysis::cantilever];
    switch (set.types) {
      case VariantTypes::cantilevers:
        EXPECT_EQ(cantilevers, analysis::max_variants);
        break;
      case VariantTypes::simply_supported_beams:
        EXPECT_EQ(cantilevers, 0);
        break;
      case VariantTypes::mixed:
        // In a mixed set the split between the types is not exact, so the count may lie up to 60
        // from half.
        EXPECT_NEAR(cantilevers, analysis::max_variants / 2, 60);
        break;
      // No set in the list above has these types; adding one fails here until its expected count
      // is decided.
      case VariantTypes::overhangs:
      case VariantTypes::general:
        ADD_FAILURE() << "not a type of the program's own kinds";
        break;
    }
  }
}

TEST(ProblemVariants, VariantIsTheSameWhateverTheSetsSizeAndDiffersBetweenSets) {
  const VariantSet set = {123456789, VariantTypes::mixed};
  const std::vector<BeamProblem> all = analysis::problem_variants(set, analysis::max_variants);
  // The shorter set must be the beginning of the longer one: a variant may depend on its number
  // but not on how many were asked for.
  const std::vector<BeamProblem> few = analysis::problem_variants(set, 7);
  ASSERT_EQ(few.size(), 7u);
  for (size_t i = 0; i < few.size(); ++i) EXPECT_TRUE(analysis::same_problem(few[i], all[i])) << i;
  // Another seed, or the same seed with other types, is another set.
  for (const VariantSet& other :
       {VariantSet{123456790, VariantTypes::mixed}, VariantSet{123456789, VariantTypes::cantilevers}}) {
    const std::vector<BeamProblem> theirs = analysis::problem_variants(other, 7);
    int same = 0;
    // Variants are compared at equal positions only, so a problem that turned up at different
    // numbers in the two sets would not count.
    for (size_t i = 0; i < few.size(); ++i) same += analysis::same_problem(few[i], theirs[i]);
    EXPECT_EQ(same, 0);
  }
  EXPECT_TRUE(analysis::problem_variants(set, 0).empty());
}

TEST(ProblemVariants, SameProblemIgnoresThePointsOfALoadOfZero) {
  BeamProblem a;
  a.force_kn = 0;
  BeamProblem b = a;
  b.force_x_m = 1.5f;
  EXPECT_TRUE(analysis::same_problem(a, b));
  // The force now acts in b but not in a, so the problems differ.
  b.force_kn = 5;
  EXPECT_FALSE(analysis::same_problem(a, b));
  BeamProblem c = a;
  // The default distributed load is not zero, so moving its end makes another problem.
  c.load_end_m = 3.5f;
  EXPECT_FALSE(analysis::same_problem(a, c));
  // Starting again from a leaves the beam type as the only difference.
  c = a;
  c.beam_type = analysis::simply_supported;
  EXPECT_FALSE(analysis::same_problem(a, c));
}

}  // namespace
