// `vergo --list-fonts [PATTERN]`: the fonts register_fonts would register.
#pragma once

#include <string>

namespace platform {

// pattern empty: what the plotter would use ("*.FON" here, else the fallback).
// Prints one line per font; returns 0, or 1 when none was found.
int run_list_fonts_command(const std::string& pattern);

}  // namespace platform
