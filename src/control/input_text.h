// The text of a file a subcommand reads (an answer file, a class table):
// a regular file by its path, or the standard input for "-".
#pragma once

#include <cstddef>
#include <string>

namespace control {

// The bytes, at most max_bytes; false with "PATH: cause" in `error` for a
// path with nothing there, no regular file, one that cannot be read, or one
// longer than max_bytes (`what` names the kind of file in that line).
bool read_input_text(const std::string& path, std::size_t max_bytes, const std::string& what,
                     std::string& bytes, std::string& error);

}  // namespace control
