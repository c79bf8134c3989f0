// The program's icon as the window shows it, read from the installed icon
// theme folder beside the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct IconPixels {
  std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row
  int width = 0, height = 0;
};

// share/icons/hicolor/64x64/apps/vergo.png beside the program's bin/.
std::string window_icon_path();

// Reads a PNG file into pixels; false (and no pixels) when it is missing
// or not a PNG. A window without its icon is still a window.
bool read_icon(const std::string& path, IconPixels& icon);

}  // namespace platform
