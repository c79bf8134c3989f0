// `vergo mark`: a class's answers to its variants marked from one table.
#pragma once

#include <string>
#include <vector>

namespace control {

// args are the words after "mark". Returns the exit status: 0 marked, 1 the
// marked table could not be written, 2 a malformed command line or table.
int run_mark_command(const std::vector<std::string>& args);

}  // namespace control
