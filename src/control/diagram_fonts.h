// The diagrams' fonts: registered once per run, and the program stopped
// when the diagrams are asked for and no font was found.
#pragma once

#include <string>
#include <string_view>

namespace control {

struct DiagramFonts {
  bool tried = false;
  bool found = false;
  std::string missing_line;  // the error line when none was found
};

// Registers the program's fonts unless tried before (start-up calls it).
void register_diagram_fonts(DiagramFonts& fonts);

// Before the diagrams are drawn: registers the fonts if no start-up did
// (the variants' pictures), then, when none was found, ends the program
// with status 1 after the goodbye line (in the screens' language) on the
// standard output and the cause on the error output, nothing of the
// diagrams drawn.
void require_diagram_fonts(DiagramFonts& fonts, std::string_view goodbye_line);

}  // namespace control
