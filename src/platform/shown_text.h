// The words the screen shows, as text: for readers that cannot see the
// picture (the page's live region for screen readers).
#pragma once

#include <string>

#include "platform/screen.h"

namespace platform {

// The text grid as the picture shows it, in UTF-8: a cell counts while its
// pixels are still the glyph put_text painted there (a cell drawn over by
// a picture or a box reads as a blank); each row's trailing blanks are cut,
// the rows are joined by line ends, blank rows after the last are dropped.
std::string shown_text(const ScreenState& screen);

}  // namespace platform
