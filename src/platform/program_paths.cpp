// Where the program's own files are, found from the running executable so
// the build tree and an installation behave alike.
#include "platform/program_paths.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

std::string executable_directory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

}  // namespace

// Looked up once: the settings, the fonts and the modules all ask for it.
std::string program_directory() {
  static const std::string directory = executable_directory();
  return directory;
}

std::string share_directory() { return program_directory() + "/../share/vergo"; }

}  // namespace platform
