// The output folder a teacher names: made when it is missing, and the
// names it holds, so that a set can tell its own files from another's.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Makes the folder (its parent must exist) unless one is there; false with
// "FOLDER: cause".
bool make_folder(const std::string& folder, std::string& error);

// The names of the entries in the folder, "." and ".." left out; false with
// "FOLDER: cause".
bool folder_names(const std::string& folder, std::vector<std::string>& names, std::string& error);

}  // namespace platform
