// `vergo --list-fonts [PATTERN]`: the fonts the diagrams would use.
#pragma once

#include <string>

namespace control {

// Registers the fonts as the program's start-up does (pattern empty: "*.FON"
// here, else the installed ones) and prints one line per font; files passed
// over are named on the error output. Returns 0, or 1 when none was found.
int run_list_fonts_command(const std::string& pattern);

}  // namespace control
