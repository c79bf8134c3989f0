// Whole-screen work on the headless screen: clearing, filling, 10,000 lines,
// 2,000 text cells and one PNG screenshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/screen.h"
#include "platform/session.h"

namespace {

// Times the basic screen operations one by one, from a plain clear to writing a PNG file. Every
// benchmark first calls this function, which starts the session and then sets graphics mode, so
// that set-up stays out of the timed loops. The drawing loops end by reading a pixel or text cell,
// which keeps their work in use.
void start() {
  platform::start_headless_session();
  platform::set_video_mode(platform::graphics_mode);
}

void clear_screen(benchmark::State& state) {
  start();
  for (auto _ : state) {
    platform::clear_screen();
    benchmark::DoNotOptimize(platform::screen().pixels[0][0]);
  }
}
BENCHMARK(clear_screen);

void fill_screen(benchmark::State& state) {
  start();
  int16_t colour = 0;
  for (auto _ : state) {
    // Raised before use, so the first fill gets 1 and consecutive fills are given different
    // numbers.
    platform::set_draw_colour(++colour);
    // Corners are inclusive: 639 and 349 are the last column and row of 640 x 350.
    platform::draw_rectangle(platform::Shape::filled, 0, 0, 639, 349);
    benchmark::DoNotOptimize(platform::screen().pixels[349][639]);
  }
}
BENCHMARK(fill_screen);

// Lines of every slope, ends spread over and beyond the screen.
void draw_10000_lines(benchmark::State& state) {
  start();
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      platform::set_draw_colour(static_cast<int16_t>(i));
      // Both ends have x in -30..669 and y in -25..374. For i = 1 the line runs from (7, 28) to
      // (61, -8), leaving through the top edge.
      platform::move_to(static_cast<int16_t>((i * 37) % 700 - 30), static_cast<int16_t>((i * 53) % 400 - 25));
      platform::line_to(static_cast<int16_t>((i * 91) % 700 - 30), static_cast<int16_t>((i * 17) % 400 - 25));
    }
    benchmark::DoNotOptimize(platform::screen().pixels[100][100]);
  }
}
BENCHMARK(draw_10000_lines)->Unit(benchmark::kMillisecond);

void write_2000_text_cells(benchmark::State& state) {
  start();
  std::string row(80, ' ');
  // Gives the 80 columns the distinct codes 128 to 207.
  for (int i = 0; i < 80; ++i) row[i] = static_cast<char>(128 + i);
  for (auto _ : state) {
    // Text rows and columns count from 1, while the cells array counts from 0: row 25, column 80
    // is cells[24][79].
    for (int16_t r = 1; r <= 25; ++r) {
      platform::set_text_position(r, 1);
      platform::put_text(row);
    }
    benchmark::DoNotOptimize(platform::screen().cells[24][79]);
  }
}
BENCHMARK(write_2000_text_cells);

void png_screenshot(benchmark::State& state) {
  start();
  for (int16_t r = 1; r <= 25; ++r) {
    platform::set_text_position(r, 1);
    // Each row repeats one code, from 0x81 in row 1 to 0x99 in row 25, so the picture has content
    // to compress.
    platform::put_text(std::string(80, static_cast<char>(0x80 + r)));
  }
  const std::string path = std::string(VERGO_BINARY_DIR) + "/screen_bench.png";
  std::string error;
  for (auto _ : state) {
    if (!platform::write_screenshot(path, error)) state.SkipWithError(error.c_str());
  }
  // All passes write to the same path, so one removal after the loop is enough.
  std::filesystem::remove(path);
}
BENCHMARK(png_screenshot)->Unit(benchmark::kMillisecond);

}  // namespace
