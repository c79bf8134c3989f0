// How long the main loop's steps take on the headless screen: a whole pass
// with the diagrams view, and the redraw after each accepted edit.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/main_loop.h"
#include "control/parameter_screen.h"
#include "control/scene.h"
#include "control/settings_file.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

control::ProgramState prepared_state() {
  control::ProgramState state;
  std::ifstream file(std::string(VERGO_BINARY_DIR) + "/share/vergo/vergo_8.set",
                     std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::string error;
  control::read_settings(bytes.str(), state.settings, error);
  control::init_parameter_fields(state.fields, *state.settings.texts);
  control::format_default_values(state.fields);
  return state;
}

void start(const std::vector<platform::KeyCode>& codes) {
  std::vector<platform::ScriptStep> steps;
  for (platform::KeyCode code : codes) steps.push_back({platform::ScriptStep::Kind::key, code, {}});
  platform::start_headless_session(steps);
  platform::set_video_mode(platform::graphics_mode);
}

// Beam type 1, "Просмотр эпюр", then Esc: the road a student takes most.
void BM_PassWithDiagrams(benchmark::State& bench) {
  control::ProgramState state = prepared_state();
  namespace key = platform::key;
  for (auto _ : bench) {
    start({key::enter, key::right, key::enter, key::escape});
    benchmark::DoNotOptimize(control::run_loop_pass(state));
  }
}
BENCHMARK(BM_PassWithDiagrams)->Unit(benchmark::kMicrosecond);

// What follows every edit: the texts read and checked, the scene redrawn.
void BM_AcceptAndDrawScene(benchmark::State& bench) {
  control::ProgramState state = prepared_state();
  start({});
  for (auto _ : bench) {
    control::accept_problem(state.fields, state.current_field, state.problem, state.settings);
    control::draw_scene(state.problem, state.settings);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AcceptAndDrawScene)->Unit(benchmark::kMicrosecond);

}  // namespace
