// `vergo analyze`: one problem analysed from the command line, no window.
#pragma once

#include <string>
#include <vector>

namespace control {

// args are the words after "analyze". Returns the exit status: 0, 1 for a
// refused problem or missing settings, 2 for a malformed option.
int run_analyze_command(const std::vector<std::string>& args);

}  // namespace control
