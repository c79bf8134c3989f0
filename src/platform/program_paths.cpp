// Where the program's own files are, found from the running executable so
// the build tree and an installation behave alike.
#include "platform/program_paths.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string program_directory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

std::string share_directory() { return program_directory() + "/../share/vergo"; }

}  // namespace platform
