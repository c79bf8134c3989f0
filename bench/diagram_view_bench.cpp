// Cost of one diagrams view (both diagrams, the fonts registered once before,
// as the program's start-up does) and of one beam scene, on the headless screen.
#include <benchmark/benchmark.h>

#include "control/diagrams_view.h"
#include "control/display_settings.h"
#include "drawing/beam_scheme.h"
#include "drawing/load_symbols.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

// The caller's n becomes the grid interval count, the one setting that differs between runs; the
// colours and the beam's place stay fixed so that timings compare.
control::DisplaySettings view_settings(int16_t n) {
  control::DisplaySettings s;
  s.beam_x = 20;
  s.beam_y = 60;
  s.grid_intervals = n;
  s.diagram_title_colour = 14;
  s.diagram_axis_colour = 9;
  s.diagram_curve_colour = 15;
  s.diagram_hatch_colour = 3;
  s.diagram_hatch_step = 1;
  s.diagram_label_colour = 12;
  return s;
}

// Session, video mode and fonts are set up once before the loop, so the timing covers only
// show_force_diagrams and the pixel read.
void BM_DiagramsView(benchmark::State& state) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  analysis::BeamProblem problem;
  problem.beam_type = analysis::simply_supported;
  const control::DisplaySettings settings = view_settings(static_cast<int16_t>(state.range(0)));
  platform::register_program_fonts();
  for (auto _ : state) {
    control::show_force_diagrams(problem, settings);
    // Handing a drawn pixel to the benchmark makes the screen's contents count as used.
    benchmark::DoNotOptimize(platform::screen().pixels[100][100]);
  }
}
// These counts bypass read_settings, so they must themselves stay within 1 and
// analysis::max_grid_intervals; the int16_t cast holds both.
BENCHMARK(BM_DiagramsView)->Arg(240)->Arg(600);

// The loop clears nothing itself: later iterations repeat the same calls over the picture already
// drawn.
void BM_BeamScene(benchmark::State& state) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  for (auto _ : state) {
    drawing::draw_beam_scheme(60, 100, 240, 6.0f, analysis::simply_supported, 14, 12, 15);
    drawing::draw_distributed_load(60, 220, 100, 10, 10, 14);
    drawing::draw_force(260, 100, 20, 12, 15);
    drawing::draw_moment(300, 100, 40, 13, 15);
    benchmark::DoNotOptimize(platform::screen().pixels[100][100]);
  }
}
BENCHMARK(BM_BeamScene);

}  // namespace
