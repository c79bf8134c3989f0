// Speed of the figure: its layout (every line and label placed), the SVG
// written from it, and one PNG painted and encoded, for the default simply
// supported beam; a class set of 500 is timed as a whole process by
// scripts/run-benchmarks.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/exact_beam.h"
#include "control/figure_files.h"
#include "drawing/figure_layout.h"
#include "platform/pdf_document.h"
#include "platform/picture_png.h"
#include "platform/svg_picture.h"

namespace {

analysis::ExactBeam default_beam() {
  analysis::BeamProblem p;
  p.beam_type = analysis::simply_supported;
  return analysis::analyse_exact_beam(p);
}

void BM_FigureLayout(benchmark::State& state) {
  const analysis::ExactBeam beam = default_beam();
  for (auto _ : state) {
    drawing::FigureLayout layout =
        drawing::layout_figure(beam, control::figure_width, control::figure_height, {});
    benchmark::DoNotOptimize(layout.labels.data());
  }
}
BENCHMARK(BM_FigureLayout);

void BM_FigureSvg(benchmark::State& state) {
  const drawing::FigureLayout layout =
      drawing::layout_figure(default_beam(), control::figure_width, control::figure_height, {});
  for (auto _ : state) {
    std::string svg = platform::svg_document(layout.picture);
    benchmark::DoNotOptimize(svg.data());
  }
}
BENCHMARK(BM_FigureSvg);

void BM_FigurePng150Dpi(benchmark::State& state) {
  const drawing::FigureLayout layout =
      drawing::layout_figure(default_beam(), control::figure_width, control::figure_height, {});
  std::string bytes, error;
  for (auto _ : state) {
    if (!platform::picture_png(layout.picture, control::figure_png_pixels_per_point, bytes, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(bytes.data());
  }
  platform::release_drawing_fonts();
}
BENCHMARK(BM_FigurePng150Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
