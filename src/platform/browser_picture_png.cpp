// PNG figures in the browser build: the page has neither the document
// module that paints them nor a file system of the user's to write into,
// so a PNG figure is refused with the program's usual one line.
#include "platform/picture_png.h"

namespace platform {

bool picture_png(const Picture&, double, std::string&, std::string& error) {
  error = "only the native program draws PNG figures";
  return false;
}

bool pictures_png(const std::vector<const Picture*>&, double, std::vector<std::string>&,
                  std::string& error) {
  error = "only the native program draws PNG figures";
  return false;
}

}  // namespace platform
