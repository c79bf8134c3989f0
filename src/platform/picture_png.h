// Vector pictures as PNG files' bytes: painted by the document module,
// encoded here with libpng, as 8-bit greyscale when every pixel is grey
// (the black-and-white figures) and as RGB otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/vector_picture.h"

namespace platform {

// The picture painted on white, pixels_per_point pixels a point; false
// with the cause.
bool picture_png(const Picture& picture, double pixels_per_point, std::string& bytes,
                 std::string& error);

// Every picture likewise, files[i] for pictures[i], painted and encoded on
// several threads at once, so that a class set's thousand pictures take
// little time.
bool pictures_png(const std::vector<const Picture*>& pictures, double pixels_per_point,
                  std::vector<std::string>& files, std::string& error);

}  // namespace platform
