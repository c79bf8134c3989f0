// The cost of the emulated extended real against the native long double in
// the analysis's commonest step, a multiply-add, and in its dearest, a
// division; a diagram of 641 points takes a few thousand of them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "analysis/extended_real.h"

namespace {

constexpr size_t operand_count = 1024;

// Decimal loads and lengths as a user types them, in the type measured.
template <class Real>
std::vector<Real> operands(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> tenths(-999, 999);
  std::vector<Real> values;
  for (size_t i = 0; i < operand_count; ++i)
    values.push_back(Real(static_cast<float>(tenths(rng) | 1) / 10.0f));
  return values;
}

template <class Real>
void BM_MultiplyAdd(benchmark::State& state) {
  const std::vector<Real> a = operands<Real>(1);
  const std::vector<Real> b = operands<Real>(2);
  for (auto _ : state) {
    Real sum = 0.0f;
    for (size_t i = 0; i < operand_count; ++i) sum = sum + a[i] * b[i];
    benchmark::DoNotOptimize(static_cast<float>(sum));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * operand_count));
}
BENCHMARK(BM_MultiplyAdd<long double>);
BENCHMARK(BM_MultiplyAdd<analysis::ExtendedReal>);

template <class Real>
void BM_Divide(benchmark::State& state) {
  const std::vector<Real> a = operands<Real>(3);
  const std::vector<Real> b = operands<Real>(4);
  for (auto _ : state) {
    float sum = 0.0f;
    for (size_t i = 0; i < operand_count; ++i) sum += static_cast<float>(a[i] / b[i]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * operand_count));
}
BENCHMARK(BM_Divide<long double>);
BENCHMARK(BM_Divide<analysis::ExtendedReal>);

}  // namespace
