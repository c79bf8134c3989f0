// The analysis with its extended-precision steps emulated gives the very
// floats of the native x87 long double: on 100,000 seeded random problems
// and on the index truncations where a double would round the other way.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <random>

#include "analysis/extended_real.h"
#include "analysis/force_diagrams.h"

#if LDBL_MANT_DIG == 64

namespace {

using analysis::BeamProblem;
using analysis::ExtendedReal;

// Values as the parameter screen makes them: whole loads, reals of one or
// two decimals on and around the beam.
BeamProblem random_problem(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> load(-50, 50), tenths(0, 200), type(1, 2);
  auto metres = [&] { return static_cast<float>(tenths(rng)) / 10.0f; };
  BeamProblem p;
  p.beam_type = static_cast<int16_t>(type(rng));
  p.length_m = metres() + 0.1f;
  p.force_kn = static_cast<int16_t>(load(rng));
  p.force_x_m = metres();
  p.load_kn_per_m = static_cast<int16_t>(load(rng));
  p.load_start_m = metres();
  p.load_end_m = metres();
  p.moment_knm = static_cast<int16_t>(load(rng));
  p.moment_x_m = metres() / 7.0f;
  return p;
}

// Mostly small grids, so that 100,000 problems stay quick, and now and then
// one of any size up to 640.
int16_t random_grid(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> small(1, 64), any(1, 640), pick(0, 9);
  return static_cast<int16_t>(pick(rng) == 0 ? any(rng) : small(rng));
}

bool same_indices(const analysis::GridIndices& a, const analysis::GridIndices& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ExtendedAnalysis, EmulationGivesTheNativeFloatsOnRandomProblems) {
  std::mt19937_64 rng(20261224);
  for (int run = 0; run < 100000; ++run) {
    const BeamProblem p = random_problem(rng);
    const int16_t n = random_grid(rng);
    const auto native_k = analysis::load_grid_indices_in<long double>(p, n);
    const auto emulated_k = analysis::load_grid_indices_in<ExtendedReal>(p, n);
    ASSERT_TRUE(same_indices(native_k, emulated_k)) << "problem " << run;
    analysis::ForceDiagrams native, emulated;
    analysis::compute_force_diagrams_in<long double>(p, n, native_k, native);
    analysis::compute_force_diagrams_in<ExtendedReal>(p, n, native_k, emulated);
    ASSERT_EQ(std::memcmp(&native, &emulated, sizeof native), 0) << "problem " << run;
  }
}

TEST(ExtendedAnalysis, IndexTruncationsAsTheNativeType) {
  struct Case {
    int16_t n;
    float length_m, x_m;
    int16_t index;  // trunc((N / L) * x) in extended precision
  };
  const Case cases[] = {{100, 2.9f, 2.9f, 99}, {600, 6.0f, 5.0f, 500}, {240, 0.7f, 0.7f, 239},
                        {640, 9.9f, 9.9f, 640}, {3, 0.3f, 0.1f, 0}};
  for (const Case& c : cases) {
    BeamProblem p;
    p.length_m = c.length_m;
    p.force_x_m = c.x_m;
    EXPECT_EQ(analysis::load_grid_indices_in<long double>(p, c.n).force, c.index) << c.n;
    EXPECT_EQ(analysis::load_grid_indices_in<ExtendedReal>(p, c.n).force, c.index) << c.n;
  }
}

}  // namespace

#endif
