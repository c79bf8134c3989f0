// The standard input read whole, for commands that take "-" for a file.
#pragma once

#include <cstddef>

#include "platform/file_reader.h"

namespace platform {

// Reads at most max_bytes of the standard input (FileRead::read, `longer`
// when it goes on), or FileRead::unreadable with the cause.
FileRead read_standard_input(std::size_t max_bytes, FileBytes& file);

}  // namespace platform
