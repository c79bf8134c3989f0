// The screen probes: plain reads of platform::screen().
#include "support/screen_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "platform/screenshot.h"
#include "platform/session.h"

namespace probe {

// Starts a headless screen with scripted keys, then answers questions about its pixels and text
// cells. The probes read the live screen, so they describe whatever was drawn last. Pixel probes
// go through one bounds check, while cell probes index the grid directly and need rows and columns
// that exist, counted from 1.
void start_screen(const std::vector<platform::KeyCode>& keys) {
  std::vector<platform::ScriptStep> steps;
  for (platform::KeyCode code : keys) steps.push_back({platform::ScriptStep::Kind::key, code, {}});
  platform::start_headless_session(steps);
  platform::set_video_mode(platform::graphics_mode);
}

int pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height) return -1;
  return platform::screen().pixels[y][x];
}

bool column_is(int x, int y1, int y2, int colour) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) {
    if (pixel(x, y) != colour) return false;
  }
  return true;
}

bool row_is(int y, int x1, int x2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  for (int x = x1; x <= x2; ++x) {
    if (pixel(x, y) != colour) return false;
  }
  return true;
}

// The corners must be given in order: unlike in column_is and row_is they are not swapped, and a
// reversed box counts 0.
int count_in_box(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += pixel(x, y) == colour;
  }
  return count;
}

const platform::TextCell& cell(int row, int column) {
  return platform::screen().cells[row - 1][column - 1];
}

int cell_colour(int row, int column) { return cell(row, column).colour; }

// Cells are compared with the first one, which is read even when count is 0.
int cells_colour(int row, int column, int count) {
  const int colour = cell_colour(row, column);
  for (int c = column + 1; c < column + count; ++c) {
    if (cell_colour(row, c) != colour) return -1;
  }
  return colour;
}

std::string shot_path(const std::string& name) {
  return std::string(VERGO_BINARY_DIR) + "/screenshots/" + name;
}

void save_shot(const std::string& name) {
  // An empty name gives the directory itself; it is created first because the write needs it, and
  // an existing one is no error.
  std::filesystem::create_directories(shot_path(""));
  std::string error;
  EXPECT_TRUE(platform::write_screenshot(shot_path(name), error)) << error;
}

}  // namespace probe
