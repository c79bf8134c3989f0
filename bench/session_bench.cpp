// A complete session in-process, as a user meets it: the title screen, the
// beam type, an edit of the length, the diagrams and the exit, for each beam
// type. run_program returns after the menu's exit, so each iteration is one
// whole program run on the headless screen (settings and fonts included).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/main_loop.h"
#include "platform/session.h"

namespace {

std::vector<platform::ScriptStep> keys(const std::string& script) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  if (!platform::parse_key_script(script, steps, error)) {
    std::fprintf(stderr, "session_bench: %s\n", error.c_str());
    std::exit(1);
  }
  return steps;
}

void run_session(benchmark::State& state, const std::string& script) {
  const std::vector<platform::ScriptStep> steps = keys(script);
  for (auto _ : state) {
    platform::start_headless_session(steps);
    benchmark::DoNotOptimize(control::run_program());
  }
}

// Cantilever: Enter on the first beam type; Down picks the simply supported.
void BM_WholeSessionCantilever(benchmark::State& state) {
  run_session(state, "Space Enter Enter Del text:8 Esc Enter End Enter");
}
BENCHMARK(BM_WholeSessionCantilever)->Unit(benchmark::kMillisecond);

void BM_WholeSessionSimplySupported(benchmark::State& state) {
  run_session(state, "Space Down Enter Enter Del text:8 Esc Enter End Enter");
}
BENCHMARK(BM_WholeSessionSimplySupported)->Unit(benchmark::kMillisecond);

// The diagrams asked for ten times in one session: the plotter's share.
void BM_SessionWithTenDiagramViews(benchmark::State& state) {
  std::string script = "Space Enter Right";
  for (int i = 0; i < 10; ++i) script += " Enter Right Right";
  run_session(state, script + " End Enter");
}
BENCHMARK(BM_SessionWithTenDiagramViews)->Unit(benchmark::kMillisecond);

}  // namespace
