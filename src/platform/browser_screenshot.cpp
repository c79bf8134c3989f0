// Screenshots in the browser build: the page has no file system of the
// user's to write a PNG into, so shot: and --screenshot are refused with the
// program's usual one line, and the run goes on.
#include "platform/screenshot.h"

namespace platform {

bool encode_screenshot(std::string&, std::string& error) {
  error = "only the native program writes screenshots";
  return false;
}

bool write_screenshot(const std::string& path, std::string& error) {
  error = path + ": cannot write the screenshot: only the native program writes screenshots";
  return false;
}

}  // namespace platform
