// Where the program's own files are: share/vergo/ beside bin/, in the build
// tree as in an installation, found from the running program's location.
#pragma once

#include <string>

namespace platform {

// Directory of the running executable (from /proc/self/exe). When that
// cannot be read the program's files cannot be found: the first caller
// writes one line naming the cause and ends the program with status 1,
// rather than taking files from wherever the program was started.
std::string program_directory();
// <program_directory>/../share/vergo
std::string share_directory();

}  // namespace platform
