// Screenshots: the framebuffer and the palette as a palette PNG.
#pragma once

#include <string>

namespace platform {

// Writes the screen as a 640 x 350 PNG with a 16-entry palette; false with a
// message when the file cannot be written.
bool write_screenshot(const std::string& path, std::string& error);

}  // namespace platform
