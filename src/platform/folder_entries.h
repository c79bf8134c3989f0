// Looking at and clearing the entries of an open folder without following a
// link at any name: the set folder's pieces (set_folder.cpp, plain_set.cpp)
// share them.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace platform {

// The entry itself at name in the open folder (a link is not followed).
bool entry_status(int folder, const std::string& name, struct stat& info);

// The names in the open folder, read before any of them is removed.
std::vector<std::string> names_in(int folder);

// A folder of ours without its files: the files of ours in it are unlinked
// (a link or a FIFO among them is removed, never followed or opened); what
// another user put there, and folders, are left, and the folder is removed
// when that leaves it empty.
void remove_files_and_folder(int folder, const std::string& name);

bool starts_with(const std::string& name, const char* prefix);

}  // namespace platform
