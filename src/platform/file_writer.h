// Writing the program's output files: a folder checked before anything is
// written, whole files, and the rename that makes a finished file appear
// under its name in one step.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True when folder is an existing folder a file can be made in (tried by
// making one and removing it); false with the cause in `error`.
bool check_output_folder(const std::string& folder, std::string& error);

// The file at path holds exactly bytes; false with the cause.
bool write_file(const std::string& path, std::string_view bytes, std::string& error);

// True when a file may be renamed to path: nothing is there, or a file
// that is no folder; false with the cause.
bool can_replace(const std::string& path, std::string& error);

// Moves the file at from to the name to, replacing a file there; false with the cause.
bool rename_file(const std::string& from, const std::string& to, std::string& error);

// Removes the file at path when there is one; says nothing.
void remove_file(const std::string& path);

}  // namespace platform
