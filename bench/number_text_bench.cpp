// Speed of the value-text conversions: the plotter formats one label per
// special point, and the exact decimal expansion is the costly part.
#include <benchmark/benchmark.h>

#include <string>

#include "widgets/number_text.h"

namespace {

void BM_FormatRealLabel(benchmark::State& state) {
  const float values[] = {12.5f, -0.05f, 1234.567f, 3.0e-7f, 98765.4f};
  std::string text(10, ' ');
  size_t i = 0;
  for (auto _ : state) {
    widgets::format_real(text, 10, values[i++ % 5], 1);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatRealLabel);

// The worst case: the smallest float has the longest exact expansion.
void BM_FormatRealSmallest(benchmark::State& state) {
  std::string text(10, ' ');
  for (auto _ : state) {
    widgets::format_real(text, 10, 1.4e-45f, 9);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatRealSmallest);

void BM_ParseReal(benchmark::State& state) {
  std::string text = "2,5\xB0";
  for (auto _ : state) {
    float value = 0.0f;
    text[1] = ',';
    benchmark::DoNotOptimize(widgets::parse_real(text, 4, value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseReal);

}  // namespace
