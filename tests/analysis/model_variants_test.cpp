// The variants of overhanging and general beams: the first of a few sets as
// this generator makes them on every machine, and the rules every variant
// of the largest sets keeps, each checked on its own as a teacher states it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/model_variants.h"

namespace {

using analysis::BeamModel;
using analysis::Supports;
using analysis::VariantSet;
using analysis::VariantTypes;

// The model in one line: "L 7.5 pin 2 roller 5.5; P -5@1; M 5@2.5; q -35..-35@2.5..6.5".
std::string described(const BeamModel& m) {
  // Numbers in the line are spelled by shortest_text, so the expected strings below must use its
  // spelling, such as 8.5 or -35.
  const auto t = [](double v) { return analysis::shortest_text(v); };
  std::string out = "L " + t(m.length_m);
  switch (m.supports) {
    case Supports::pin_and_roller: out += " pin " + t(m.pin_m) + " roller " + t(m.roller_m); break;
    case Supports::clamp_left: out += " clamp left"; break;
    case Supports::clamp_right: out += " clamp right"; break;
  }
  // Actions are grouped by kind and keep their stored order within it, so the line does not read
  // from left to right: a couple at 8 is printed before a load over 0..6.
  for (const analysis::PointForce& f : m.forces) out += "; P " + t(f.kn) + "@" + t(f.x_m);
  for (const analysis::PointCouple& c : m.couples) out += "; M " + t(c.knm) + "@" + t(c.x_m);
  for (const analysis::LinearLoad& q : m.loads)
    out += "; q " + t(q.kn_per_m_start) + ".." + t(q.kn_per_m_end) + "@" + t(q.start_m) + ".." +
           t(q.end_m);
  return out;
}

// Written down from this generator: a change of the algorithm changes every
// teacher's sets and shows here.
TEST(ModelVariants, FirstVariantsOfKnownSets) {
  struct Known {
    VariantSet set;
    int number;
    const char* model;
  };
  const Known known[] = {
      {{2024, VariantTypes::overhangs}, 1, "L 8.5 pin 2.5 roller 5.5; M 45@8; q 45..45@0..6; q -35..-35@6..8"},
      {{2024, VariantTypes::overhangs}, 2, "L 9.5 pin 4.5 roller 9.5; P -25@1; P 25@7.5; q -10..-10@5..9.5"},
      {{2024, VariantTypes::general}, 1, "L 4 clamp right; P -30@2; M -25@1; q -15..0@1.5..3"},
      {{2024, VariantTypes::general}, 3, "L 8.5 pin 3 roller 6; q 35..35@1.5..4.5; q 0..45@6..8"},
  };
  // Variants are numbered from 1, and variant n is read as the last of a set of n. That number
  // must be at least 1, since a set of 0 is empty and has no back().
  for (const Known& k : known)
    EXPECT_EQ(described(analysis::model_variants(k.set, k.number).back()), k.model)
        << "seed " << k.set.seed << ", variant " << k.number;
}

// Halves are exact in binary, so the remainder needs no tolerance: 2.5 gives fmod(5, 1) = 0, while
// 2.25 gives fmod(4.5, 1) = 0.5.
bool on_half_metre_grid(double x) { return std::fmod(x * 2, 1.0) == 0; }
// Zero passes here, because the zero end of a triangular load goes through this check too; callers
// test separately for values that must not be zero.
bool whole_five_up_to_50(double v) { return std::fmod(v, 5) == 0 && std::fabs(v) <= 50; }

std::vector<double> point_places(const BeamModel& m) {
  std::vector<double> places;
  for (const analysis::PointForce& f : m.forces) places.push_back(f.x_m);
  for (const analysis::PointCouple& c : m.couples) places.push_back(c.x_m);
  return places;
}

// Some load on the stretch a ... b (a point load may stand at its ends).
bool loaded(const BeamModel& m, double a, double b) {
  // Point loads count on the closed stretch, distributed loads only if they overlap it by some
  // length: for 0..2.5, a load starting at 2.5 does not count. A force right at the support would
  // count, but expect_symbols_apart rejects it for standing 0 m from that support.
  for (const double x : point_places(m))
    if (x >= a && x <= b) return true;
  for (const analysis::LinearLoad& q : m.loads)
    if (q.start_m < b && q.end_m > a) return true;
  return false;
}

void expect_values_and_places(const BeamModel& m, const std::string& where) {
  EXPECT_TRUE(m.length_m >= 4 && m.length_m <= 10 && on_half_metre_grid(m.length_m)) << where;
  for (const analysis::PointForce& f : m.forces)
    EXPECT_TRUE(f.kn != 0 && whole_five_up_to_50(f.kn)) << where;
  for (const analysis::PointCouple& c : m.couples)
    EXPECT_TRUE(c.knm != 0 && whole_five_up_to_50(c.knm)) << where;
  for (const analysis::LinearLoad& q : m.loads) {
    // Exactly one end is zero: -15..0 is a triangle, 35..35 is not and must pass as uniform. Both
    // 10..20 and 0..0 fail the check that follows.
    const bool triangle = (q.kn_per_m_start == 0) != (q.kn_per_m_end == 0);
    EXPECT_TRUE(triangle || (q.kn_per_m_start == q.kn_per_m_end && q.kn_per_m_start != 0)) << where;
    EXPECT_TRUE(whole_five_up_to_50(q.kn_per_m_start) && whole_five_up_to_50(q.kn_per_m_end)) << where;
    EXPECT_GE(q.end_m - q.start_m, 1.0) << where;
    EXPECT_TRUE(q.start_m >= 0 && q.end_m <= m.length_m && on_half_metre_grid(q.start_m) &&
                on_half_metre_grid(q.end_m))
        << where;
  }
  // Only neighbours in stored order are compared, so the loads must also be stored from left to
  // right. Loads that touch are fine: 0..6 followed by 6..8 compares 6 with 6.
  for (std::size_t i = 1; i < m.loads.size(); ++i)
    EXPECT_GE(m.loads[i].start_m, m.loads[i - 1].end_m) << where << ": loads overlap";
  for (const double x : point_places(m)) EXPECT_TRUE(x >= 0 && x <= m.length_m && on_half_metre_grid(x)) << where;
  // Both comparisons are strict, so a couple may stand right at a load's start or end, as the one
  // at 8 does with a load over 6..8.
  for (const analysis::PointCouple& c : m.couples)
    for (const analysis::LinearLoad& q : m.loads)
      EXPECT_FALSE(c.x_m > q.start_m && c.x_m < q.end_m) << where << ": a couple under a load";
}

// The supports, the forces and the couples, 1 m apart at least.
void expect_symbols_apart(const BeamModel& m, const std::string& where) {
  std::vector<double> points = point_places(m);
  switch (m.supports) {
    case Supports::pin_and_roller: points.insert(points.end(), {m.pin_m, m.roller_m}); break;
    case Supports::clamp_left: points.push_back(0); break;
    case Supports::clamp_right: points.push_back(m.length_m); break;
  }
  // Once the points are sorted, the smallest gap lies between neighbours, so checking those covers
  // all pairs. With a clamp at 4, a force at 2 and a couple at 1, the gaps are 1 and 2.
  std::sort(points.begin(), points.end());
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_GE(points[i] - points[i - 1], 1.0) << where << ": symbols at " << points[i - 1] << " and " << points[i];
}

void expect_supports(const BeamModel& m, bool overhang_needed, const std::string& where) {
  // A clamped beam leaves here even when an overhang is needed; the caller checks on its own that
  // overhang sets hold only pin and roller beams.
  if (m.supports != Supports::pin_and_roller) return;
  EXPECT_TRUE(on_half_metre_grid(m.pin_m) && on_half_metre_grid(m.roller_m)) << where;
  // Requiring at least 2 also puts the roller to the right of the pin, as a swapped pair would
  // give a negative span.
  const double span = m.roller_m - m.pin_m;
  EXPECT_GE(span, 2.0) << where;
  const double left = m.pin_m, right = m.length_m - m.roller_m;
  if (overhang_needed) {
    EXPECT_TRUE(left > 0 || right > 0) << where;
  }
  // Both overhangs obey the same limits, and one of zero length is skipped. For length 8.5, pin
  // 2.5 and roller 5.5, the span is 3 and the overhangs are 2.5 and 3, both within 1..3.
  for (const auto& [from, to] : {std::pair{0.0, m.pin_m}, std::pair{m.roller_m, m.length_m}}) {
    if (to == from) continue;
    EXPECT_TRUE(to - from >= 1 && to - from <= span) << where << ": overhang " << to - from;
    EXPECT_TRUE(loaded(m, from, to)) << where << ": an unloaded overhang";
  }
}

TEST(ModelVariants, LargestSetsKeepTheRulesAndHoldNoBeamTwice) {
  constexpr uint64_t largest_seed = std::numeric_limits<uint64_t>::max();
  for (const VariantTypes types : {VariantTypes::overhangs, VariantTypes::general}) {
    // The two ends of the seed's range.
    for (const uint64_t seed : {uint64_t{0}, largest_seed}) {
      const std::vector<BeamModel> variants =
          analysis::model_variants({seed, types}, analysis::max_variants);
      ASSERT_EQ(variants.size(), static_cast<std::size_t>(analysis::max_variants));
      const bool general = types == VariantTypes::general;
      int clamped = 0;
      for (std::size_t i = 0; i < variants.size(); ++i) {
        const BeamModel& m = variants[i];
        const std::string where = (general ? "general" : "overhang") + std::string(", seed ") +
                                  std::to_string(seed) + ", variant " + std::to_string(i + 1) +
                                  ": " + described(m);
        expect_values_and_places(m, where);
        expect_supports(m, !general, where);
        expect_symbols_apart(m, where);
        const std::size_t actions = m.forces.size() + m.couples.size() + m.loads.size();
        // Unequal ends are enough to tell a triangle here, since expect_values_and_places reports
        // any load with unequal ends of which neither is zero.
        const bool triangle = std::any_of(m.loads.begin(), m.loads.end(), [](const auto& q) {
          return q.kn_per_m_start != q.kn_per_m_end;
        });
        EXPECT_TRUE(general ? actions >= 2 && actions <= 4 && triangle
                            : actions >= 2 && actions <= 3 && !triangle &&
                                  m.supports == Supports::pin_and_roller)
            << where;
        EXPECT_EQ(analysis::model_fault(m).message, "") << where;
        EXPECT_FALSE(analysis::own_kind_problem(m)) << where << ": the screens could show it";
        clamped += m.supports != Supports::pin_and_roller;
        // Each variant is compared with all earlier ones, which covers every pair once. The first
        // repeat ends the test.
        for (std::size_t j = 0; j < i; ++j)
          ASSERT_FALSE(analysis::same_model(m, variants[j])) << where << " repeats " << j + 1;
      }
      if (general) {
        // Clamped beams should make up about half of a general set, give or take 60.
        EXPECT_NEAR(clamped, analysis::max_variants / 2, 60);
      }
    }
  }
}

TEST(ModelVariants, VariantIsTheSameWhateverTheSetsSizeAndDiffersBetweenTypes) {
  const VariantSet set = {123456789, VariantTypes::general};
  const std::vector<BeamModel> all = analysis::model_variants(set, analysis::max_variants);
  const std::vector<BeamModel> few = analysis::model_variants(set, 7);
  ASSERT_EQ(few.size(), 7u);
  // The smaller set must be the beginning of the larger one, which is what lets a single variant
  // be fetched by asking for a set that ends with it.
  for (std::size_t i = 0; i < few.size(); ++i) EXPECT_TRUE(analysis::same_model(few[i], all[i])) << i;
  const std::vector<BeamModel> overhangs =
      analysis::model_variants({set.seed, VariantTypes::overhangs}, 7);
  // Compares only variants of the same number, so the same beam under different numbers in the two
  // types would not fail here.
  for (std::size_t i = 0; i < few.size(); ++i) EXPECT_FALSE(analysis::same_model(few[i], overhangs[i])) << i;
  EXPECT_TRUE(analysis::model_variants(set, 0).empty());
}

}  // namespace
