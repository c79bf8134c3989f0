// Where the program's own files are: share/vergo/ beside bin/, in the build
// tree as in an installation, found from the running program's location.
#pragma once

#include <string>

namespace platform {

// Directory of the running executable (from /proc/self/exe).
std::string program_directory();
// <program_directory>/../share/vergo
std::string share_directory();

}  // namespace platform
