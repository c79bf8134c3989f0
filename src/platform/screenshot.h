// Screenshots: the framebuffer and the palette as a palette PNG.
#pragma once

#include <string>

namespace platform {

// The screen as the bytes of a 640 x 350 PNG with a 16-entry palette; false
// with libpng's message.
bool encode_screenshot(std::string& bytes, std::string& error);

// Writes that PNG as the file at path, replacing the old one only when the
// new one is complete; false with "PATH: cannot write the screenshot: cause".
bool write_screenshot(const std::string& path, std::string& error);

}  // namespace platform
