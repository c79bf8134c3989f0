// Speed of the analysis: the internal forces at the largest grid, and
// `vergo analyze --json` as a whole process, start to exit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "analysis/beam_analysis.h"
#include "analysis/diagram_labels.h"
#include "analysis/force_diagrams.h"

// Times the analysis at two depths: two loops call the library inside this process, and a third
// starts the built program and waits for it to end. The in-process loops share one problem, a
// default BeamProblem with only the beam type changed, and prepare their inputs before timing
// starts. The declaration below is for the spawn, which hands this process's environment to the
// child.
extern char** environ;

namespace {

analysis::BeamProblem simply_supported_default() {
  analysis::BeamProblem p;
  p.beam_type = analysis::simply_supported;
  return p;
}

void BM_ComputeForceDiagrams640(benchmark::State& state) {
  const analysis::BeamProblem p = simply_supported_default();
  analysis::ForceDiagrams d;
  // Worked out once, outside the loop, so the timing covers the force computation alone.
  const analysis::GridIndices k = analysis::load_grid_indices(p, 640);
  for (auto _ : state) {
    analysis::compute_force_diagrams(p, 640, k, d);
    benchmark::DoNotOptimize(d.moment[320]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeForceDiagrams640);

void BM_DecideShearLabels(benchmark::State& state) {
  const analysis::BeamProblem p = simply_supported_default();
  analysis::ForceDiagrams d;
  analysis::compute_force_diagrams(p, 640, analysis::load_grid_indices(p, 640), d);
  for (auto _ : state) {
    // 640 intervals have 641 grid points, both ends included.
    auto labels = analysis::decide_diagram_labels(d.shear, 641, d.shear_points, p.force_kn,
                                                  analysis::shear_label_sign);
    benchmark::DoNotOptimize(labels.data());
  }
}
BENCHMARK(BM_DecideShearLabels);

// One run of the program, its output thrown away.
int run_analyze_json() {
  const std::string program = std::string(VERGO_BINARY_DIR) + "/bin/vergo";
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("analyze"),
                  const_cast<char*>("--json"), const_cast<char*>("--type"),
                  const_cast<char*>("2"), const_cast<char*>("--grid"),
                  const_cast<char*>("640"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Affects descriptor 1 of the child only; its stderr stays shared with this process.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number directly, and without a child there is no pid to wait
  // for.
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal has no exit status; -1 makes the caller count it as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_AnalyzeJsonProcess(benchmark::State& state) {
  for (auto _ : state) {
    if (run_analyze_json() != 0) {
      state.SkipWithError("vergo analyze --json did not exit with status 0");
      // SkipWithError only marks the run as failed; a range-for loop must be left explicitly.
      break;
    }
  }
}
// Wall-clock time, because the work is done in the child and this thread's CPU time would miss it.
BENCHMARK(BM_AnalyzeJsonProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
