// `vergo variants`: numbered problem variants for a class, written as task
// pictures, answer pictures, answers.json, answers.csv and variants.pdf.
#pragma once

#include <string>
#include <vector>

namespace control {

// args are the words after "variants". Returns the exit status
// (platform/exit_status.h): done; failed for no settings file or a file
// that could not be written; bad_command_line for a bad option or an output
// folder that is missing or takes no files; folder_busy when another run is
// writing into that folder.
int run_variants_command(const std::vector<std::string>& args);

}  // namespace control
