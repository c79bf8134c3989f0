// A picture as a plain SVG document: a path element per path and a text
// element per text, so that every label stays text a reader can search,
// copy and edit.
#pragma once

#include <string>

#include "platform/vector_picture.h"

namespace platform {

// The whole document, UTF-8; the same picture gives the same bytes.
std::string svg_document(const Picture& picture);

}  // namespace platform
