// Reading the program's input files (the settings file, font files): only
// regular files, so that a folder, a pipe or a device named like one can
// neither block the program nor read as an empty file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class FileRead {
  read,         // bytes hold the file, or its first max_bytes when `longer`
  absent,       // nothing at all at the path
  not_regular,  // a folder, a pipe, a device or a socket: cause names which
  unreadable    // a regular file that cannot be opened or read: cause says why
};

struct FileBytes {
  std::string bytes;
  bool longer = false;  // the file goes on past max_bytes
  std::string cause;    // for unreadable
};

// Reads at most max_bytes from the start of the file at path. A pipe is
// never opened and so never waited on.
FileRead read_regular_file(const std::string& path, std::size_t max_bytes, FileBytes& file);

// Reads at most max_bytes of standard input, to its end: `-` in place of a
// file name.
FileRead read_standard_input(std::size_t max_bytes, FileBytes& file);

// True when the file at path is a regular file holding exactly these bytes;
// it is read piece by piece, and nothing of it is kept.
bool regular_file_holds(const std::string& path, std::string_view bytes);

}  // namespace platform
