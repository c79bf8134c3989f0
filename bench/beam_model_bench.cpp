// Speed of the exact analysis of a general beam at the model's size: 50
// actions (forces, couples, uniform and linear loads) on an overhanging
// beam, in process. A textbook beam has a handful of loads; this bounds
// what any problem file can ask.
#include <benchmark/benchmark.h>

#include "analysis/beam_model.h"
#include "analysis/exact_beam.h"

namespace {

// 20 forces, 10 couples, 10 uniform and 10 linear loads spread over 12 m,
// the supports at 1.5 and 10.5.
analysis::BeamModel fifty_actions() {
  analysis::BeamModel m;
  m.length_m = 12;
  m.pin_m = 1.5;
  m.roller_m = 10.5;
  for (int i = 0; i < 20; ++i) m.forces.push_back({5.0 + i, 0.3 + 0.55 * i});
  for (int i = 0; i < 10; ++i) m.couples.push_back({i % 2 ? 12.5 : -8.0, 0.7 + 1.1 * i});
  for (int i = 0; i < 10; ++i) m.loads.push_back({0.4 * i, 0.4 * i + 3, 2.0 + i, 2.0 + i});
  for (int i = 0; i < 10; ++i) m.loads.push_back({0.9 * i, 0.9 * i + 2.5, 0, 4.0 + i});
  return m;
}

void BM_AnalyseFiftyActionBeam(benchmark::State& state) {
  const analysis::BeamModel m = fifty_actions();
  std::size_t sections = 0;
  for (auto _ : state) {
    const analysis::ExactBeam e = analysis::analyse_beam_model(m);
    sections = e.sections.size();
    benchmark::DoNotOptimize(e.max_moment.value);
  }
  state.counters["sections"] = static_cast<double>(sections);
}
BENCHMARK(BM_AnalyseFiftyActionBeam)->Unit(benchmark::kMicrosecond);

}  // namespace
