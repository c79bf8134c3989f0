// Speed of the font work the diagram plotter repeats on every diagram:
// reading the font files again, the best-fit choice, and drawing a label.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/fon_reader.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/session.h"

namespace {

// Times four stages of the font work separately: decoding a file's bytes, registering fonts,
// selecting one by its description, and drawing text with it. Each stage after decoding builds on
// the one before, so its benchmark repeats the earlier calls before the loop, where they are not
// timed. Drawing also needs a session in graphics mode.
void BM_DecodeBuiltFontFile(benchmark::State& state) {
  std::ifstream stream(VERGO_BINARY_DIR "/share/vergo/fonts/TMSRMN.FON", std::ios::binary);
  // The whole file is held in memory, so the loop measures decoding without disk reads.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
  for (auto _ : state) {
    // A fresh list for each pass, so no decode starts with fonts left by the last.
    std::vector<platform::RasterFont> fonts;
    std::string error;
    benchmark::DoNotOptimize(platform::decode_fon(bytes, fonts, error));
  }
  // Passes times file size, which the library reports as bytes per second.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeBuiltFontFile);

void BM_RegisterFallbackFonts(benchmark::State& state) {
  const std::string pattern = platform::font_fallback_pattern();
  for (auto _ : state) benchmark::DoNotOptimize(platform::register_fonts(pattern));
}
BENCHMARK(BM_RegisterFallbackFonts);

void BM_SelectLabelFont(benchmark::State& state) {
  platform::register_fonts(platform::font_fallback_pattern());
  for (auto _ : state) benchmark::DoNotOptimize(platform::select_font("t'tms rmn'h8w6b     "));
}
BENCHMARK(BM_SelectLabelFont);

void BM_PutLabelText(benchmark::State& state) {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
  platform::register_fonts(platform::font_fallback_pattern());
  platform::select_font("t'tms rmn'h8w6b     ");
  for (auto _ : state) {
    // Set again on each pass, so the label starts at the same point wherever the last one left the
    // position.
    platform::move_to(300, 200);
    benchmark::DoNotOptimize(platform::put_font_text("-140.0"));
  }
}
BENCHMARK(BM_PutLabelText);

}  // namespace
