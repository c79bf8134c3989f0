// `vergo variants`: numbered problem variants for a class, written as task
// pictures, answer pictures, answers.json, answers.csv and variants.pdf.
#pragma once

#include <string>
#include <vector>

namespace control {

// args are the words after "variants". Returns the exit status: 0 done,
// 1 no settings file or a file that could not be written, 2 a bad option
// or an output folder that is missing or takes no files.
int run_variants_command(const std::vector<std::string>& args);

}  // namespace control
