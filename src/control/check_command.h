// `vergo check`: a student's answers to one problem marked from the command
// line, or the answer template to fill in.
#pragma once

#include <string>
#include <vector>

namespace control {

// args are the words after "check". Returns the exit status: 0 every answer
// right (or the template printed), 1 any wrong or not answered, 2 for a
// malformed command line or answer file, or a problem that is refused.
int run_check_command(const std::vector<std::string>& args);

}  // namespace control
